// The scene keeps its count of active objects by tag as they change instead of scanning every
// object: the count and the search must always match a scan, whatever happened to the objects.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/scene.hpp"

namespace lf {
namespace {

int scanned(Scene& scene, const char* tag) {
    std::vector<GameObject*> found;
    scene.findAllWithTag(tag, found);
    return int(found.size());
}

TEST(SceneTags, TheActiveCountFollowsTagsActivationPoolsAndDestruction) {
    Scene scene{Services{}};
    GameObject& parent = scene.createObject("parent");
    GameObject& a = scene.createObject("a", &parent);
    GameObject& b = scene.createObject("b");
    GameObject& c = scene.createObject("c", &a);
    // first: the active enemy a search finds, the one in the lowest slot (the earliest made).
    auto check = [&](int enemies, GameObject* first, const char* when) {
        EXPECT_EQ(scene.countActiveWithTag("Enemy"), enemies) << when;
        EXPECT_EQ(scene.findWithTag("Enemy"), first) << when;
        EXPECT_EQ(scanned(scene, "Enemy"), enemies) << when;
        EXPECT_EQ(scene.countActiveWithTag("Untagged"), scanned(scene, "Untagged")) << when;
    };
    check(0, nullptr, "nothing tagged");
    a.setTag("Enemy");
    b.setTag("Enemy");
    c.setTag("Enemy");
    check(3, &a, "tagged");
    parent.setActive(false);
    check(1, &b, "a and c under an inactive parent");
    c.setTag("Player");
    c.setTag("Enemy");
    check(1, &b, "re-tagged while inactive");
    parent.setActive(true);
    check(3, &a, "back");
    b.setActive(false);
    b.setTag("Untagged");
    b.setActive(true);
    check(2, &a, "b left the enemies while pooled");
    a.destroy();
    check(1, &c, "a marked: c still counts until the frame ends");
    scene.frame(0.016f);
    check(0, nullptr, "a gone with its child");
    EXPECT_EQ(scene.countActiveWithTag("never used"), 0);
}

}  // namespace
}  // namespace lf
