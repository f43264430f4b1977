// Work the game starts on a thread of its own as the window loop begins, so that it runs
// while the window and its renderer open (which mostly wait on the system): the game loads
// or makes its art there. The loop awaits it before building the first scene, which is what
// hands its results over to the scenes' thread. A build without threads does the work there.
#pragma once

#include <functional>
#include <future>
#include <string>

#include "platform/os/asset_cache.hpp"
#include "platform/os/log.hpp"

namespace lf {

class WarmUp {
public:
    using Work = std::function<void(AssetCache*)>;
    // Starts work at once (nothing when it is empty), with an asset cache of its own over
    // cacheDir, so nothing it touches is shared with the loop's thread.
    // Destroyed, it awaits the work (the future of std::async does).
    WarmUp(Work work, const std::string& cacheDir);
    WarmUp(const WarmUp&) = delete;
    WarmUp& operator=(const WarmUp&) = delete;

    // Waits for the work to end (once; later calls return at once) and passes on the lines
    // it logged. Work that threw is logged here too; what it left unmade, the game makes
    // where it is needed.
    void await(Log& log);

private:
    Log log_{false};
    AssetCache cache_;
    std::string failure_;
    // Last, so it is awaited before what the work touches goes. A build without threads runs
    // the work in await() (concurrentLaunch); none when no thread could be had.
    std::future<void> done_;
};

}  // namespace lf
