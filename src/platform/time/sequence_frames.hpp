// Storage for the frames of timed sequences: a hurt blink or an attack starts one many times
// a minute, so freed frames are kept by size and handed out again instead of going back to
// the heap. Single-threaded, as the whole game loop is.
#pragma once

#include <cstddef>

namespace lf::sequence_frames {

void* allocate(std::size_t bytes);
void release(void* frame, std::size_t bytes) noexcept;

}  // namespace lf::sequence_frames
