// The per-frame hook of the developer tools a command line asks for: the autopilot, the
// campaign, the summary line, the memory log and the state lines.
#pragma once

#include <functional>

#include "platform/app/app_loop.hpp"

namespace lf {

struct CommandLine;

// The hook a command line asks for (the autopilot and --summary); empty when none. atEnd,
// when given, is set to what must run once the loop has ended (the summary line, if the
// hook has not printed it). exitStatus, when given, is set to 1 when the hook gives up (a
// campaign that cannot reach a run) and left alone otherwise.
FrameHook makeFrameHook(const CommandLine& cl, std::function<void()>* atEnd = nullptr,
                        int* exitStatus = nullptr);

}  // namespace lf
