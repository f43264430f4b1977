#include "services/comfort_control.hpp"

#include "platform/services.hpp"
#include "platform/store/pref_store.hpp"
#include "platform/ui/ui_system.hpp"
#include "services/frame_rate_manager.hpp"
#include "services/handed_layout.hpp"
#include "services/saved_data.hpp"

namespace lf {

ComfortControl& ComfortControl::of(Scene& scene) {
    if (ComfortControl* c = scene.context().find<ComfortControl>()) return *c;
    ComfortControl& c = scene.createObject("ComfortControl").addComponent<ComfortControl>();
    // Asked for inside a build, its onCreate is held back: it must be ready now.
    c.claimInstance();
    c.load();
    return c;
}

const ComfortSettings& ComfortControl::current() {
    static const ComfortSettings defaults;
    return instance ? instance->settings_ : defaults;
}

void ComfortControl::onCreate() {
    if (!claimInstance()) return;
    if (!loaded_) load();
}

void ComfortControl::load() {
    settings_ = ComfortSettings::read(SavedData(services()));
    loaded_ = true;
    apply();
}

void ComfortControl::Reload() {
    load();
}

bool ComfortControl::Choose(Comfort c, int step) {
    const ComfortRow& row = comfortRow(c);
    if (step < 0 || step >= row.stepCount) return false;
    settings_.steps[std::size_t(c)] = step;
    if (PrefStore* store = services().store) SavedData::set(*store, row.key, step);
    apply();
    return true;
}

void ComfortControl::apply() {
    // The frame cap is made after the settings (it reads them then), and only scenes with
    // buttons to move have a handed layout.
    if (FrameRateManager* f = FrameRateManager::instance) f->SetFrameCap(settings_.frameRate());
    ui::UiSystem::of(scene()).setTextScale(settings_.textScale());
    if (HandedLayout* h = HandedLayout::instance) h->Apply(settings_);
}

}  // namespace lf
