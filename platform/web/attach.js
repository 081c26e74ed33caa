// The game's files come from the page's packages (packages.js, which the
// page runs before this module): they go into the file system before the
// game starts, and start-up waits for the title's package.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  window.bloomPackages.attach({ FS: FS, addRunDependency: addRunDependency, removeRunDependency: removeRunDependency });
});
