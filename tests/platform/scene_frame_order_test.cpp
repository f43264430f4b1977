/*
 * Pins down the order in which a scene calls its components. Recorders append their id and the
 * callback's name to one shared log, and each test compares that log with the exact sequence
 * expected. Further tests cover handles to recycled objects and lookup by path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/scene.hpp"

namespace lf {
namespace {

// Shared by all tests in the file, so the fixture empties it before each one.
std::vector<std::string> gLog;

// The id is assigned after addComponent returns, so a Recorder must be made inside build, which
// holds onCreate back until its block ends. Otherwise the entry would read ".create" with no name.
struct Recorder : Behaviour {
    std::string id;
    void onCreate() override { gLog.push_back(id + ".create"); }
    void onFirstFrame() override { gLog.push_back(id + ".first"); }
    void onFrame() override { gLog.push_back(id + ".frame"); }
    void onDestroy() override { gLog.push_back(id + ".destroy"); }
};

struct Spawner : Behaviour {
    bool spawned = false;
    void onFrame() override {
        gLog.push_back("spawner.frame");
        // One child is enough; without this guard each frame would add another and the expected
        // logs would not hold.
        if (spawned) return;
        spawned = true;
        scene().build([&] {
            auto& o = scene().createObject("child");
            o.addComponent<Recorder>().id = "child";
        });
        gLog.push_back("spawner.made");
    }
};

class FrameOrder : public ::testing::Test {
protected:
    void SetUp() override { gLog.clear(); }
    Scene scene{Services{}};
};

TEST_F(FrameOrder, CreateRunsInsideTheCreatingCallAndFirstFrameBeforeFrame) {
    scene.build([&] {
        auto& o = scene.createObject("a");
        o.addComponent<Recorder>().id = "a";
        gLog.push_back("built");
    });
    gLog.push_back("returned");
    scene.frame(0.016f);
    scene.frame(0.016f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"built", "a.create", "returned", "a.first", "a.frame",
                                              "a.frame"}));
}

TEST_F(FrameOrder, ObjectsCreatedDuringTheFramePassStartNextFrame) {
    scene.createObject("s").addComponent<Spawner>();
    scene.frame(0.016f);
    // The child is created at once, in the middle of the frame pass, but gets neither its
    // first-frame nor its frame call until the next frame.
    EXPECT_EQ(gLog, (std::vector<std::string>{"spawner.frame", "child.create", "spawner.made"}));
    gLog.clear();
    scene.frame(0.016f);
    // First-frame calls for all waiting components come before any frame call, so child.first
    // precedes spawner.frame although the spawner is older.
    EXPECT_EQ(gLog, (std::vector<std::string>{"child.first", "spawner.frame", "child.frame"}));
}

TEST_F(FrameOrder, DestructionWaitsForTheEndOfTheFrameAndTakesChildren) {
    GameObject* parent = nullptr;
    scene.build([&] {
        parent = &scene.createObject("p");
        parent->addComponent<Recorder>().id = "p";
        scene.createObject("c", parent).addComponent<Recorder>().id = "c";
    });
    ObjectRef ref = parent->ref();
    scene.frame(0.016f);
    // Drops the create and first-frame entries so that only the destroying frame is compared.
    gLog.clear();
    parent->destroy();
    EXPECT_TRUE(ref);  // still there until the frame ends
    scene.frame(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.objectCount(), 0u);
    // A marked object still gets its frame call, and so does its child. At the end of the frame
    // the child is destroyed before its parent.
    EXPECT_EQ(gLog, (std::vector<std::string>{"p.frame", "c.frame", "c.destroy", "p.destroy"}));
}

TEST_F(FrameOrder, InactiveObjectsGetNoCallbacksUntilActivated) {
    GameObject* parent = &scene.createObject("p");
    parent->setActive(false);
    scene.build([&] { scene.createObject("c", parent).addComponent<Recorder>().id = "c"; });
    scene.frame(0.016f);
    scene.frame(0.016f);
    // An inactive parent does not hold back onCreate, only the first-frame and frame calls. Those
    // start once the parent is active again, with onFirstFrame still coming first.
    EXPECT_EQ(gLog, (std::vector<std::string>{"c.create"}));
    parent->setActive(true);
    scene.frame(0.016f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"c.create", "c.first", "c.frame"}));
}

TEST_F(FrameOrder, RecycledObjectInvalidatesOldHandles) {
    auto& o = scene.createObject("pooled");
    ObjectRef before = o.ref();
    // Recycling keeps the object at the same address but ends its current life: the handle taken
    // before goes stale while a new one resolves to the same object.
    o.recycle();
    EXPECT_FALSE(before);
    EXPECT_EQ(o.ref().get(), &o);
}

TEST_F(FrameOrder, FindsObjectsByPath) {
    auto& hud = scene.createObject("背景板");
    auto& sel = scene.createObject("选择难度", &hud);
    auto& std_ = scene.createObject("标准模式", &sel);
    EXPECT_EQ(scene.find("背景板/选择难度/标准模式"), &std_);
    // A search from a transform leaves out that object's own name, while a scene path begins with
    // the root's name.
    EXPECT_EQ(hud.transform().find("选择难度/标准模式"), &std_.transform());
    EXPECT_EQ(scene.find("背景板/没有"), nullptr);
}

}  // namespace
}  // namespace lf
