// What the look tests read back from a drawn frame: the pixels, counts of a colour and mean
// brightness over a rect, and where the PNGs go (LINGFU_UI_LOOK_DIR, else the test temp dir).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/scene/math.hpp"

namespace lf::test {

struct Shot {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;

    Color at(int x, int y) const { return Color::rgba(px[std::size_t(y) * std::size_t(w) + std::size_t(x)]); }

    // How many pixels of r are within tolerance of c.
    int count(Rect r, Color c, int tol) const {
        int n = 0;
        for (int y = std::max(0, int(r.y)); y < std::min(h, int(r.y + r.h)); ++y)
            for (int x = std::max(0, int(r.x)); x < std::min(w, int(r.x + r.w)); ++x) {
                Color p = at(x, y);
                n += std::abs(p.r - c.r) <= tol && std::abs(p.g - c.g) <= tol && std::abs(p.b - c.b) <= tol;
            }
        return n;
    }

    // Mean brightness (0..255) of r.
    float brightness(Rect r) const {
        double sum = 0;
        int n = 0;
        for (int y = int(r.y); y < int(r.y + r.h); ++y)
            for (int x = int(r.x); x < int(r.x + r.w); ++x, ++n) {
                Color c = at(x, y);
                sum += (c.r + c.g + c.b) / 3.0;
            }
        return n ? float(sum / n) : 0.f;
    }
};

inline std::string outPath(const std::string& name) {
    const char* dir = std::getenv("LINGFU_UI_LOOK_DIR");
    return std::string(dir && *dir ? dir : ::testing::TempDir()) + "/" + name;
}

}  // namespace lf::test
