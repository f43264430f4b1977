// How long a notice about the save file stays on screen.
#pragma once

namespace lf::notice_values {
// Seconds of real time (it also counts while the game is paused).
constexpr float kSaveNoticeSeconds = 8.f;
}  // namespace lf::notice_values
