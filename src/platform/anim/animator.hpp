// Plays an AnimatorController on an object: parameters set by the game, the current state's
// clip time advancing with scaled time, events calling named operations, transitions taken
// when their conditions hold. Reactivating the object starts again from the defaults.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animator_controller.hpp"
#include "platform/scene/behaviour.hpp"

namespace lf {

class Animator : public Behaviour {
public:
    void setController(std::shared_ptr<const AnimatorController> c);
    const AnimatorController* controller() const { return controller_.get(); }

    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    // A parameter's place, to read it by place in a frame's loop (-1 when there is none).
    int parameterAt(std::string_view name) const {
        return controller_ ? controller_->parameterIndex(name) : -1;
    }
    bool getBool(int place) const {
        return place >= 0 && std::size_t(place) < values_.size() && values_[std::size_t(place)];
    }
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);

    // Jumps to a state from its start.
    void play(std::string_view state);
    const std::string& stateName() const;
    bool isInState(std::string_view state) const { return stateName() == state; }
    float stateTime() const { return time_; }
    float normalizedTime() const;
    float speed = 1.f;

    // Told whenever the state changes (the visual side switches its frame strip).
    std::function<void(const AnimState&)> onStateChanged;

    void onFrame() override;
    // Advances by dt seconds (what onFrame does with the frame's scaled delta).
    void advance(float dt);

protected:
    void onActiveChanged(bool active) override;

private:
    void reset();
    void enter(int state);
    bool tryTransitions();
    void fireEvents(float from, float to, bool includeFrom);

    // The controller's transitions with their names looked up once, when it is set (and again
    // should it grow): checked twice a frame by every animator of a crowd, they compare
    // numbers, not names. Pooled objects reset at each reactivation and keep these.
    struct Route {
        int from;  // kFromAny, the first state of that name, or kNowhere
        int to;    // the first state of that name, or kNowhere
        std::uint32_t firstNeed, needs;
    };
    struct Need {
        int parameter;  // kNowhere when the controller has none of that name
        bool whenFalse;
    };
    static constexpr int kFromAny = -1, kNowhere = -2;
    void route();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Route> routes_;
    std::vector<Need> needs_;
    // Per state (by its first of a name): the routes that may leave it, in their order.
    std::vector<std::uint32_t> leavingFirst_, leaving_;
    std::vector<int> sameName_;  // per state: the first state of its name
    std::vector<bool> values_;
    // What the last look at the transitions found nothing at: the same state, clip time and
    // parameters find nothing again.
    bool settled_ = false;
    float settledTime_ = 0.f;
    int settledState_ = -1;
    int state_ = -1;
    float time_ = 0.f;
};

}  // namespace lf
