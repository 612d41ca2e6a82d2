// Runs inside the game's module before main(). The player's data folder (the
// game's HOME-based default) lives on the browser's lasting storage: it is
// read in before the game starts, and written back after each settings save
// (the game calls Module.sparklePersist) and whenever the page is hidden.
var sparkleDataFolder = '/home/web_user/.local/share/sparkle-rooms';

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdirTree(sparkleDataFolder);
  FS.mount(IDBFS, {}, sparkleDataFolder);
  addRunDependency('sparkle-saved-progress');
  FS.syncfs(true, function (error) {
    if (error) console.warn('sparkle-rooms: saved progress could not be read (' + error + '); starting afresh');
    removeRunDependency('sparkle-saved-progress');
  });
});

// One copy at a time; a save during a copy is copied right after it.
var sparkleCopying = false;
var sparkleCopyAgain = false;
Module.sparklePersist = function () {
  if (sparkleCopying) {
    sparkleCopyAgain = true;
    return;
  }
  sparkleCopying = true;
  FS.syncfs(false, function (error) {
    sparkleCopying = false;
    if (error) console.warn('sparkle-rooms: progress could not be stored (' + error + ')');
    if (sparkleCopyAgain) {
      sparkleCopyAgain = false;
      Module.sparklePersist();
    }
  });
};

document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden' && runtimeInitialized) Module.sparklePersist();
});
