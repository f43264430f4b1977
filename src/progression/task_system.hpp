// The run's daily task tracker: watches the run for the day's task, carries progress between
// runs in task00..task09, and marks the task done (with its pop-up) the moment the goal is
// reached. Tracks only a task drawn for today; the hub draws the day's task.
#pragma once

#include "platform/scene/behaviour.hpp"

namespace lf {

class GameObject;

class TaskSystem : public Behaviour {
public:
    int taskNum = 0;
    bool isTask = true;
    GameObject* TaskTips = nullptr;

    void onFirstFrame() override;
    void onFrame() override;

    void Tasking(int num);
    void TaskEnd();

private:
    bool deathMenuShown() const;
};

}  // namespace lf
