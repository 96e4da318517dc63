// The page's script: loads the module and its translation, shows the picture the module
// draws, passes the mouse and keys on, and keeps the accessible elements in step with the
// picture. Everything the form does happens in the module.
"use strict";

(async function () {
  const params = new URLSearchParams(location.search);
  const form = document.getElementById("form");
  const canvas = document.getElementById("picture");
  // Low latency: a new picture goes to the screen without waiting for the page's next frame.
  const context = canvas.getContext("2d", { desynchronized: true });
  const zoom = document.getElementById("zoom");
  const chart = document.getElementById("chart");
  const explanation = document.getElementById("explanation");
  const about = document.getElementById("about");

  // ?lang=de, else the browser's language; a language without a file falls back to English.
  async function translation() {
    const asked = (params.get("lang") || navigator.language || "en").toLowerCase();
    const code = /^[a-z]{2,3}/.exec(asked);
    for (const lang of [code ? code[0] : "en", "en"]) {
      try {
        const answer = await fetch("translations/" + lang + "/Mondel.itl");
        if (answer.ok)
          return { lang, bytes: new Uint8Array(await answer.arrayBuffer()) };
      } catch (error) {
        // No file for this language: the next one is tried.
      }
    }
    return { lang: "en", bytes: new Uint8Array(0) };
  }

  // ?seed=N (0 .. 2^32 - 1) draws the same cloud every time.
  function seed() {
    const text = params.get("seed");
    if (text === null || !/^\d{1,10}$/.test(text) || Number(text) > 0xFFFFFFFF)
      return null;
    return Number(text);
  }

  function millisecondsToday() {
    const now = new Date();
    return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 +
           now.getMilliseconds();
  }

  // The module compiled as the page began (index.html) is instantiated here. Where the page's
  // policy refused that inline script, the loader fetches and compiles the module itself.
  function instantiateWasm(imports, receive) {
    window.mondelCompiled.then((compiled) => WebAssembly.instantiate(compiled, imports))
      .then((instance) => receive(instance))
      .catch((error) => console.error("mondel: the module did not load: " + error));
    return {};
  }
  // The host link (hostlink.js) carries the conversation with an embedding e-textbook page.
  const options = { mondelHostLink: MondelHostLink.fromPage(window) };
  if (window.mondelCompiled)
    options.instantiateWasm = instantiateWasm;
  const [{ lang, bytes }, mondel] = await Promise.all([translation(), MondelModule(options)]);
  document.documentElement.lang = lang;

  function state() {
    return JSON.parse(mondel.UTF8ToString(mondel._mondel_state()));
  }

  function place(element, box) {
    element.style.left = box[0] + "px";
    element.style.top = box[1] + "px";
    element.style.width = box[2] + "px";
    element.style.height = box[3] + "px";
  }

  // One element per button over its picture, in the desktop's tab order; links in the About
  // box over theirs.
  let buttons = null;
  function build(first) {
    buttons = first.buttons.map(function (button, index) {
      const element = document.createElement("button");
      element.className = "control";
      element.id = button.name;
      element.addEventListener("click", () => run(() => mondel._mondel_press(index)));
      element.addEventListener("pointerenter", () => run(() => mondel._mondel_hover(index)));
      element.addEventListener("pointerleave", () => run(() => mondel._mondel_hover(-1)));
      place(element, button.box);
      (button.name === "ok" ? about : form).appendChild(element);
      return element;
    });
    form.appendChild(zoom); // after the buttons, as the desktop's tab order has it
    place(zoom, first.zoomBox);
    place(chart, first.chartBox);
    about.setAttribute("aria-labelledby", "ok");
    for (const link of first.links) {
      const element = document.createElement("a");
      element.className = "control";
      element.href = link.url;
      element.target = "_blank";
      element.rel = "noopener";
      element.textContent = link.caption;
      place(element, link.box);
      about.appendChild(element);
    }
  }

  // What the module drew anew: the whole picture (the canvas's size), or during a drag the
  // chart's rows alone, of which only the part that changed is copied.
  let shown = false;
  function draw() {
    const pixels = mondel._mondel_frame();
    if (!pixels)
      return;
    const top = mondel._mondel_frame_top();
    const rows = canvas.height - top;
    const rgba = new Uint8ClampedArray(mondel.HEAPU8.buffer, pixels, canvas.width * rows * 4);
    const changed = new Int32Array(mondel.HEAPU8.buffer, mondel._mondel_frame_changed(), 4);
    context.putImageData(new ImageData(rgba, canvas.width, rows), 0, top, changed[0], changed[1],
                         changed[2] - changed[0], changed[3] - changed[1]);
    if (!shown)
      performance.mark("mondel-first-picture"); // for performance tools: the picture is there
    shown = true;
  }

  let drawn = null;
  // The accessible elements in step with the picture drawn last.
  function follow() {
    const now = state();
    if (now.failure)
      console.error("mondel: " + now.failure);
    if (!now.buttons && !now.ended)
      return; // no form yet: the host has not said which translation
    window.mondelState = now;
    if (now.ended) {
      form.hidden = true;
      document.getElementById("ended").hidden = false;
      return;
    }
    if (!buttons)
      build(now);
    const wasOpen = drawn && drawn.about;
    // Next hands the focus on to Compare when the walk reaches the last stage.
    const handOver = document.activeElement === buttons[1] && !now.buttons[1].enabled;
    now.buttons.forEach(function (button, index) {
      buttons[index].textContent = button.caption;
      buttons[index].setAttribute("aria-label", button.caption);
      buttons[index].disabled = !button.enabled;
    });
    if (handOver)
      buttons[4].focus();
    zoom.setAttribute("aria-label", now.zoomLabel);
    zoom.setAttribute("aria-valuenow", now.zoomValue);
    zoom.setAttribute("aria-valuetext", now.zoomText);
    chart.setAttribute("aria-label", now.description);
    if (!drawn || drawn.explanation !== now.explanation)
      explanation.textContent = now.explanation;
    about.hidden = !now.about;
    about.setAttribute("aria-label", now.aboutCaption);
    document.getElementById("about-description").textContent = now.aboutDescription;
    for (const element of form.querySelectorAll(":scope > .control"))
      element.inert = now.about;
    if (now.about && !wasOpen)
      buttons[5].focus();
    else if (!now.about && wasOpen)
      buttons[now.buttons[1].enabled ? 1 : 4].focus();
    drawn = now;
  }

  // The picture first, then the accessible elements in step with it.
  function update() {
    draw();
    follow();
  }

  // After an action the next frame shows its picture; the accessible elements follow too
  // unless the action only turned the chart (a drag), which they learn when it ends.
  let pending = null;
  function run(action, pictureOnly) {
    action();
    if (pending === null)
      requestAnimationFrame(function () {
        pending ? draw() : update();
        pending = null;
      });
    pending = (pending === null || pending) && Boolean(pictureOnly) && drawn !== null;
  }

  function at(event) {
    const box = canvas.getBoundingClientRect();
    return [Math.floor((event.clientX - box.left) * canvas.width / box.width),
            Math.floor((event.clientY - box.top) * canvas.height / box.height)];
  }
  function mouse(kind, event) {
    const [x, y] = at(event);
    run(() => mondel._mondel_mouse(kind, x, y, event.buttons & 1),
        kind === 1 && (event.buttons & 1) !== 0);
  }
  // The wheel scrolls a memo whose text is longer than it shows.
  canvas.addEventListener("wheel", function (event) {
    const [x, y] = at(event);
    let used = 0;
    run(() => { used = mondel._mondel_wheel(x, y, Math.sign(event.deltaY)); });
    if (used)
      event.preventDefault();
  }, { passive: false });
  for (const target of [canvas, zoom]) {
    target.addEventListener("pointerdown", function (event) {
      if (event.button !== 0)
        return;
      target.setPointerCapture(event.pointerId);
      mouse(0, event);
    });
    target.addEventListener("pointermove", (event) => mouse(1, event));
    target.addEventListener("pointerup", (event) => mouse(2, event));
  }

  // The chart's picture, as the desktop's Ctrl+C copies it.
  function copyChart() {
    const box = drawn.chartBox;
    const part = document.createElement("canvas");
    part.width = box[2];
    part.height = box[3];
    part.getContext("2d").drawImage(canvas, box[0], box[1], box[2], box[3], 0, 0, box[2],
                                    box[3]);
    part.toBlob(function (png) {
      if (navigator.clipboard && window.ClipboardItem)
        navigator.clipboard.write([new ClipboardItem({ "image/png": png })]).catch(() => {});
    });
  }

  document.addEventListener("keydown", function (event) {
    // A link keeps its own keys: Enter on it opens the page it names.
    if (event.altKey || event.metaKey || !drawn || document.activeElement.tagName === "A")
      return;
    let key = event.key;
    // On the zoom control the arrows up and down step it, as its spin buttons do.
    if (document.activeElement === zoom && (key === "ArrowUp" || key === "ArrowDown"))
      key = key === "ArrowUp" ? "+" : "-";
    if (event.ctrlKey && key.toLowerCase() === "c" && !drawn.about) {
      copyChart();
      return;
    }
    const length = mondel.lengthBytesUTF8(key) + 1;
    const text = mondel._malloc(length);
    mondel.stringToUTF8(key, text, length);
    let used = 0;
    run(() => { used = mondel._mondel_key(text, event.ctrlKey ? 1 : 0); });
    mondel._free(text);
    if (used)
      event.preventDefault();
  });

  // The form comes when the translation is known (at once without a host) and changes when
  // the host ends it; the view's one spin step follows the form's start.
  let spinning = false;
  mondel.mondelChanged = function () {
    // The picture at once; the elements once it is on the screen, so that building them does
    // not hold it back.
    draw();
    requestAnimationFrame(() => window.setTimeout(follow, 0));
    if (!spinning) {
      spinning = true;
      window.setTimeout(() => run(() => mondel._mondel_spin()), 50);
    }
  };
  const itl = mondel._malloc(Math.max(bytes.length, 1));
  mondel.HEAPU8.set(bytes, itl);
  const fixed = seed();
  mondel._mondel_start(itl, bytes.length, fixed === null ? 0 : 1, fixed || 0,
                       millisecondsToday());
  mondel._free(itl);
  // For the browser tests: the module, and a way to show what it draws at once.
  window.mondelPage = { module: mondel, update, draw };
})();
