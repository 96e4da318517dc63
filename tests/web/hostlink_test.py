"""The host link in the browser: the reference host page and the program's page in a frame of
another origin hold the conversation (registration, the translation file through the host, the
quit handshake), and each side refuses every message that is malformed or not from the other."""

import json
import os
import struct
import sys
from urllib.parse import quote

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cdp import Browser, Server, check, run_cases, web_dir  # noqa: E402

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")
PROGRAM = "index.html"
TITLE = "Principal Components"
LINK = "mondelPage.module.mondelHostLink"
NEXT = {"de": "Weiter", "fr": "Suivant"}


class Book:
    """The host page on one origin with the program in a frame from another."""

    def __init__(self, browser, host, program, lang="de", before=None):
        self.page = browser.new_page()
        self.program_origin = program.origin
        if before:
            self.page.on_new_document(before)
        self.page.goto(host.url("host-demo.html?lang=%s&module=%s" % (lang, program.url(PROGRAM))))

    def events(self, kind):
        return self.page.evaluate("demo.events.filter(e => e.kind === %s).map(e => e.detail)"
                                  % json.dumps(kind))

    def wait_event(self, kind):
        return self.page.wait_for("demo.events.some(e => e.kind === %s)" % json.dumps(kind),
                                  what="the host to hear %s" % kind)

    def program(self, expression):
        return self.page.evaluate(expression, frame=self.program_origin)

    def wait_translated(self, lang):
        self.page.wait_for("window.mondelState && mondelState.buttons[1].caption === %s"
                           % json.dumps(NEXT[lang]), frame=self.program_origin,
                           what="the program to show Next in %s" % lang)

    def wait_ended(self):
        self.page.wait_for("window.mondelState && mondelState.ended"
                           " && !document.getElementById('ended').hidden",
                           frame=self.program_origin, what="the program to end")

    def click(self, selector, frame=False):
        """A mouse click in the middle of an element of the host page or of the program."""
        script = ("(() => { const r = document.querySelector(%s).getBoundingClientRect();"
                  " return [r.x + r.width / 2, r.y + r.height / 2]; })()" % json.dumps(selector))
        x, y = self.program(script) if frame else self.page.evaluate(script)
        if frame:
            x0, y0 = self.page.evaluate("(() => { const r = document.querySelector('iframe')"
                                        ".getBoundingClientRect(); return [r.x + 1, r.y + 1];"
                                        " })()")  # inside its border
            x, y = x + x0, y + y0
        self.page.click(x, y)


def itl_size(lang):
    return os.path.getsize(web_dir("translations", lang, "Mondel.itl"))


def conversation_ended_by_the_host():
    with Server(web_dir()) as host, Server(web_dir()) as program, Browser() as browser:
        book = Book(browser, host, program)
        book.wait_event("registered")
        registered = book.events("registered")
        check(len(registered) == 1 and registered[0]["title"] == TITLE
              and registered[0]["fileName"] == "Mondel.exe" and registered[0]["handle"] > 0,
              "registration: %s" % registered)
        book.wait_translated("de")
        served = book.events("served")
        check(served == [{"name": "de/Mondel.itl", "size": itl_size("de")}],
              "served: %s" % served)
        book.click("#end")
        book.wait_event("signed-off")
        book.wait_ended()
        check(book.events("signed-off") == registered, "it signs off with its own record")
        check(book.page.evaluate("document.getElementById('end').disabled"),
              "nothing left to end")
        check(book.page.evaluate("demo.host.refused") == 0, "the host refused nothing")


def conversation_ended_by_the_program():
    with Server(web_dir()) as host, Server(web_dir()) as program, Browser() as browser:
        book = Book(browser, host, program, lang="fr")
        book.wait_translated("fr")
        check(book.program("mondelState.about"), "the About box opens first")
        book.click("#ok", frame=True)
        book.page.wait_for("!mondelState.about", frame=program.origin, what="the About box to close")
        book.click("#exit", frame=True)
        book.wait_event("signed-off")
        book.wait_ended()
        check("ended" in book.page.evaluate("document.getElementById('status').textContent"),
              "the page says the simulation has ended")


def quit_before_the_translation():
    with Server(web_dir()) as host, Server(web_dir()) as program, Browser() as browser:
        # The host page's translation files never come, so the program is still waiting for
        # one when the host asks it to quit.
        book = Book(browser, host, program, before="""if (location.origin === %s) {
            const fetchNow = window.fetch;
            window.fetch = (url, ...rest) => String(url).startsWith('translations/')
                ? new Promise(() => {}) : fetchNow(url, ...rest);
        }""" % json.dumps(host.origin))
        book.wait_event("registered")
        book.click("#end")
        book.wait_event("signed-off")
        book.wait_ended()
        check(book.events("served") == [], "no file was served")


