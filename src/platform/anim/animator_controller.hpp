// The shape of an animation state machine, shared by every object made from one template:
// parameters, states with clip lengths and events, transitions with conditions.
#pragma once

#include <string>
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

    int stateIndex(const std::string& name) const;
    int parameterIndex(const std::string& name) const;
};

}  // namespace lf
