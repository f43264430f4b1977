/*
 * Runs a state machine whose names are resolved to indices up front. setController builds the
 * route tables, then reset loads the parameter defaults and enters the starting state; from there
 * advance tries transitions, moves the clip time while firing the events it passes, and tries
 * again. Event operations and onStateChanged run in the middle of this and may call play or set
 * parameters, so advance compares state_ with its earlier value before it goes on.
 */
#include "platform/anim/animator.hpp"

#include <cmath>

#include "platform/scene/game_object.hpp"
#include "platform/time/time.hpp"

namespace lf {

namespace {
const std::string kNoState;
}

int AnimatorController::stateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::parameterIndex(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::setController(std::shared_ptr<const AnimatorController> c) {
    controller_ = std::move(c);
    route();
    reset();
}

void Animator::route() {
    routes_.clear();
    needs_.clear();
    sameName_.clear();
    if (!controller_) return;
    const AnimatorController& c = *controller_;
    for (const AnimState& st : c.states) sameName_.push_back(c.stateIndex(st.name));
    auto state = [&c](const std::string& name) {
        const int i = c.stateIndex(name);
        return i < 0 ? kNowhere : i;
    };
    for (const AnimTransition& t : c.transitions) {
        routes_.push_back({t.from.empty() ? kFromAny : state(t.from), state(t.to),
                           std::uint32_t(needs_.size()), std::uint32_t(t.conditions.size())});
        for (const AnimCondition& k : t.conditions) {
            const int p = c.parameterIndex(k.parameter);
            // An unknown parameter makes the condition fail in tryTransitions, even an IfFalse
            // one.
            needs_.push_back({p < 0 ? kNowhere : p, k.kind == AnimCondition::Kind::IfFalse});
        }
    }
    // leaving_ holds the route numbers of all states end to end, and leavingFirst_ marks where
    // each state's stretch starts. For states A and B with transitions A to B (0) and any to A
    // (1), A gets route 0 and B gets route 1: leaving_ is {0, 1} and leavingFirst_ is {0, 1, 2},
    // the last entry closing B's stretch.
    leavingFirst_.clear();
    leaving_.clear();
    for (std::size_t st = 0; st < c.states.size(); ++st) {
        leavingFirst_.push_back(std::uint32_t(leaving_.size()));
        const int cur = sameName_[st];
        for (std::size_t k = 0; k < routes_.size(); ++k) {
            const Route& r = routes_[k];
            if (r.from == kFromAny ? r.to != cur : r.from == cur)
                leaving_.push_back(std::uint32_t(k));
        }
    }
    leavingFirst_.push_back(std::uint32_t(leaving_.size()));
}

void Animator::reset() {
    settled_ = false;
    values_.clear();
    state_ = -1;
    time_ = 0.f;
    if (!controller_ || controller_->states.empty()) return;
    // Filled before enter(), whose events may already read or set parameters.
    for (auto& p : controller_->parameters) values_.push_back(p.defaultValue);
    int first =
        controller_->defaultState.empty() ? 0 : controller_->stateIndex(controller_->defaultState);
    enter(first < 0 ? 0 : first);
}

void Animator::onActiveChanged(bool active) {
    Behaviour::onActiveChanged(active);
    if (active) reset();
}

void Animator::setBool(std::string_view name, bool value) {
    if (!controller_) return;
    int i = controller_->parameterIndex(name);
    if (i >= 0 && values_[i] != value) {
        values_[i] = value;
        settled_ = false;
    }
}

bool Animator::getBool(std::string_view name) const {
    if (!controller_) return false;
    int i = controller_->parameterIndex(name);
    return i >= 0 && values_[i];
}

// A trigger is stored as a plain bool that stays true until a transition using it as a trigger is
// taken or it is reset.
void Animator::setTrigger(std::string_view name) {
    setBool(name, true);
}
void Animator::resetTrigger(std::string_view name) {
    setBool(name, false);
}

void Animator::play(std::string_view state) {
    if (!controller_) return;
    int i = controller_->stateIndex(state);
    if (i >= 0) enter(i);
}

const std::string& Animator::stateName() const {
    return state_ >= 0 ? controller_->states[state_].name : kNoState;
}

float Animator::normalizedTime() const {
    if (state_ < 0) return 0.f;
    float len = controller_->states[state_].length;
    // A clip without length counts as fully played, so an exit time of 1 is met at once.
    return len > 0.f ? time_ / len : 1.f;
}

void Animator::enter(int state) {
    state_ = state;
    time_ = 0.f;
    const AnimState& s = controller_->states[state];
    if (onStateChanged) onStateChanged(s);
    // Events at time 0 fire here, because the steps in advance() leave out their starting point.
    fireEvents(0.f, 0.f, true);
}

void Animator::onFrame() {
    advance(time().deltaTime());
}

void Animator::advance(float dt) {
    if (state_ < 0 || !gameObject().activeInHierarchy()) return;
    // Transitions are looked at before and after the clip moves, so a parameter set this
    // frame takes effect at once and an exit time is met on the frame it is reached.
    tryTransitions();
    if (dt <= 0.f) return;
    const AnimState& s = controller_->states[state_];
    int before = state_;
    float step = dt * speed * s.speed;
    float from = time_;
    float to = from + step;
    if (s.length <= 0.f) {
        time_ = 0.f;
    } else if (s.loop) {
        // Fire the events of every pass the step covers, wrapping at the clip's end.
        while (to > s.length && state_ == before) {
            // With length 1, from 0.9 and a step of 0.3, to is 1.2: events in (0.9, 1] fire, to
            // becomes 0.2, events at exactly 0 fire, then those in (0, 0.2], and time_ ends at
            // 0.2.
            fireEvents(from, s.length, false);
            to -= s.length;
            from = 0.f;
            if (state_ == before) fireEvents(0.f, 0.f, true);
        }
        if (state_ == before) {
            fireEvents(from, to, false);
            time_ = to;
        }
    } else {
        // A clip that does not loop stays at its end; from then on to equals from and its events
        // do not fire again.
        if (to > s.length) to = s.length;
        if (to > from) fireEvents(from, to, false);
        if (state_ == before) time_ = to;
    }
    if (state_ == before) tryTransitions();
}

bool Animator::tryTransitions() {
    if (routes_.size() != controller_->transitions.size() ||
        sameName_.size() != controller_->states.size()) {
        route();  // the controller grew since it was set
        settled_ = false;
    }
    if (settled_ && settledState_ == state_ && settledTime_ == time_) return false;
    const std::size_t at = std::size_t(state_);
    for (std::uint32_t l = leavingFirst_[at]; l < leavingFirst_[at + 1]; ++l) {
        const std::size_t k = leaving_[l];
        const Route& r = routes_[k];
        const AnimTransition& t = controller_->transitions[k];
        // The small margin absorbs float rounding: a clip at 0.9999995 of its length meets an exit
        // time of 1.
        if (t.hasExitTime && normalizedTime() + 1e-6f < t.exitTime) continue;
        bool hold = true;
        for (std::uint32_t n = r.firstNeed; hold && n < r.firstNeed + r.needs; ++n) {
            const Need& need = needs_[n];
            hold = need.parameter >= 0 && values_[std::size_t(need.parameter)] != need.whenFalse;
        }
        if (!hold) continue;
        const int target = r.to;
        if (target < 0) continue;
        // Cleared before enter(), since an event there may set the same trigger anew. Triggers of
        // transitions not taken stay set.
        for (auto& c : t.conditions)
            if (c.kind == AnimCondition::Kind::Trigger) resetTrigger(c.parameter);
        enter(target);
        return true;
    }
    settled_ = true;
    settledState_ = state_;
    settledTime_ = time_;
    return false;
}

void Animator::fireEvents(float from, float to, bool includeFrom) {
    int state = state_;
    const AnimState& s = controller_->states[state];
    for (std::size_t i = 0; i < s.events.size() && state_ == state; ++i) {
        float t = s.events[i].time;
        // Leaving out from keeps neighbouring steps from firing an event twice: one at 0.5 fires
        // in the step 0.4 to 0.5 and not in 0.5 to 0.6.
        bool hit = includeFrom ? (t >= from && t <= to) : (t > from && t <= to);
        if (hit) gameObject().sendMessage(s.events[i].operation);
    }
}

}  // namespace lf
