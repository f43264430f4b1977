/*
 * Stores and reads back the desktop window's size and fullscreen choice, with the limits taken
 * from the saved-data keys themselves.
 */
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
    SavedBatch batch;
    // Width and height are stored together or not at all: 200x600 has a width below 320, so the
    // earlier pair stays whole and only the fullscreen choice is written.
    if (windowSizeFits(p.width, p.height)) batch.set(kWidth, p.width).set(kHeight, p.height);
    batch.set(kFullscreen, p.fullscreen ? 1 : 0).commit(store);
}

bool windowSizeFits(int width, int height) {
    return fits(kWidth, width) && fits(kHeight, height);
}

std::string windowSizeRange() {
    // The cast to int drops the decimals: std::to_string on the double 320 would give
    // "320.000000".
    auto n = [](double v) { return std::to_string(int(v)); };
    return n(kWidth.spec().min) + "x" + n(kHeight.spec().min) + " to " + n(kWidth.spec().max) +
           "x" + n(kHeight.spec().max);
}

}  // namespace lf
