// The About panel's two links, opened in the system browser: the players' chat group and the
// developer's video page. The addresses are build settings (build_settings.hpp), handed in by
// the panel's builder; an empty one opens nothing.
#pragma once

#include <string>

#include "platform/scene/behaviour.hpp"

namespace lf {

class About : public Behaviour {
public:
    std::string chatGroupUrl;
    std::string videoPageUrl;

    void OpenExternalURL1();
    void OpenExternalURL2();

private:
    void open(const std::string& url);
};

}  // namespace lf
