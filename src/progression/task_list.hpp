// The daily task catalogue (position = task number) and the ten tasks' goals and rewards.
#pragma once

#include <string>
#include <vector>

namespace lf {

struct TaskData {
    int id = 0;
    std::string content;
};

struct TaskList {
    std::vector<TaskData> Datalist;
};

// What task n counts, how much of it completes the task and what claiming pays.
struct TaskRule {
    enum class Counts { Runs, Kills, WitchKills, GhostKills, StoneKills, BrideKills, Minutes };
    Counts counts;
    int goal;
    int copper;
    int ingots;
};

constexpr int kTaskCount = 10;
constexpr TaskRule kTaskRules[kTaskCount] = {
    {TaskRule::Counts::Runs, 1, 5000, 0},         {TaskRule::Counts::Runs, 3, 20000, 0},
    {TaskRule::Counts::Kills, 100, 5000, 0},      {TaskRule::Counts::Kills, 500, 10000, 0},
    {TaskRule::Counts::Kills, 1000, 20000, 0},    {TaskRule::Counts::WitchKills, 30, 10000, 0},
    {TaskRule::Counts::GhostKills, 30, 10000, 0}, {TaskRule::Counts::StoneKills, 30, 20000, 0},
    {TaskRule::Counts::BrideKills, 1, 0, 2},      {TaskRule::Counts::Minutes, 20, 0, 5},
};

// "task00".."task09": progress carried between runs.
std::string taskProgressKey(int task);

}  // namespace lf
