// The shape of an animation state machine, shared by every object made from one template:
// parameters, states with clip lengths and events, transitions with conditions.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lf {

struct AnimParameter {
    enum class Kind { Bool, Trigger };
    std::string name;
    Kind kind = Kind::Bool;
    bool defaultValue = false;
};

// At `time` seconds into the clip the named operation of the object's behaviours is called.
struct AnimEvent {
    float time = 0.f;
    std::string operation;
};

struct AnimState {
    std::string name;
    float length = 1.f;  // clip length in seconds
    bool loop = true;
    float speed = 1.f;
    std::vector<AnimEvent> events;
    int clip = -1;  // what the visual side shows in this state (a frame strip id)
};

struct AnimCondition {
    enum class Kind { IfTrue, IfFalse, Trigger };
    std::string parameter;
    Kind kind = Kind::IfTrue;
};

struct AnimTransition {
    std::string from;  // empty: from any state (not from `to` itself)
    std::string to;
    std::vector<AnimCondition> conditions;
    // When set, the transition waits until the clip has played this fraction (1 = to the end).
    bool hasExitTime = false;
    float exitTime = 1.f;
};

struct AnimatorController {
    std::vector<AnimParameter> parameters;
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
    std::string defaultState;  // empty: the first state

    int stateIndex(std::string_view name) const;
    int parameterIndex(std::string_view name) const;
};

// Short forms for controllers written in code.
inline AnimParameter animBool(std::string name, bool value = false) {
    return {std::move(name), AnimParameter::Kind::Bool, value};
}
inline AnimParameter animTrigger(std::string name) {
    return {std::move(name), AnimParameter::Kind::Trigger, false};
}
inline AnimState animState(std::string name, float length, bool loop) {
    AnimState st;
    st.name = std::move(name);
    st.length = length;
    st.loop = loop;
    return st;
}
// atEnd: the transition waits for the clip to play to its end.
inline AnimTransition animTransition(std::string from, std::string to,
                                     std::vector<AnimCondition> when, bool atEnd = false) {
    AnimTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = std::move(when);
    t.hasExitTime = atEnd;
    return t;
}

}  // namespace lf
