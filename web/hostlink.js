// The program's side of the host link in its web page. The embedding page (the e-textbook) is
// named by the page address's "host" parameter, an origin such as https://book.example; only
// messages from the parent window with exactly that origin reach the program, and the program's
// messages go to that origin only. Anything else is refused, counted and logged, never acted on.
// Without a valid host parameter the program runs on its own and sends nothing.
'use strict';

const MondelHostLink = (() => {
  // An answer that has not come after this long will not come: the request goes on without it.
  const ANSWER_TIMEOUT_MS = 5000;
  // The latest reasons are kept for a look from the console; the count covers all.
  const MAX_REFUSALS_KEPT = 50;

  // The origin named by the parameter, or null when it is missing or not exactly an origin.
  function hostOriginOf(location) {
    const named = new URLSearchParams(location.search).get('host');
    if (!named)
      return null;
    try {
      const origin = new URL(named).origin;
      return origin === named && origin !== 'null' ? origin : null;
    } catch (e) {
      return null;
    }
  }

  class PageLink {
    constructor(win, hostOrigin) {
      this.window = win;
      this.hostWindow = win.parent !== win ? win.parent : null;
      this.hostOrigin = this.hostWindow ? hostOrigin : null;
      // Stands for the program's message window in what it tells the host; never 0.
      this.handle = 1 + Math.floor(Math.random() * 0x7ffffffe);
      this.refused = 0;
      this.refusals = [];
    }

    hasHost() {
      return this.hostOrigin !== null;
    }

    // Sends one frame; when Awaited is a request's number, its answer is given up on in time.
    post(bytes, awaited) {
      this.hostWindow.postMessage(bytes.buffer, this.hostOrigin, [bytes.buffer]);
      if (awaited)
        this.window.setTimeout(() => this.abandon(awaited), ANSWER_TIMEOUT_MS);
    }

    // From the module: receive(bytes) hands a frame over and gives null or why it was refused;
    // abandon(number) says no answer came to that request.
    connect(receive, abandon) {
      this.receive = receive;
      this.abandon = abandon;
      this.window.addEventListener('message', event => this.onMessage(event));
    }

    onMessage(event) {
      if (event.source !== this.hostWindow || event.origin !== this.hostOrigin)
        return this.refuse('a message from ' + event.origin + ' that is not the host page');
      if (!(event.data instanceof ArrayBuffer))
        return this.refuse('a message that is not bytes');
      const reason = this.receive(new Uint8Array(event.data));
      if (reason)
        this.refuse(reason);
    }

    refuse(reason) {
      this.refused++;
      this.refusals.push(reason);
      if (this.refusals.length > MAX_REFUSALS_KEPT)
        this.refusals.shift();
      console.warn('host link: refused ' + reason);
    }
  }

  return {
    // The link of the page win; its host comes from the address's "host" parameter.
    fromPage: win => new PageLink(win, hostOriginOf(win.location)),
    hostOriginOf,
  };
})();
