# The browser build (Emscripten, scripts/web): the same targets over the same source lists as
# the desktop's. Included by the top level before its targets; lingfu_web_link() afterwards
# gives the program the page's link options. The page around it is web/.

# Every library of ours and theirs is built with exceptions (the game's readers throw and
# catch them); Emscripten leaves them off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# libc++ 13 has only the experimental coroutine library (lf::coro takes it), and clang 14
# warns at every coroutine that its names are going away.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# SDL_image built for the page reads PNG with its own stb_image and writes it with miniz, yet
# its package file asks for libpng all the same: an empty stand-in answers it.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()

# The libraries built static from Debian's sources name their targets X::X-static.
macro(lingfu_web_alias_static)
  foreach(lib SDL2 SDL2_ttf SDL2_mixer SDL2_image)
    if(TARGET ${lib}::${lib}-static AND NOT TARGET ${lib}::${lib})
      add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
    endif()
  endforeach()
endmacro()

function(lingfu_web_link target)
  set(web ${PROJECT_SOURCE_DIR}/web)
  target_link_options(${target} PRIVATE
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sTOTAL_STACK=1048576
    -sMAX_WEBGL_VERSION=2
    -sMODULARIZE=0
    -sEXIT_RUNTIME=0
    # SDL 2.26's audio resumes the browser's audio on the first touch through helpers that
    # only web/library.js makes the link keep.
    --js-library ${web}/library.js
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[lingfu_sdl_audio_deps]
    "-sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,addRunDependency,removeRunDependency]"
    -lidbfs.js
    --pre-js ${web}/pre.js)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/pre.js ${web}/library.js)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
endfunction()
