// The game's files come from the page's packages (packages.js, which the
// page runs before this module): they go into the file system before the
// game starts, and start-up waits for the title's package.
// It also waits for the page's graphics warm-up (index.html).
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  window.bloomPackages.attach({ FS: FS, addRunDependency: addRunDependency, removeRunDependency: removeRunDependency });
  var warm = window.bloomWarm;
  if (warm && !warm.done) {
    addRunDependency('bloom-warm');
    warm.waiting.push(function () { removeRunDependency('bloom-warm'); });
  }
});
