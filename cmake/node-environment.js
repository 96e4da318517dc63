// A test under node sees the environment ctest gives it, as a native test does. ENV exists only
// when the program reads its environment. TERM stays out: this emscripten calls every standard
// stream a terminal, so GoogleTest would colour logs that go to files.
Module["preRun"] = [].concat(Module["preRun"] || [], () => {
  if (typeof ENV != "undefined") {
    Object.assign(ENV, process.env);
    delete ENV["TERM"];
  }
});