# Sent by the host page to the program: what each is, and why the program refuses it.
BAD_MESSAGES = [
    ("new Uint8Array([0x4d, 0x44, 0x50, 0x31, 0, 0x10]).buffer", "shorter than the frame header"),
    ("'MDP1 as text'", "a message that is not bytes"),
    ("{code: 4096}", "a message that is not bytes"),
    ("(() => { const b = MondelHost.encodeFrame(4096, 0, new Uint8Array(9));"
     " b[0] = 0x58; return b.buffer; })()", "not a host-link frame"),
    ("(() => { const b = MondelHost.encodeFrame(4096, 0, new Uint8Array(9));"
     " b[12] = 10; return b.buffer; })()", "its length is not what follows"),
    ("(() => { const b = MondelHost.encodeFrame(4096, 0, new Uint8Array(9));"
     " b[15] = 0x80; return b.buffer; })()", "longer than a frame may be"),
    ("MondelHost.encodeFrame(4096, 0, new Uint8Array(7)).buffer", "no time stamp"),
    ("MondelHost.encodeFrame(4096, 0, new Uint8Array(8)).buffer",
     "its body is shorter than its code requires"),
    ("MondelHost.encodeFrame(4097, 424242, new Uint8Array(12)).buffer",
     "an answer to no waiting request"),
]


# Posted by the program's own frame to the host page, and why the host refuses each.
BAD_FRAMES_TO_HOST = [
    ("new Uint8Array([0x4d, 0x44, 0x50, 0x31]).buffer", "shorter than the frame header"),
    ("new Uint8Array(20)", "a message that is not bytes"),
    ("(() => { const b = new Uint8Array(25); b.set([0x4d, 0x44, 0x50, 0x31, 0x02, 0x10]);"
     " b[12] = 200; return b.buffer; })()", "its length is not what follows"),
    ("(() => { const b = new Uint8Array(28); b.set([0x4d, 0x44, 0x50, 0x31, 0x02, 0x10]);"
     " b[12] = 12; return b.buffer; })()", "the body is shorter than its code requires"),
    ("(() => { const b = new Uint8Array(25); b.set([0x4d, 0x44, 0x50, 0x31, 0x04, 0x10, 0, 0, 7]);"
     " b[12] = 9; b[24] = 3; return b.buffer; })()",
     "an entity query by neither window nor title"),
]


def bad_messages_refused():
    with Server(web_dir()) as host, Server(web_dir()) as program, Server(FIXTURES) as foreign, \
            Browser() as browser:
        book = Book(browser, host, program)
        book.wait_translated("de")
        book.page.evaluate("""(() => {
            const w = document.querySelector('iframe').contentWindow;
            const origin = new URL(document.querySelector('iframe').src).origin;
            for (const m of [%s]) w.postMessage(m, origin);
            // Two frames that are neither side: one of another origin, one of the host's own.
            const foreign = document.createElement('iframe');
            foreign.src = %s;
            const sibling = document.createElement('iframe');
            sibling.srcdoc = '<script src=' + JSON.stringify(%s) + '></' + 'script>';
            document.body.append(foreign, sibling);
        })()""" % (", ".join(m for m, _ in BAD_MESSAGES), json.dumps(foreign.url("foreign.html")),
                   json.dumps(foreign.url("foreign.js"))))
        # The two frames post in either order.
        by_frames = sorted("a message from %s that is not the host page" % origin
                           for origin in (foreign.origin, host.origin))
        expected = len(BAD_MESSAGES) + 2
        book.page.wait_for("%s.refused === %d" % (LINK, expected),
                           frame=program.origin, what="%d refusals" % expected)
        refusals = book.program(LINK + ".refusals")
        check(refusals[:len(BAD_MESSAGES)] == [reason for _, reason in BAD_MESSAGES]
              and sorted(refusals[len(BAD_MESSAGES):]) == by_frames,
              "refusals:\n  %s" % "\n  ".join(refusals))
        check(not book.program("mondelState.ended"), "no refused message was acted on")
        book.page.wait_for("demo.host.refused === 2", what="the host to refuse both frames")
        book.program("for (const m of [%s]) parent.postMessage(m, %s.hostOrigin)"
                     % (", ".join(m for m, _ in BAD_FRAMES_TO_HOST), LINK))
        by_frames = sorted("a message from %s that is not the program" % origin
                           for origin in (foreign.origin, host.origin))
        expected = len(BAD_FRAMES_TO_HOST) + 2
        book.page.wait_for("demo.host.refused === %d" % expected,
                           what="%d refusals by the host" % expected)
        refusals = book.events("refused")
        check(sorted(refusals[:2]) == by_frames
              and refusals[2:] == [reason for _, reason in BAD_FRAMES_TO_HOST],
              "the host's refusals:\n  %s" % "\n  ".join(refusals))
        check(len(book.events("registered")) == 1, "only the program registered")
        # The link still works after all that.
        book.click("#end")
        book.wait_ended()


def wire(text):
    data = text.encode("cp1252")
    return list(len(data).to_bytes(4, "little") + data)


