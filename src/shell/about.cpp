/*
 * Both link handlers end in open(), which plays the menu cue for each press and passes only a
 * non-empty address on to the system.
 */
#include "shell/about.hpp"

#include "platform/os/log.hpp"
#include "platform/os/os.hpp"
#include "platform/services.hpp"
#include "services/audio_cue.hpp"

namespace lf {

void About::OpenExternalURL1() {
    open(chatGroupUrl);
}

void About::OpenExternalURL2() {
    open(videoPageUrl);
}

void About::open(const std::string& url) {
    playCue(Cue::Menu);
    if (url.empty()) {
        // A build made without the address: nothing to open.
        if (services().log) services().log->info("无事发生");
        playCue(Cue::Refuse);
        return;
    }
    // With no Os service the press ends after the cue.
    if (Os* os = services().os) os->openUrl(url);
}

}  // namespace lf
