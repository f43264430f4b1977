// How device input reaches the InputState: keys shared by several physical keys, buttons
// standing for several keys, the stick's dead zone and direction, pointers for the mouse and
// fingers, letting go on focus loss.
#include "platform/app/input_router.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/app/renderer_choice.hpp"

namespace lf {
namespace {

// Each test sends raw device events into an InputRouter and reads the result from the InputState
// it was built on. Keys and pad buttons enter as sources, made by keyboardSource or padSource, so
// the router can tell which physical control holds which key. Presses and pointer events last one
// frame, until endFrame(), while held keys and the stick carry on across frames. The last test is
// separate and checks how a renderer is picked from a setting and a driver name.
constexpr int kScancodeJ = 13, kScancodeSpace = 44;

// Keeps the events' order and any repeated ids, so a test can compare the whole sequence, such as
// 1, 2, 1 when an id is used again.
std::vector<int> ids(const InputState& in, PointerEvent::Kind kind) {
    std::vector<int> out;
    for (const auto& e : in.pointerEvents())
        if (e.kind == kind) out.push_back(e.id);
    return out;
}

TEST(InputRouter, AKeyStaysHeldWhileAnyOfItsKeysOrButtonsIsDown) {
    InputState in;
    InputRouter r(in);
    auto j = InputRouter::keyboardSource(kScancodeJ);
    auto space = InputRouter::keyboardSource(kScancodeSpace);
    auto padA = InputRouter::padSource(0, 0);
    r.keyDown(j, Key::Attack);
    EXPECT_TRUE(in.keyPressed(Key::Attack));
    // Ends the first press. Without this the check after the next two keyDown calls would still
    // see it and could not show that they add none.
    in.endFrame();
    r.keyDown(space, Key::Attack);
    r.keyDown(padA, Key::Attack);
    EXPECT_FALSE(in.keyPressed(Key::Attack));  // already held: no second press
    r.keyUp(j);
    r.keyUp(space);
    EXPECT_TRUE(in.keyHeld(Key::Attack));
    r.keyUp(padA);
    EXPECT_FALSE(in.keyHeld(Key::Attack));
    r.keyUp(padA);  // a release never seen down changes nothing
    EXPECT_FALSE(in.keyHeld(Key::Attack));
}

TEST(InputRouter, OneButtonCanStandForSeveralKeys) {
    InputState in;
    InputRouter r(in);
    auto padA = InputRouter::padSource(0, 0);
    auto enter = InputRouter::keyboardSource(40);
    r.keysDown(padA, keyBit(Key::Attack) | keyBit(Key::Confirm));
    EXPECT_TRUE(in.keyPressed(Key::Attack));
    EXPECT_TRUE(in.keyPressed(Key::Confirm));
    EXPECT_FALSE(in.keyHeld(Key::Skill));
    in.endFrame();
    r.keyDown(enter, Key::Confirm);
    // keyUp names only the source, so the router has to remember both keys this button held.
    // Attack has no other holder and drops, while Confirm stays with Return.
    r.keyUp(padA);
    EXPECT_FALSE(in.keyHeld(Key::Attack));
    EXPECT_TRUE(in.keyHeld(Key::Confirm)) << "Return still holds it";
    r.keyUp(enter);
    EXPECT_FALSE(in.keyHeld(Key::Confirm));

    // Losing the pad or the focus lets go of every key its buttons held.
    r.keysDown(padA, keyBit(Key::Attack) | keyBit(Key::Confirm));
    // The argument is the pad number, the first argument of padSource, so every button of pad 0 is
    // let go without a keyUp for each.
    r.padRemoved(0);
    EXPECT_FALSE(in.keyHeld(Key::Attack) || in.keyHeld(Key::Confirm));
    r.keysDown(padA, keyBit(Key::Skill) | keyBit(Key::Cancel));
    r.releaseAll();
    EXPECT_FALSE(in.keyHeld(Key::Skill) || in.keyHeld(Key::Cancel));
}

TEST(InputRouter, HeldBackspaceRepeatsOnlyWhileTextIsEntered) {
    InputState in;
    InputRouter r(in);
    auto bs = InputRouter::keyboardSource(42);
    r.keyDown(bs, Key::Back);
    in.endFrame();
    r.keyDown(bs, Key::Back, /*repeat=*/true);
    EXPECT_FALSE(in.keyPressed(Key::Back));
    in.requestTextInput(true);
    // No endFrame() comes between the refused repeat and this one, so the press seen next can only
    // come from text entry having been turned on.
    r.keyDown(bs, Key::Back, true);
    EXPECT_TRUE(in.keyPressed(Key::Back));
    EXPECT_TRUE(in.keyHeld(Key::Back));
    // Repeats of other keys never press again (an attack key held down is not a volley).
    auto j = InputRouter::keyboardSource(kScancodeJ);
    // Text entry is still on here, so the refusal below depends on the key and not on the mode.
    r.keyDown(j, Key::Attack);
    in.endFrame();
    r.keyDown(j, Key::Attack, true);
    EXPECT_FALSE(in.keyPressed(Key::Attack));
}

TEST(InputRouter, StickHasADeadZoneAndUpIsPositive) {
    struct Case {
        float x, yDown;
        Vec2 expect;
    };
    // The -0.6 row fits a dead zone of 0.2 with the rest stretched to full range: (0.6 - 0.2) / (1
    // - 0.2) = 0.5. The drift row has length about 0.18, inside that zone. In the corner row the
    // length 1.41 is cut to 1, which leaves 1 / 1.41 = 0.707 on each axis, with y turned over.
    const Case cases[] = {
        {0.f, 0.f, {0.f, 0.f}},
        {0.15f, -0.1f, {0.f, 0.f}},  // rest and drift
        {1.f, 0.f, {1.f, 0.f}},
        {0.f, -1.f, {0.f, 1.f}},                  // pads report up as -y
        {-0.6f, 0.f, {-0.5f, 0.f}},               // rescaled past the dead zone
        {1.f, 1.f, {0.70710677f, -0.70710677f}},  // corners reach 1, not 1.41
        {3.f, 0.f, {1.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.yDown);
        Vec2 v = InputRouter::shapeStick(c.x, c.yDown);
        EXPECT_NEAR(v.x, c.expect.x, 1e-5f);
        EXPECT_NEAR(v.y, c.expect.y, 1e-5f);
    }
}

TEST(InputRouter, TheStrongestPadSteersAndARemovedPadLetsGo) {
    InputState in;
    InputRouter r(in);
    // 0.1 lies inside the dead zone, so this pad adds nothing, and once pad 2 is gone the
    // horizontal falls to 0 and not to 0.1.
    r.padStick(1, 0.1f, 0.f);  // resting pad
    r.padStick(2, -1.f, 0.f);
    EXPECT_FLOAT_EQ(in.horizontal(), -1.f);
    r.keyDown(InputRouter::padSource(2, 0), Key::Attack);
    r.keyDown(InputRouter::padSource(1, 1), Key::Skill);
    // Clears pad 2's stick and its Attack together. Skill is held by a button of pad 1 and has to
    // survive.
    r.padRemoved(2);
    EXPECT_FLOAT_EQ(in.horizontal(), 0.f);
    EXPECT_FALSE(in.keyHeld(Key::Attack));
    EXPECT_TRUE(in.keyHeld(Key::Skill));
}

TEST(InputRouter, MouseIsPointerZeroAndMovesOnlyWhilePressed) {
    InputState in;
    InputRouter r(in);
    // With no button down, neither a move nor a release may leave an event, otherwise the count of
    // three below would be off.
    r.mouseMove({5.f, 5.f});
    r.mouseUp({5.f, 5.f});
    EXPECT_TRUE(in.pointerEvents().empty());
    r.mouseDown({10.f, 20.f});
    r.mouseMove({12.f, 22.f});
    r.mouseUp({14.f, 24.f});
    // Asserted, not just expected, because the lines below index events 1 and 2.
    ASSERT_EQ(in.pointerEvents().size(), 3u);
    EXPECT_EQ(in.pointerEvents()[1].kind, PointerEvent::Kind::Move);
    EXPECT_EQ(in.pointerEvents()[2].position, (Vec2{14.f, 24.f}));
    for (const auto& e : in.pointerEvents()) EXPECT_EQ(e.id, 0);
}

TEST(InputRouter, FingersGetSmallIdsWhateverTheSystemCallsThem) {
    InputState in;
    InputRouter r(in);
    // The system's ids can be wider than 32 bits or negative, so they have to be kept as 64-bit
    // values and mapped, not cut down to an int.
    const std::int64_t a = 0x7FFF12345678, b = 0x7FFF12345000, c = -3;
    r.fingerDown(a, {1.f, 1.f});
    r.fingerDown(b, {2.f, 2.f});
    r.fingerMove(a, {3.f, 3.f});
    r.fingerUp(a, {3.f, 3.f});
    r.fingerDown(c, {4.f, 4.f});      // takes the id a left free
    r.fingerMove(12345, {9.f, 9.f});  // a finger never seen down is ignored
    // Finger ids start at 1 because 0 is the mouse. Fingers a and b get 1 and 2, a's release frees
    // 1, and c takes it.
    EXPECT_EQ(ids(in, PointerEvent::Kind::Down), (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(ids(in, PointerEvent::Kind::Move), (std::vector<int>{1}));
    EXPECT_EQ(ids(in, PointerEvent::Kind::Up), (std::vector<int>{1}));
}

TEST(InputRouter, LosingFocusLetsGoOfEverything) {
    InputState in;
    InputRouter r(in);
    r.keyDown(InputRouter::keyboardSource(26), Key::Up);
    r.padStick(0, 1.f, 0.f);
    r.mouseDown({1.f, 1.f});
    r.fingerDown(7, {2.f, 2.f});
    // Drops the two Down events, so that the events counted at the end are just those releaseAll()
    // makes.
    in.endFrame();
    r.releaseAll();
    EXPECT_FALSE(in.keyHeld(Key::Up));
    EXPECT_FLOAT_EQ(in.horizontal(), 0.f);
    EXPECT_FLOAT_EQ(in.vertical(), 0.f);
    // One Up for each pointer still down: the mouse as 0 first, then finger 7 under its small id
    // 1.
    EXPECT_EQ(ids(in, PointerEvent::Kind::Up), (std::vector<int>{0, 1}));
    // Releases arriving after focus came back are no surprise.
    r.keyUp(InputRouter::keyboardSource(26));
    r.mouseUp({1.f, 1.f});
    // Still the two from releaseAll(): the late mouse release found nothing pressed and added no
    // third.
    EXPECT_EQ(in.pointerEvents().size(), 2u);
}

TEST(RendererChoice, SettingAndCpuRasterizers) {
    EXPECT_EQ(rendererKindFromSetting("software"), RendererKind::Software);
    EXPECT_EQ(rendererKindFromSetting("accelerated"), RendererKind::Accelerated);
    // The setting is matched exactly, case included. Anything unknown, the empty text too, gives
    // no choice instead of a default, which leaves the fallback to the caller.
    EXPECT_EQ(rendererKindFromSetting("Software"), std::nullopt);
    EXPECT_EQ(rendererKindFromSetting(""), std::nullopt);
    EXPECT_TRUE(isCpuRasterizer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(isCpuRasterizer("Mesa X11 softpipe"));
    EXPECT_TRUE(isCpuRasterizer("Google SwiftShader"));
    // The word Mesa decides nothing, since it also appears in a softpipe name above. An empty name
    // counts as no CPU rasterizer.
    EXPECT_FALSE(isCpuRasterizer("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(isCpuRasterizer("NVIDIA GeForce RTX 3060/PCIe/SSE2"));
    EXPECT_FALSE(isCpuRasterizer(""));
}

}  // namespace
}  // namespace lf
