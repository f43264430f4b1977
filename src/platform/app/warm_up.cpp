#include "platform/app/warm_up.hpp"

#include <exception>
#include <system_error>

#include "platform/os/threads.hpp"

namespace lf {

WarmUp::WarmUp(Work work, const std::string& cacheDir) : cache_(cacheDir, &log_) {
    if (!work) return;
    auto run = [this, work = std::move(work)] {
        try {
            work(&cache_);
        } catch (const std::exception& e) {
            failure_ = e.what();
        } catch (...) {
            failure_ = "unknown exception";
        }
    };
    try {
        done_ = std::async(concurrentLaunch(), std::move(run));
    } catch (const std::system_error&) {
        // No thread to be had: the game makes its art when it first needs it instead.
    }
}

void WarmUp::await(Log& log) {
    if (!done_.valid()) return;
    done_.get();
    for (const std::string& line : log_.lines()) log.info(line);
    if (!failure_.empty()) log.error("app: making the art beforehand failed: " + failure_);
}

}  // namespace lf
