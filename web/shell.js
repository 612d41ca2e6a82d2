// The page's side of the game, read before the program: the game's command
// line from the address, the download progress bar, full screen on the first
// finger where the browser allows it, and a few marks the browser test reads
// (window.sparkle: first frame time, exit code); the browser's back gesture as
// the game's back key; the bot's strokes for a driver to perform.
(function () {
  'use strict';
  var params = new URLSearchParams(window.location.search);
  var args = [];
  if (params.has('autoplay')) args.push('--autoplay');
  if (params.has('verbose')) args.push('--verbose');
  if (params.has('fps')) args.push('--fps');
  if (params.get('room')) args.push('--room', params.get('room'));
  if (params.get('seed')) args.push('--seed', params.get('seed'));
  if (params.get('promo-url')) args.push('--promo-url', params.get('promo-url'));

  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('loading-fill');
  var text = document.getElementById('loading-text');
  var marks = (window.sparkle = { firstFrameMs: null, exitCode: null, log: [] });

  // ?autoplay=page: the bot hands its strokes ({ticket, steps: [{type, x, y}]},
  // x and y as fractions of the canvas from its top left) to whoever drives
  // the page, who performs them as real input on the canvas and then sets
  // strokesDone to the stroke's ticket; the bot waits for that before its
  // next move. trustedPointerEvents counts what the browser itself delivered.
  marks.strokesOut = params.get('autoplay') === 'page';
  marks.strokes = [];
  marks.strokesDone = 0;
  marks.trustedPointerEvents = 0;

  // The browser's back gesture is the game's back key while the game has
  // somewhere to go back to (a pop-up, the map, a room): an entry of the
  // page's own in the history catches it and is put back after each press.
  // On the home screen, where the back key would ask to quit, the gesture
  // leaves the page as any other page's would.
  var holdsEntry = false;
  marks.backs = 0;  // caught presses, taken by the game at its next frame
  marks.canGoBack = false;
  marks.setCanGoBack = function (can) {
    marks.canGoBack = can;
    if (can && !holdsEntry) {
      history.pushState({ sparkleBack: true }, '');
      holdsEntry = true;
    }
  };
  window.addEventListener('popstate', function () {
    if (!holdsEntry) return;
    holdsEntry = false;
    if (marks.canGoBack) {
      marks.backs += 1;
      history.pushState({ sparkleBack: true }, '');
      holdsEntry = true;
    } else {
      history.back();
    }
  });

  function fail(what) {
    loading.style.display = '';
    loading.classList.add('failed');
    text.textContent = 'The game could not start: ' + what;
  }

  // The browser stops pages scrolling or zooming under a finger only when
  // asked; the game takes every touch on the canvas.
  ['touchstart', 'touchmove', 'touchend', 'gesturestart'].forEach(function (name) {
    canvas.addEventListener(name, function (e) { e.preventDefault(); }, { passive: false });
  });
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  ['pointerdown', 'pointermove', 'pointerup'].forEach(function (name) {
    canvas.addEventListener(name, function (e) { if (e.isTrusted) marks.trustedPointerEvents += 1; });
  });

  var askedFullscreen = false;
  canvas.addEventListener('pointerdown', function (e) {
    if (e.pointerType !== 'touch' || askedFullscreen) return;
    askedFullscreen = true;
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (request) {
      var asked = request.call(root);
      if (asked && asked.catch) asked.catch(function () {});  // refused: play in the page
    }
  });

  window.Module = {
    arguments: args,
    canvas: canvas,
    print: function (line) {
      marks.log.push(line);
      console.log(line);
    },
    printErr: function (line) {
      marks.log.push(line);
      console.warn(line);
    },
    // Emscripten reports the art download as "Downloading data... (done/total)".
    setStatus: function (status) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status || '');
      if (m && Number(m[2]) > 0) {
        fill.style.width = Math.min(100, (100 * Number(m[1])) / Number(m[2])) + '%';
        text.textContent = 'Loading… ' + Math.round(Number(m[1]) / 1024) + ' / ' + Math.round(Number(m[2]) / 1024) + ' KB';
      }
    },
    postRun: [function () {
      loading.style.display = 'none';
      canvas.focus();
      // main() has set up the frames; the next animation frame draws the first.
      requestAnimationFrame(function () {
        requestAnimationFrame(function () { marks.firstFrameMs = performance.now(); });
      });
    }],
    sparkleEnded: function (code) { marks.exitCode = code; },
    onAbort: function (what) { fail(String(what)); },
  };
  window.addEventListener('error', function (e) {
    if (marks.firstFrameMs === null) fail(e.message || 'a script error');
  });
})();
