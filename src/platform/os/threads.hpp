// Whether this build of the game can start threads. The browser build has none: there a
// thread never starts (std::async with std::launch::async waits forever), so work meant for
// another thread runs on the caller's, when its result is first needed.
#pragma once

#include <future>

namespace lf {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreads = false;
#else
inline constexpr bool kThreads = true;
#endif

// std::launch::async where threads exist, std::launch::deferred where they do not.
constexpr std::launch concurrentLaunch() {
    return kThreads ? std::launch::async : std::launch::deferred;
}

}  // namespace lf
