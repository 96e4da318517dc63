// A test under node sees the environment ctest gives it, as a native test does. ENV exists only
// when the program reads its environment.
Module["preRun"] = [].concat(Module["preRun"] || [], () => {
  if (typeof ENV != "undefined")
    Object.assign(ENV, process.env);
});
