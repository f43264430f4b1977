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
    if (!kThreads) {
        deferred_ = std::move(run);  // made as the loop awaits it
        return;
    }
    try {
        thread_ = std::thread(std::move(run));
    } catch (const std::system_error&) {
        // No thread to be had: the game makes its art when it first needs it instead.
    }
}

WarmUp::~WarmUp() {
    if (thread_.joinable()) thread_.join();
}

void WarmUp::await(Log& log) {
    if (deferred_) {
        std::function<void()> run = std::move(deferred_);
        deferred_ = nullptr;
        run();
    } else if (thread_.joinable()) {
        thread_.join();
    } else {
        return;
    }
    for (const std::string& line : log_.lines()) log.info(line);
    if (!failure_.empty()) log.error("app: making the art beforehand failed: " + failure_);
}

}  // namespace lf
