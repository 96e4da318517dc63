// The embedding page's side of the host link: what the e-textbook viewer does on the desktop,
// for a program shown in an iframe. It answers the program's requests (its translation file
// among them), hears it register and sign off, and can ask it to quit. Only messages from the
// frame's window with the frame's origin are heard; every other one is refused and counted.
'use strict';

const MondelHost = (() => {
  const CODE = {quit: 4096, reply: 4097, register: 4098, unregister: 4099, queryEntity: 4100,
                params: 4101, execute: 4102, getFile: 4103, mapFileName: 4104, queryText: 4105,
                getValue: 4106};
  const MAGIC = [0x4d, 0x44, 0x50, 0x31]; // "MDP1"
  const HEADER = 16;
  const STAMP = 8;
  const MAX_DATA = 16 * 1024 * 1024;

  // One frame: magic, code, sequence number, data length, then the data (time stamp, body).
  function encodeFrame(code, sequence, data) {
    const bytes = new Uint8Array(HEADER + data.length);
    const view = new DataView(bytes.buffer);
    bytes.set(MAGIC, 0);
    view.setUint32(4, code, true);
    view.setUint32(8, sequence, true);
    view.setUint32(12, data.length, true);
    bytes.set(data, HEADER);
    return bytes;
  }

  // {code, sequence, stamp, body}, or a string saying why the bytes are no frame.
  function decodeFrame(buffer) {
    if (!(buffer instanceof ArrayBuffer))
      return 'a message that is not bytes';
    const bytes = new Uint8Array(buffer);
    if (bytes.length < HEADER)
      return 'shorter than the frame header';
    if (MAGIC.some((b, i) => bytes[i] !== b))
      return 'not a host-link frame';
    const view = new DataView(buffer);
    const length = view.getUint32(12, true);
    if (length > MAX_DATA)
      return 'longer than a frame may be';
    if (length !== bytes.length - HEADER)
      return 'its length is not what follows';
    if (length < STAMP)
      return 'no time stamp';
    return {code: view.getUint32(4, true), sequence: view.getUint32(8, true),
            stamp: bytes.subarray(HEADER, HEADER + STAMP), body: bytes.subarray(HEADER + STAMP)};
  }

  // Reads a body: 32-bit little-endian numbers and wire strings (length, then one byte per
  // character). Reading past the end throws, so a short body is refused whole.
  class Reader {
    constructor(bytes) {
      this.bytes = bytes;
      this.pos = 0;
    }
    take(n) {
      if (n < 0 || this.pos + n > this.bytes.length)
        throw new RangeError('the body is shorter than its code requires');
      const part = this.bytes.subarray(this.pos, this.pos + n);
      this.pos += n;
      return part;
    }
    byte() { return this.take(1)[0]; }
    uint32() {
      const b = this.take(4);
      return (b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24) >>> 0;
    }
    int32() { return this.uint32() | 0; }
    string() { return latin1(this.take(this.int32())); }
    entity() {
      return {handle: this.uint32(), sync: this.uint32(), fileName: this.string(),
              title: this.string()};
    }
  }

  // The program's single-byte text as one character per byte, so a name the host hands back
  // is the program's bytes again.
  const latin1 = bytes => Array.from(bytes, b => String.fromCharCode(b)).join('');

  function concat(...parts) {
    const out = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
    let at = 0;
    for (const p of parts) {
      out.set(p, at);
      at += p.length;
    }
    return out;
  }
  function uint32(value) {
    const b = new Uint8Array(4);
    new DataView(b.buffer).setUint32(0, value, true);
    return b;
  }
  function wireString(text) {
    const chars = Uint8Array.from(text, c => c.charCodeAt(0) & 0xff);
    return concat(uint32(chars.length), chars);
  }
  // Milliseconds since local midnight, then the day number (1 January of year 1 is day 1).
  function stampNow() {
    const now = new Date();
    const midnight = new Date(now);
    midnight.setHours(0, 0, 0, 0);
    const dayOne = new Date(0);
    dayOne.setUTCFullYear(1, 0, 1);
    const today = Date.UTC(now.getFullYear(), now.getMonth(), now.getDate());
    return concat(uint32(now - midnight), uint32(Math.round((today - dayOne) / 86400000) + 1));
  }
  function entityRecord(e) {
    return concat(uint32(e.handle), uint32(e.sync), wireString(e.fileName), wireString(e.title));
  }

  class Host {
    // frame: the iframe that shows the program. mapFileName(name) gives the host's name for
    // the program's file; getFile(name) resolves to its bytes (Uint8Array) or null.
    // onEvent(kind, detail) hears 'registered', 'signed-off', 'served', 'refused' and 'asked'
    // (the requests it has nothing for).
    constructor({frame, mapFileName, getFile, onEvent}) {
      this.frame = frame;
      this.origin = new URL(frame.src, location.href).origin;
      this.mapFileName = mapFileName;
      this.getFile = getFile;
      this.onEvent = onEvent || (() => {});
      this.program = null; // the registered program's entity record
      this.refused = 0;
      window.addEventListener('message', event => this.onMessage(event));
    }

    // Asks the program to end; serverDown tells it the viewer itself is going down.
    quit(serverDown) {
      this.send(CODE.quit, 0, stampNow(), Uint8Array.of(serverDown ? 1 : 0));
    }

    send(code, sequence, stamp, body) {
      const bytes = encodeFrame(code, sequence, concat(stamp, body));
      this.frame.contentWindow.postMessage(bytes.buffer, this.origin, [bytes.buffer]);
    }

    refuse(reason) {
      this.refused++;
      this.onEvent('refused', reason);
    }

    async onMessage(event) {
      if (event.source !== this.frame.contentWindow || event.origin !== this.origin)
        return this.refuse('a message from ' + event.origin + ' that is not the program');
      const frame = decodeFrame(event.data);
      if (typeof frame === 'string')
        return this.refuse(frame);
      try {
        const answer = await this.handle(frame.code, new Reader(frame.body));
        if (answer && frame.sequence)
          this.send(CODE.reply, frame.sequence, frame.stamp, answer);
      } catch (e) {
        this.refuse(e.message);
      }
    }

    // The answer's body for a request, or null for a message that takes none.
    async handle(code, body) {
      switch (code) {
        case CODE.register:
          this.program = body.entity();
          this.onEvent('registered', this.program);
          return null;
        case CODE.unregister:
          this.onEvent('signed-off', body.entity());
          this.program = null;
          return null;
        case CODE.mapFileName:
          return wireString(this.mapFileName(body.string()));
        case CODE.getFile: {
          const name = body.string();
          const file = await this.getFile(name);
          this.onEvent('served', {name, size: file ? file.length : -1});
          return file ? concat(Uint8Array.of(1), file) : Uint8Array.of(0);
        }
        case CODE.queryEntity: {
          const selector = body.byte();
          if (selector !== 1 && selector !== 2)
            throw new RangeError('an entity query by neither window nor title');
          const wanted = selector === 1 ? body.uint32() : body.string();
          const known = this.program;
          const matches = known && (selector === 1 ? known.handle : known.title) === wanted;
          return matches ? entityRecord(known) : new Uint8Array(0);
        }
        case CODE.execute:
          // A page starts no programs: process identifier 0, "not started".
          this.onEvent('asked', {code, fileName: body.string()});
          return uint32(0);
        case CODE.queryText:
        case CODE.getValue:
          // This page knows no texts or values; the program gets empty answers.
          this.onEvent('asked', {code, name: body.string()});
          return wireString('');
        default:
          this.onEvent('asked', {code});
          return null;
      }
    }
  }

  return {Host, encodeFrame, decodeFrame, CODE};
})();
