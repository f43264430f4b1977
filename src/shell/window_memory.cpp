#include "shell/window_memory.hpp"

#include "platform/store/pref_store.hpp"
#include "services/saved_data.hpp"

namespace lf {

namespace {
constexpr IntKey kWidth = "WindowWidth";
constexpr IntKey kHeight = "WindowHeight";
constexpr IntKey kFullscreen = "Fullscreen";

bool fits(IntKey key, int v) {
    return v >= key.spec().min && v <= key.spec().max;
}
}  // namespace

WindowPlacement readWindowPlacement(const PrefStore& store) {
    SavedData saved(&store, nullptr);
    return {saved.getInt(kWidth), saved.getInt(kHeight), saved.getInt(kFullscreen) == 1};
}

void writeWindowPlacement(PrefStore& store, const WindowPlacement& p) {
    if (fits(kWidth, p.width) && fits(kHeight, p.height)) {
        SavedData::set(store, kWidth, p.width);
        SavedData::set(store, kHeight, p.height);
    }
    SavedData::set(store, kFullscreen, p.fullscreen ? 1 : 0);
}

}  // namespace lf
