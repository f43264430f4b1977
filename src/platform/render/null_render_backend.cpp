/*
 * Gives out texture ids backed by nothing but a stored size, and measures text by counting UTF-8
 * bytes, so layout gets repeatable numbers without a window or font.
 */
#include "platform/render/null_render_backend.hpp"

#include <algorithm>

#include "platform/render/text_lines.hpp"

namespace lf {

TextureId NullRenderBackend::createTexture(int width, int height, const std::uint32_t*) {
    sizes_.push_back({float(std::max(width, 0)), float(std::max(height, 0))});
    // The id is the count after adding, so the first is 1 and 0 stays "no texture".
    return TextureId{std::uint32_t(sizes_.size())};
}

Vec2 NullRenderBackend::textureSize(TextureId t) const {
    if (!t || t.value > sizes_.size()) return {};
    return sizes_[t.value - 1];
}

void NullRenderBackend::destroyTexture(TextureId t) {
    // The slot is emptied, not erased, so later ids still find their own sizes.
    if (t && t.value <= sizes_.size()) sizes_[t.value - 1] = {};
}

Vec2 NullRenderBackend::measureText(std::string_view utf8, float px) {
    return fixedTextSize(utf8, px);
}

Vec2 NullRenderBackend::fixedTextSize(std::string_view utf8, float px) {
    float width = 0.f;
    int lines = 0;
    forEachLine(utf8, [&](std::string_view line) {
        ++lines;
        float w = 0.f;
        for (std::size_t i = 0; i < line.size(); ++i) {
            auto byte = static_cast<unsigned char>(line[i]);
            // Continuation bytes add nothing: "aé" at 20 px is 11 + 20 = 31 wide, though it takes
            // three bytes.
            if (byte < 0x80)
                w += 0.55f * px;
            else if ((byte & 0xC0) != 0x80)  // lead byte of a multi-byte character
                w += px;
        }
        width = std::max(width, w);
    });
    return {width, float(lines) * lineAdvance(px)};
}

}  // namespace lf
