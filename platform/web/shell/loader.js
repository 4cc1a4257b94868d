// Starts Pasta Kitchen in the page: downloads the game and its packed art with a real progress
// bar, keeps the game's folder in the browser's storage, turns touches, the tilt sensor and the
// first tap (which lets sound play) into what the game reads, and fits the canvas to the tab.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var fill = document.getElementById('fill');
  var message = document.getElementById('message');
  var fullscreen = document.getElementById('fullscreen');
  var STORAGE = '/pk-data';

  // No menu, selection or zoom on a long press or a double tap.
  ['contextmenu', 'selectstart', 'dragstart', 'gesturestart', 'dblclick'].forEach(function (name) {
    document.addEventListener(name, function (e) { e.preventDefault(); }, {passive: false});
  });
  // (Scrolling and pinching are off through the page's touch-action.)

  var pk = {interacted: false, tilt: null, storageBusy: false, storageAgain: false};

  // The first touch, click or key: browsers let sound start from then on (and iOS asks for the
  // tilt sensor only then).
  function firstTouch() {
    if (pk.interacted) return;
    pk.interacted = true;
    if (window.DeviceOrientationEvent && typeof DeviceOrientationEvent.requestPermission === 'function') {
      DeviceOrientationEvent.requestPermission().catch(function () {});
    }
  }
  ['pointerdown', 'touchstart', 'mousedown', 'keydown'].forEach(function (name) {
    window.addEventListener(name, firstTouch, {capture: true, passive: true});
  });

  // Touch events counted once the canvas (SDL) has had each: a route played by the page's own
  // touches (?touch=1) waits on this count before it goes on.
  pk.touchEvents = 0;
  ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (name) {
    window.addEventListener(name, function () {
      ++pk.touchEvents;
      var waiter = pk.touchWaiter;
      if (waiter && pk.touchEvents >= waiter.count) {
        pk.touchWaiter = null;
        setTimeout(waiter.resolve, 0);
      }
    }, {passive: true});
  });

  // The device's lean in g along the screen's axes: x to the right, z with the top edge away.
  window.addEventListener('deviceorientation', function (e) {
    if (e.beta == null || e.gamma == null) return;
    var gx = Math.sin(e.gamma * Math.PI / 180);
    var gz = -Math.sin(e.beta * Math.PI / 180);
    var angle = (screen.orientation && screen.orientation.angle) || window.orientation || 0;
    angle = ((angle % 360) + 360) % 360;
    var x = gx, z = gz;
    if (angle === 90) { x = -gz; z = gx; }
    else if (angle === 180) { x = -gx; z = -gz; }
    else if (angle === 270) { x = gz; z = -gx; }
    pk.tilt = {x: Math.max(-1, Math.min(1, x)), z: Math.max(-1, Math.min(1, z))};
  });

  // The settings file is kept twice. The game's folder goes to IndexedDB, which lands a moment
  // after the save; so every save also writes the file, whole, into localStorage before the
  // game's frame ends, and a tab reloaded or closed at once still has it. Each copy carries the
  // save's number (prefs.gen in the folder): at the start the newer of the two is the file.
  var PREFS = STORAGE + '/prefs.json', GEN = STORAGE + '/prefs.gen', JOURNAL = 'pasta-kitchen:prefs.json';
  pk.saveGen = 0;
  function folderGen() {
    try { return Number(Module.FS.readFile(GEN, {encoding: 'utf8'})) || 0; } catch (e) { return 0; }
  }
  function readJournal() {
    try {
      var j = JSON.parse(window.localStorage.getItem(JOURNAL));
      if (j && typeof j.text === 'string' && typeof j.gen === 'number' && isFinite(j.gen)) return j;
    } catch (e) { /* no localStorage, or not ours */ }
    return null;
  }
  function restoreJournal() {
    var FS = Module.FS, gen = folderGen(), j = readJournal();
    if (j && j.gen > gen) {
      try {
        FS.writeFile(PREFS + '.journal', j.text);
        FS.rename(PREFS + '.journal', PREFS);
        FS.writeFile(GEN, String(j.gen));
        gen = j.gen;
      } catch (e) { console.warn('storage: the last settings could not be read back (' + e + ')'); }
    }
    pk.saveGen = gen;
  }
  function journalSave() {
    var FS = Module.FS, text;
    try { text = FS.readFile(PREFS, {encoding: 'utf8'}); } catch (e) { return; }
    pk.saveGen += 1;
    try { FS.writeFile(GEN, String(pk.saveGen)); } catch (e) { /* the folder is not there */ }
    try {
      window.localStorage.setItem(JOURNAL, JSON.stringify({gen: pk.saveGen, text: text}));
    } catch (e) {
      if (!pk.journalWarned) console.warn('storage: the settings wait for the browser\'s storage (' + e + ')');
      pk.journalWarned = true;
    }
  }

  // Writes the game's folder to the browser's storage (one transaction: a tab closed meanwhile
  // keeps the last whole copy). A save made while one is on its way goes in the next pass.
  pk.syncStorage = function () {
    journalSave();
    if (!pk.storageReady) return;
    if (pk.storageBusy) { pk.storageAgain = true; return; }
    pk.storageBusy = true;
    Module.FS.syncfs(false, function (err) {
      pk.storageBusy = false;
      if (err) console.warn('storage: the settings could not be kept (' + err + ')');
      if (pk.storageAgain) { pk.storageAgain = false; pk.syncStorage(); }
    });
  };

  pk.ended = function (code) {
    pk.exitCode = code;
    // A child who quit sees a way back in; a scripted run just stops.
    if (!location.search) {
      document.getElementById('ended').style.display = 'flex';
    }
  };
  document.getElementById('again').addEventListener('click', function () { location.reload(); });

  function setProgress(done, total, text) {
    fill.style.width = (total > 0 ? Math.min(100, Math.round(100 * done / total)) : 0) + '%';
    if (text !== undefined) message.textContent = text;
  }

  // Downloads a file with its progress; `sizes` from files.json knows the size where the server
  // does not say (a compressed answer).
  function download(name, size, onBytes) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': HTTP ' + response.status);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (b) { onBytes(b.byteLength); return b; });
      }
      var reader = response.body.getReader();
      var parts = [], got = 0;
      function pump() {
        return reader.read().then(function (r) {
          if (r.done) {
            var all = new Uint8Array(got), at = 0;
            parts.forEach(function (p) { all.set(p, at); at += p.length; });
            return all.buffer;
          }
          parts.push(r.value);
          got += r.value.length;
          onBytes(r.value.length);
          return pump();
        });
      }
      return pump();
    });
  }

  function fitFullscreenButton() {
    var standalone = window.matchMedia && (matchMedia('(display-mode: fullscreen)').matches || matchMedia('(display-mode: standalone)').matches);
    var can = document.fullscreenEnabled || document.webkitFullscreenEnabled;
    var full = document.fullscreenElement || document.webkitFullscreenElement;
    fullscreen.style.display = (can && !standalone && !full && loading.style.display === 'none') ? 'flex' : 'none';
  }
  fullscreen.addEventListener('click', function () {
    var el = document.documentElement;
    var go = el.requestFullscreen || el.webkitRequestFullscreen;
    if (go) {
      var p = go.call(el);
      if (p && p.then) p.then(function () {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(function () {});
      }).catch(function () {});
    }
  });
  document.addEventListener('fullscreenchange', fitFullscreenButton);
  document.addEventListener('webkitfullscreenchange', fitFullscreenButton);

  // Offline after the first visit: the service worker keeps the site's files.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('offline copy: ' + e); });
  }

  // For the page's tests: every scene of the build, and where a finger would touch an object.
  pk.scenes = function () {
    return Module.UTF8ToString(Module._pk_page_scene_names()).split('\n').filter(Boolean);
  };
  pk.load = function (name) {
    var n = Module.lengthBytesUTF8(name) + 1, text = Module._malloc(n);
    Module.stringToUTF8(name, text, n);
    var ok = Module._pk_page_load_scene(text);
    Module._free(text);
    return ok === 1;
  };
  pk.where = function (name) {
    var n = Module.lengthBytesUTF8(name) + 1;
    var text = Module._malloc(n), xy = Module._malloc(8);
    Module.stringToUTF8(name, text, n);
    var found = Module._pk_page_where(text, xy);
    var heap = new Float32Array(Module.HEAPU8.buffer, xy, 2);
    var point = found ? {x: heap[0], y: heap[1], touchable: found === 1} : null;
    Module._free(text);
    Module._free(xy);
    return point;
  };

  var started = performance.now();
  window.Module = {
    canvas: canvas,
    arguments: [],
    pk: pk,
    print: function (line) {
      // The first frame of the first scene (with ?report-startup=1), from the navigation on.
      if (pk.firstFrameAt === undefined && /^startup-ms /.test(line)) pk.firstFrameAt = performance.now();
      console.log(line);
    },
    printErr: function (line) { console.warn(line); },
    preRun: [function () {
      var FS = Module.FS;
      FS.mkdir(STORAGE);
      try {
        FS.mount(Module.IDBFS || IDBFS, {}, STORAGE);
      } catch (e) {
        console.warn('storage: no browser storage; the settings are kept in the page\'s own storage only');
        restoreJournal();
        return;
      }
      Module.addRunDependency('pk-storage');
      FS.syncfs(true, function (err) {
        if (err) console.warn('storage: the saved settings could not be read (' + err + ')');
        pk.storageReady = !err;
        restoreJournal();
        Module.removeRunDependency('pk-storage');
      });
    }],
    onRuntimeInitialized: function () {
      loading.style.display = 'none';
      pk.startedMs = performance.now() - started;
      fitFullscreenButton();
      canvas.focus();
    },
    setStatus: function () {},
    locateFile: function (path) { return path; }
  };

  fetch('files.json').then(function (r) { return r.json(); }).catch(function () { return {}; }).then(function (sizes) {
    var total = (sizes['pasta-kitchen.wasm'] || 0) + (sizes['pasta-kitchen.data'] || 0);
    var done = 0;
    var onBytes = function (n) { done += n; setProgress(done, Math.max(total, done), 'Getting the kitchen ready\u2026'); };
    setProgress(0, 1, 'Getting the kitchen ready\u2026');
    return Promise.all([
      download('pasta-kitchen.wasm', sizes['pasta-kitchen.wasm'], onBytes),
      download('pasta-kitchen.data', sizes['pasta-kitchen.data'], onBytes)
    ]).then(function (files) {
      Module.wasmBinary = files[0];
      var data = files[1];
      Module.getPreloadedPackage = function (name) { return /pasta-kitchen\.data$/.test(name) ? data : null; };
      setProgress(1, 1, 'Starting\u2026');
      var script = document.createElement('script');
      script.src = 'pasta-kitchen.js';
      script.onerror = function () { message.textContent = 'The game could not start. Please reload the page.'; };
      document.body.appendChild(script);
    });
  }).catch(function (e) {
    message.textContent = 'The game could not be loaded (' + e.message + '). Please reload the page.';
  });

  // Parents' tablets rotate: the game refits itself on the browser's resize; the button follows.
  window.addEventListener('resize', fitFullscreenButton);
})();
