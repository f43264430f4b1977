// Writes RGBA8 pixels as a PNG with stored (uncompressed) deflate blocks: enough to look at
// the painted sprites without a compression library on the game side.
#pragma once

#include <cstdint>
#include <string>

namespace lf::art::testing {

bool writePng(const std::string& path, int width, int height, const std::uint32_t* rgba);

}  // namespace lf::art::testing
