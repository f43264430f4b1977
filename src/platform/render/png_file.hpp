// Reads and writes PNG files as raw images, without a window (contact sheets,
// screenshots, and tests that look at them).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lf {

// rgba: width*height values 0xRRGGBBAA, row-major from the top. False when the file
// cannot be written.
bool savePngRgba(const std::string& path, int width, int height, const std::uint32_t* rgba);

// Loads a PNG (or any format SDL_image reads) into the same layout; false when it cannot.
bool loadPngRgba(const std::string& path, int& width, int& height,
                 std::vector<std::uint32_t>& rgba);

}  // namespace lf
