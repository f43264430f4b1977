# Sourced by scripts/web: the libraries the browser build links, built once with Emscripten
# from Debian's own source packages into a cache folder outside the source tree. Emscripten's
# downloadable ports need a network the machines do not have, so each library comes from
# `apt-get source` and is built static with `emcmake cmake`.
#
#   WEB_DEPS  the folder of one set of versions: src/ (the unpacked sources), build/, prefix/
#             (what the game's CMake finds) and done (written last: the set is whole)

WEB_SOURCE_PACKAGES=(libsdl2 box2d sqlite3 freetype libsdl2-ttf libsdl2-mixer libsdl2-image
  nlohmann-json3)
WEB_TOOL_PACKAGES=(emscripten binaryen dpkg-dev tcl python3 python3-fonttools fonts-wqy-microhei
  cmake ninja-build gzip)

# Debian's source packages come from the same archive as the binaries: a deb-src entry beside
# the machine's own (written once).
ensure_deb_src() {
  if apt-get indextargets 2>/dev/null | grep -q '^Identifier: Sources$'; then return 0; fi
  local list=/etc/apt/sources.list.d/lingfu-deb-src.sources
  if [ ! -f "$list" ]; then
    echo "lingfu: adding Debian's source packages to apt ($list)"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" tee "$list" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  fi
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -q
}

# "name=version ..." of the source packages as apt offers them now: a new version (a
# security update) is a new cache folder.
web_source_versions() {
  local p v out=()
  for p in "${WEB_SOURCE_PACKAGES[@]}"; do
    v=$(apt-cache showsrc "$p" 2>/dev/null | sed -n 's/^Version: //p' | sort -V | tail -1)
    [ -n "$v" ] || { echo "lingfu: apt knows no source package $p" >&2; return 1; }
    out+=("$p=$v")
  done
  echo "${out[*]}"
}

# Builds one CMake project of the sources into the prefix, static, for the browser.
web_cmake_dep() {
  local name=$1 src=$2
  shift 2
  echo "lingfu: building $name for the browser"
  emcmake cmake -S "$src" -B "$WEB_DEPS/build/$name" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$WEB_DEPS/prefix" -DCMAKE_PREFIX_PATH="$WEB_DEPS/prefix" \
    -DCMAKE_FIND_ROOT_PATH="$WEB_DEPS/prefix" "$@" >"$WEB_DEPS/build/$name.log" 2>&1 ||
    { tail -40 "$WEB_DEPS/build/$name.log"; return 1; }
  cmake --build "$WEB_DEPS/build/$name" >>"$WEB_DEPS/build/$name.log" 2>&1 &&
    cmake --install "$WEB_DEPS/build/$name" >>"$WEB_DEPS/build/$name.log" 2>&1 ||
    { tail -40 "$WEB_DEPS/build/$name.log"; return 1; }
}

# The folder of one unpacked source package.
web_src_dir() { find "$WEB_DEPS/src" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }

build_web_deps() {
  [ -f "$WEB_DEPS/done" ] && return 0
  local start=$SECONDS
  rm -rf "$WEB_DEPS/build" "$WEB_DEPS/prefix" "$WEB_DEPS/src"
  mkdir -p "$WEB_DEPS/src" "$WEB_DEPS/build" "$WEB_DEPS/prefix"
  (cd "$WEB_DEPS/src" && apt-get source -q "${WEB_SOURCE_PACKAGES[@]}" >"$WEB_DEPS/build/source.log" 2>&1) ||
    { tail -20 "$WEB_DEPS/build/source.log"; return 1; }

  web_cmake_dep nlohmann-json "$(web_src_dir nlohmann-json3)" -DJSON_BuildTests=OFF
  web_cmake_dep box2d "$(web_src_dir box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF \
    -DBOX2D_BUILD_TESTBED=OFF
  # SDL's own threads stay off: the page has none (the audio runs from the browser's
  # callback).
  web_cmake_dep sdl2 "$(web_src_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
  web_cmake_dep freetype "$(web_src_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  web_cmake_dep sdl2-ttf "$(web_src_dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  # The game's sounds are made in memory: no codec at all.
  web_cmake_dep sdl2-mixer "$(web_src_dir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_WAVE=ON
  # PNG only, read by stb_image and written by miniz (both inside the source).
  web_cmake_dep sdl2-image "$(web_src_dir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JPG_SAVE=OFF \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF

  # SQLite's sources build its one-file amalgamation with its own tools (natively), which
  # is then compiled for the browser. One page is one process: exclusive locking keeps the
  # write-ahead log's index in the heap, as the page's file system cannot share a mapping
  # with the file behind it (a -shm file would go to IndexedDB stale, and a reload would
  # not see the log's commits).
  echo "lingfu: building sqlite for the browser"
  local sqlite
  sqlite=$(web_src_dir sqlite3)
  mkdir -p "$WEB_DEPS/build/sqlite"
  (cd "$WEB_DEPS/build/sqlite" && "$sqlite/configure" >"$WEB_DEPS/build/sqlite.log" 2>&1 &&
    make sqlite3.c >>"$WEB_DEPS/build/sqlite.log" 2>&1) ||
    { tail -40 "$WEB_DEPS/build/sqlite.log"; return 1; }
  (cd "$WEB_DEPS/build/sqlite" &&
    emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
      -DSQLITE_DQS=0 -DSQLITE_DEFAULT_LOCKING_MODE=1 >>"$WEB_DEPS/build/sqlite.log" 2>&1 &&
    emar rcs libsqlite3.a sqlite3.o) || { tail -40 "$WEB_DEPS/build/sqlite.log"; return 1; }
  mkdir -p "$WEB_DEPS/prefix/include" "$WEB_DEPS/prefix/lib"
  cp "$WEB_DEPS/build/sqlite/sqlite3.h" "$WEB_DEPS/prefix/include/"
  cp "$WEB_DEPS/build/sqlite/libsqlite3.a" "$WEB_DEPS/prefix/lib/"

  date -u +%FT%TZ >"$WEB_DEPS/done"
  echo "lingfu: the browser's libraries took $((SECONDS - start)) s (kept in $WEB_DEPS)"
}
