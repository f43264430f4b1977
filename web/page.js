// The page around the game: the canvas at the device's pixel ratio (SDL sizes it from its CSS
// box), full screen and landscape on the first touch, the offline copy of the page, and the
// lines the game prints kept for whoever drives the page.
'use strict';
var Module = {
  canvas: document.getElementById('canvas'),
  // The game's command line from the address (?args=--state-lines), as on a desktop.
  arguments: (new URLSearchParams(location.search).get('args') || '').split(' ').filter(Boolean),
  lines: [],
  // When the game's start-up report (--startup-report) said so, in ms since the page began.
  moments: {},
  print: function (text) {
    Module.lines.push(text);
    console.log(text);
  },
  printErr: function (text) {
    Module.lines.push(text);
    var moment = /startup: (first frame|start bar full) /.exec(text);
    if (moment) Module.moments[moment[1]] = performance.now();
    // SDL and the game write their notes to stderr; an error is one the game calls so.
    if (/\berror\b|exception/i.test(text)) console.error(text);
    else console.log(text);
  },
  onAbort: function (what) {
    document.getElementById('failed-text').textContent = '游戏未能启动：' + what;
    document.getElementById('failed').style.display = 'flex';
  },
};

(function () {
  // Asked once: the save's folder is then kept even when the browser runs short of room.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persisted().then(function (kept) {
      if (!kept) return navigator.storage.persist();
    }).catch(function () {});
  }

  // The first touch (or click) asks for the whole screen in landscape; a browser that refuses
  // leaves the page as it is. SDL resumes the sound on the same touch.
  var asked = false;
  function enterFullScreen() {
    if (asked) return;
    asked = true;
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request || document.fullscreenElement) return;
    Promise.resolve(request.call(root, { navigationUI: 'hide' })).then(function () {
      if (screen.orientation && screen.orientation.lock)
        return screen.orientation.lock('landscape');
    }).catch(function () {});
  }
  window.addEventListener('touchend', enterFullScreen, { passive: true });
  window.addEventListener('mouseup', enterFullScreen, { passive: true });

  // No page scrolling, zoom or pull-to-refresh under the thumb.
  document.addEventListener('touchmove', function (e) { e.preventDefault(); }, { passive: false });
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) {
        console.warn('lingfu: no offline copy: ' + e);
      });
    });
  }
})();
