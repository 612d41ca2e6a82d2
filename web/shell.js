// The page's side of the game, read before the program: the game's command
// line from the address; the download of every file the first frame needs,
// with one honest progress bar, the program compiling while it streams; on
// a finger's lift (the first moment a browser counts as the player's own)
// sound, full screen and, there, landscape; the "turn your phone" cover in
// portrait; the game's log on the console by level; the browser's back
// gesture as the game's back key; the bot's strokes for a driver to
// perform; and a few marks the browser test reads (window.sparkle).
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
  var marks = (window.sparkle = { firstFrameMs: null, exitCode: null, log: [], progress: [] });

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
  // asked; the game takes every touch on the canvas. With touches cancelled
  // the browser sends no mouse events after them either, so nothing of the
  // page may wait for a click from a finger.
  ['touchstart', 'touchmove', 'touchend', 'gesturestart'].forEach(function (name) {
    canvas.addEventListener(name, function (e) { e.preventDefault(); }, { passive: false });
  });
  canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
  ['pointerdown', 'pointermove', 'pointerup'].forEach(function (name) {
    canvas.addEventListener(name, function (e) { if (e.isTrusted) marks.trustedPointerEvents += 1; });
  });

  // ---- what only the player's own gesture may start ----------------------
  // A finger's press is not yet the player's activation; its lift is. The
  // audio context is resumed at every lift and key press while it is not
  // running (a phone suspends it again after a call, say); full screen is
  // asked for on the lifts of fingers until the player leaves it themselves.
  var leftFullscreen = false;
  var wasFullscreen = false;
  function fullscreenElement() { return document.fullscreenElement || document.webkitFullscreenElement || null; }

  function resumeAudio() {
    var sdl = window.Module && window.Module.SDL2;
    var context = sdl && sdl.audioContext;
    if (context && !context.sparkleWatched) {
      // The game's frames may rest: a change of the sound's state wakes them.
      context.sparkleWatched = true;
      context.addEventListener('statechange', function () {
        if (window.Module.sparkleWake) window.Module.sparkleWake();
      });
    }
    if (context && context.state !== 'running' && context.state !== 'closed') {
      context.resume().catch(function () {});  // not an activation after all: the next one
    }
  }

  function lockLandscape() {
    var orientation = screen.orientation;
    if (orientation && orientation.lock) orientation.lock('landscape').catch(function () {});  // not here: turn by hand
  }

  function askFullscreen() {
    if (fullscreenElement()) return;
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request) return;
    var asked = request.call(root, { navigationUI: 'hide' });
    if (asked && asked.then) asked.then(lockLandscape, function () {});  // refused: play in the page
  }

  function onLift(e) {
    resumeAudio();
    var finger = e.type === 'touchend' || e.pointerType === 'touch';
    if (finger && (!leftFullscreen || cover.contains(e.target))) askFullscreen();
  }
  ['pointerup', 'touchend'].forEach(function (name) { window.addEventListener(name, onLift, true); });
  window.addEventListener('keydown', resumeAudio, true);
  ['fullscreenchange', 'webkitfullscreenchange'].forEach(function (name) {
    document.addEventListener(name, function () {
      var full = !!fullscreenElement();
      if (wasFullscreen && !full) leftFullscreen = true;
      wasFullscreen = full;
      marks.fullscreen = full;
    });
  });

  // ---- portrait on a phone -----------------------------------------------
  // The rooms are landscape: held upright a phone shows a cover asking to
  // turn it, and the game is paused under it (its clock does not run; the
  // game reads marks.covered each frame). A tap on the cover is an
  // activation too, so it asks for full screen and there locks landscape.
  var cover = document.getElementById('turn');
  var portraitPhone = window.matchMedia('(orientation: portrait) and (pointer: coarse)');
  function updateCover() {
    marks.covered = portraitPhone.matches;
    cover.hidden = !marks.covered;
    if (window.Module && window.Module.sparkleWake) window.Module.sparkleWake();
  }
  if (portraitPhone.addEventListener) portraitPhone.addEventListener('change', updateCover);
  else portraitPhone.addListener(updateCover);
  updateCover();

  // ---- loading -----------------------------------------------------------
  // The build names the files the first frame needs, with their sizes
  // before any compression (what a fetch hands over), in #sparkle-files.
  var files = JSON.parse(document.getElementById('sparkle-files').textContent);
  var names = ['js', 'wasm', 'data'];
  var total = names.reduce(function (sum, key) { return sum + files[key].size; }, 0);
  var received = 0;

  function showProgress() {
    var done = Math.min(received, total) / total;
    marks.progress.push({ at: performance.now(), done: done });
    fill.style.width = (100 * done).toFixed(1) + '%';
    text.textContent = done < 1 ? 'Loading… ' + Math.round(received / 1024) + ' / ' + Math.round(total / 1024) + ' KB'
                                : 'Starting…';
  }
  showProgress();

  // The body of a response, counted as it arrives.
  function counted(response) {
    if (!response.body) return response;  // no streams here: counted when whole, below
    var reader = response.body.getReader();
    return new Response(new ReadableStream({
      pull: function (controller) {
        return reader.read().then(function (chunk) {
          if (chunk.done) {
            controller.close();
            return;
          }
          received += chunk.value.byteLength;
          showProgress();
          controller.enqueue(chunk.value);
        });
      },
    }), { headers: { 'Content-Type': response.headers.get('Content-Type') || '' } });
  }

  function download(file) {
    return fetch(file.name).then(function (response) {
      if (!response.ok) throw new Error(file.name + ' answered ' + response.status);
      return counted(response);
    });
  }

  function whole(response, file) {
    return response.arrayBuffer().then(function (bytes) {
      if (!response.body) {
        received += bytes.byteLength;
        showProgress();
      }
      if (bytes.byteLength !== file.size) throw new Error(file.name + ' came incomplete');
      return bytes;
    });
  }

  // The program compiles while it downloads where the browser can.
  var compiled = download(files.wasm).then(function (response) {
    if (WebAssembly.compileStreaming && response.body) {
      return WebAssembly.compileStreaming(new Response(response.body, { headers: { 'Content-Type': 'application/wasm' } }));
    }
    return whole(response, files.wasm).then(function (bytes) { return WebAssembly.compile(bytes); });
  });
  var data = download(files.data).then(function (response) { return whole(response, files.data); });
  var script = download(files.js).then(function (response) { return whole(response, files.js); });

  // ---- the game's log on the console, by level ---------------------------
  // The game writes its log lines to stderr as "LEVEL: text"; anything else
  // there is the runtime's own complaint.
  function printErr(line) {
    marks.log.push(line);
    var level = /^(INFO|WARNING|ERROR): /.exec(line);
    if (!level) console.warn(line);
    else if (level[1] === 'INFO') console.info(line);
    else if (level[1] === 'WARNING') console.warn(line);
    else console.error(line);
  }

  var located = {};
  names.forEach(function (key) { located['sparkle-rooms.' + key] = files[key].name; });

  window.Module = {
    arguments: args,
    canvas: canvas,
    print: function (line) {
      marks.log.push(line);
      console.log(line);
    },
    printErr: printErr,
    locateFile: function (path) { return located[path] || path; },
    instantiateWasm: function (imports, receive) {
      compiled.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) { receive(instance, module); });
      }).catch(function (error) { fail(String(error)); });
      return {};  // the exports come through receive
    },
    postRun: [function () {
      loading.style.display = 'none';
      canvas.focus();
      // main() has set up the frames; the next animation frame draws the first.
      requestAnimationFrame(function () {
        requestAnimationFrame(function () {
          marks.firstFrameMs = performance.now();
          keepForOffline();
        });
      });
    }],
    sparkleEnded: function (code) { marks.exitCode = code; },
    onAbort: function (what) { fail(String(what)); },
  };
  Promise.all([script, data]).then(function (loaded) {
    var bytes = loaded[1];
    // The packed art is already here: the program's loader takes it instead of fetching.
    window.Module.getPreloadedPackage = function () { return bytes; };
    var program = document.createElement('script');
    program.text = new TextDecoder().decode(loaded[0]) + '\n//# sourceURL=' + files.js.name;
    document.body.appendChild(program);
  }).catch(function (error) { fail(error.message || String(error)); });
  compiled.catch(function (error) { fail(error.message || String(error)); });

  // The service worker keeps this build for a visit without a network;
  // registered once the game runs, so it never competes with the first load.
  function keepForOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('sparkle-rooms: no offline copy (' + error.message + ')');
    });
  }

  window.addEventListener('error', function (e) {
    if (marks.firstFrameMs === null) fail(e.message || 'a script error');
  });
})();
