#include "shell/about.hpp"

#include "platform/os/log.hpp"
#include "platform/os/os.hpp"
#include "platform/services.hpp"
#include "services/audio_manager.hpp"

namespace lf {

void About::OpenExternalURL1() {
    open(chatGroupUrl);
}

void About::OpenExternalURL2() {
    open(videoPageUrl);
}

void About::open(const std::string& url) {
    if (AudioManager::instance) AudioManager::instance->MenuAudio();
    if (url.empty()) {
        // A build made without the address: nothing to open.
        if (services().log) services().log->info("无事发生");
        if (AudioManager::instance) AudioManager::instance->RefuseAudio();
        return;
    }
    if (Os* os = services().os) os->openUrl(url);
}

}  // namespace lf
