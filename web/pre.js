// Put before the game's own script by the link (--pre-js): the folders the game finds as on a
// desktop. The save's folder (/save) lives in the browser's IndexedDB, read back before main
// starts and written after every commit of the store and when the page is hidden; the cut font
// is fetched from beside the page into /fonts.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('lingfu-save');
  FS.syncfs(true, function (err) {
    if (err) console.warn('lingfu: the saved game could not be read from the browser: ' + err);
    else Module.lingfuSaveRead();
    removeRunDependency('lingfu-save');
  });

  addRunDependency('lingfu-font');
  fetch('lingfu-font.ttf')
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

// Writing the save's folder to IndexedDB, in IDBFS's own format (so the next start reads it
// back as above). Called by the game after every commit of its store and when the page is
// hidden: the changed files go into one transaction issued at once, in the same call as the
// commit, and committed without waiting for the end of the frame, so a tab closed right
// after a commit still keeps it. A file counts as changed when its size differs or it was
// written at or after the previous write began (times are in milliseconds: two writes in
// one millisecond are both caught).
(function () {
  var known = {};    // path -> size as last written, for the files IndexedDB holds
  var since = 0;     // when the previous write began

  // A write that failed: said once, and all of the folder written again next time.
  function writeFailed(why) {
    console.warn('lingfu: the saved game could not be written to the browser: ' + why);
    known = {};
  }

  function walk(dir, out) {
    FS.readdir(dir).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = dir + '/' + name, stat = FS.stat(path);
      out[path] = stat;
      if (FS.isDir(stat.mode)) walk(path, out);
    });
    return out;
  }

  function write() {
    var db = IDBFS.dbs['/save'];
    if (!db) {
      // Not read yet (or IndexedDB refused): IDBFS's own two-step write.
      FS.syncfs(false, function (err) {
        if (err) writeFailed(err);
      });
      return;
    }
    var began = Date.now(), files = walk('/save', {});
    var tx = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    var store = tx.objectStore(IDBFS.DB_STORE_NAME);
    Object.keys(files).forEach(function (path) {
      var stat = files[path];
      if (path in known && known[path] === stat.size && stat.mtime.getTime() < since) return;
      IDBFS.loadLocalEntry(path, function (err, entry) {
        if (err) return;
        store.put(entry, path);
        known[path] = stat.size;
      });
    });
    Object.keys(known).forEach(function (path) {
      if (path in files) return;
      store.delete(path);
      delete known[path];
    });
    since = began;
    tx.onabort = tx.onerror = function () {
      writeFailed(tx.error && tx.error.message);
    };
    if (tx.commit) tx.commit();
  }

  Module.lingfuSyncSave = function () {
    try {
      write();
    } catch (e) {
      writeFailed(e);
    }
  };
  // What the start read back counts as written.
  Module.lingfuSaveRead = function () {
    since = Date.now();
    var files = walk('/save', {});
    Object.keys(files).forEach(function (path) { known[path] = files[path].size; });
  };
})();
