// Put before the game's own script by the link (--pre-js): the folders the game finds as on a
// desktop. The save's folder (/save) lives in the browser's IndexedDB, read back before main
// starts and written after every commit of the store and when the page is hidden; the cut font
// is fetched beside the page into /fonts.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('lingfu-save');
  FS.syncfs(true, function (err) {
    if (err) console.warn('lingfu: the saved game could not be read from the browser: ' + err);
    removeRunDependency('lingfu-save');
  });

  addRunDependency('lingfu-font');
  fetch(Module.lingfuFontUrl || 'lingfu-font.ttf')
    .then(function (r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      return r.arrayBuffer();
    })
    .then(function (bytes) {
      FS.mkdir('/fonts');
      FS.writeFile('/fonts/lingfu.ttf', new Uint8Array(bytes));
    })
    .catch(function (e) {
      console.warn('lingfu: the font could not be loaded: ' + e);
    })
    .then(function () {
      removeRunDependency('lingfu-font');
    });
});

// Writing the save's folder to IndexedDB: one write at a time, and a commit made while one is
// under way starts another when it ends, so the last commit always reaches the browser.
(function () {
  var busy = false, again = false, waiters = [];
  function sync() {
    if (busy) {
      again = true;
      return;
    }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.warn('lingfu: the saved game could not be written to the browser: ' + err);
      if (again) {
        again = false;
        sync();
        return;
      }
      var done = waiters;
      waiters = [];
      done.forEach(function (f) { f(err); });
      if (Module.onSaveSynced) Module.onSaveSynced(err);
    });
  }
  Module.lingfuSyncSave = sync;
  // Resolves once everything committed so far is in IndexedDB.
  Module.lingfuSaveSynced = function () {
    return new Promise(function (resolve) {
      if (!busy && !again) {
        resolve();
        return;
      }
      waiters.push(resolve);
    });
  };
})();
