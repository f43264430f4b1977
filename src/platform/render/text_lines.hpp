// Line splitting and spacing shared by the text drawing of every backend, so that layout
// measured headless matches what the window shows.
#pragma once

#include <string_view>

namespace lf {

// Distance from one line's top to the next, for text px high.
constexpr float lineAdvance(float px) {
    return 1.25f * px;
}

// Calls f(line) for each line of utf8: "\r\n" and "\n" both break; an empty text is one
// empty line, and a trailing break adds an empty last line.
template <class F>
void forEachLine(std::string_view utf8, F&& f) {
    std::size_t start = 0;
    for (;;) {
        std::size_t nl = utf8.find('\n', start);
        if (nl == std::string_view::npos) {
            f(utf8.substr(start));
            return;
        }
        std::size_t end = (nl > start && utf8[nl - 1] == '\r') ? nl - 1 : nl;
        f(utf8.substr(start, end - start));
        start = nl + 1;
    }
}

}  // namespace lf
