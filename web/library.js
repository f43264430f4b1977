// Linked in with --js-library: what SDL 2.26's audio calls from its inline JavaScript, which
// the link cannot see (so it is pulled in through this one empty function of ours).
mergeInto(LibraryManager.library, {
  lingfu_sdl_audio_deps__deps: ['$autoResumeAudioContext', '$dynCall'],
  lingfu_sdl_audio_deps: function () {},
});
