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

// A quiet screen costs nothing: when the game needs no frame for a while
// (its host asks, after each frame), the frame callback stops until the
// next due time or until something happens that the game must see: input,
// a new size or orientation, the page hidden or shown, full screen, the
// back gesture, the cover, or the sound starting or stopping. Downloads
// keep the frames running while they are under way, so they need no wake.
var sparkleResting = false;
var sparkleWakeTimer = null;
Module.sparkleRest = function (seconds) {  // seconds < 0: until something happens
  Browser.mainLoop.pause();
  sparkleResting = true;
  if (seconds >= 0) sparkleWakeTimer = setTimeout(Module.sparkleWake, seconds * 1000);
};
Module.sparkleWake = function () {
  if (!sparkleResting) return;
  sparkleResting = false;
  clearTimeout(sparkleWakeTimer);
  sparkleWakeTimer = null;
  Browser.mainLoop.resume();
};
Module.sparkleResting = function () { return sparkleResting; };
['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'touchstart', 'touchmove', 'touchend', 'touchcancel',
 'mousedown', 'mousemove', 'mouseup', 'wheel', 'keydown', 'keyup', 'resize', 'orientationchange', 'focus', 'blur',
 'popstate'].forEach(function (name) {
  window.addEventListener(name, function () { Module.sparkleWake(); }, { capture: true, passive: true });
});
['visibilitychange', 'fullscreenchange', 'webkitfullscreenchange'].forEach(function (name) {
  document.addEventListener(name, function () { Module.sparkleWake(); });
});