def frame(code, sequence, data):
    return [0x4d, 0x44, 0x50, 0x31] + list(struct.pack("<III", code, sequence, len(data))) + data


def record(entity):
    return list(entity["handle"].to_bytes(4, "little") + entity["sync"].to_bytes(4, "little")) \
        + wire(entity["fileName"]) + wire(entity["title"])


def host_answers():
    with Server(web_dir()) as host, Server(web_dir()) as program, Browser() as browser:
        book = Book(browser, host, program)
        book.wait_translated("de")
        me = book.events("registered")[0]
        with open(web_dir("translations", "de", "Mondel.itl"), "rb") as f:
            german = list(f.read())
        # (request code, body, the answer's body)
        requests = [
            (4104, wire("C:\\Apps\\Mondel.exe"), wire("de/Mondel.exe")),
            (4104, wire("C:\\Übungen\\Mondel€.exe"), wire("de/Mondel€.exe")),  # byte for byte
            (4103, wire("de/Mondel.itl"), [1] + german),
            (4103, wire("de/../../etc/passwd"), [0]),
            (4103, wire("xx/Mondel.itl"), [0]),
            (4100, [2] + wire(TITLE), record(me)),
            (4100, [1] + list(me["handle"].to_bytes(4, "little")), record(me)),
            (4100, [2] + wire("Another program"), []),
            (4102, wire("calc.exe") + wire("") + [1, 0, 0, 0, 0], [0, 0, 0, 0]),
            (4105, wire("chapter?"), wire("")),
            (4106, wire("KorvanHomeDir"), wire("")),
        ]
        stamp = [1, 2, 3, 4, 5, 6, 7, 8]
        frames = [frame(code, 900 + i, stamp + body) for i, (code, body, _) in enumerate(requests)]
        # The program's page listens beside its link, which refuses these unasked answers.
        answers = book.program("""(async frames => {
            const seen = [];
            window.addEventListener('message', e => seen.push(e.data));
            for (const f of frames)
                parent.postMessage(new Uint8Array(f).buffer, %s.hostOrigin);
            while (seen.length < frames.length)
                await new Promise(r => setTimeout(r, 10));
            return seen.map(b => Array.from(new Uint8Array(b)));
        })(%s)""" % (LINK, json.dumps(frames)))
        check(len(answers) == len(requests), "%d answers" % len(answers))
        by_sequence = {int.from_bytes(bytes(a[8:12]), "little"): a for a in answers}
        for i, (code, body, expected) in enumerate(requests):
            a = by_sequence.get(900 + i)
            check(a is not None, "no answer to request %d (code %d)" % (i, code))
            check(a[:8] == [0x4d, 0x44, 0x50, 0x31, 0x01, 0x10, 0, 0], "request %d: an answer" % i)
            check(int.from_bytes(bytes(a[12:16]), "little") == len(a) - 16, "request %d: length" % i)
            check(a[16:24] == stamp, "request %d: the request's stamp" % i)
            check(a[24:] == expected, "request %d (code %d): answer %s" % (i, code, a[24:80]))


def no_host_no_messages():
    with Server(web_dir()) as program, Server(FIXTURES) as embedding, Browser() as browser:
        # (in a frame, the program's address parameters): it then loads its own translation
        for framed, query in ((False, "?lang=de"), (False, "?lang=de&host=" + embedding.origin),
                              (True, "?lang=de"), (True, "?lang=de&host=not-an-origin"),
                              (True, "?lang=de&host=" + embedding.url("path")),
                              (True, "?lang=de&host=null")):
            page = browser.new_page()
            url = program.url(PROGRAM + query)
            page.goto(embedding.url("harness.html?frame=" + quote(url)) if framed else url)
            where = dict(frame=program.origin) if framed else {}
            page.wait_for("window.mondelState && mondelState.buttons[1].caption === 'Weiter'",
                          what="the program to start on its own (%s)" % url, **where)
            check(page.evaluate("!%s.hasHost()" % LINK, **where), "no host for %s" % url)


def host_that_never_answers():
    with Server(web_dir()) as program, Server(FIXTURES) as embedding, Browser() as browser:
        page = browser.new_page()
        url = program.url(PROGRAM + "?lang=de&host=" + embedding.origin)
        page.goto(embedding.url("harness.html?frame=" + quote(url)))
        # The page gives up on the name of the translation file and starts with its own.
        page.wait_for("window.mondelState && mondelState.buttons[1].caption === 'Weiter'",
                      frame=program.origin, what="the program to start without its host")
        check(page.evaluate("%s.hasHost() && %s.refused === 0" % (LINK, LINK),
                            frame=program.origin), "a host that is silent, not a refused one")


CASES = {f.__name__: f for f in (conversation_ended_by_the_host, conversation_ended_by_the_program,
                                 quit_before_the_translation, bad_messages_refused, host_answers,
                                 no_host_no_messages, host_that_never_answers)}

if __name__ == "__main__":
    sys.exit(run_cases(CASES, sys.argv))
