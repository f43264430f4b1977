// The interface's state for one scene: its canvases and joysticks, the presses in progress
// (one per finger), the focused input field, the open drop-down, the keyboard's focus ring,
// and the buffers of the layout pass. ui::update and ui::drawAll run through it; kept in the
// scene's context. One class, one file per job: ui_layout.cpp, ui_routing.cpp,
// ui_focus.cpp, ui_keys.cpp, ui_draw.cpp.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/input_state.hpp"
#include "platform/scene/handle.hpp"
#include "platform/scene/math.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_element.hpp"
#include "platform/ui/ui_painter.hpp"

namespace lf {
class Camera2D;
class FloatingJoystick;
class GameObject;
class InputState;
class RenderBackend;
class Scene;
}  // namespace lf

namespace lf::ui {

class Canvas;
class Dropdown;
class InputField;
class ScrollView;
class Selectable;

class UiSystem {
public:
    // The scene's interface state, kept in its context (created on first call, destroyed
    // with the scene after its objects).
    static UiSystem& of(Scene& scene);
    // Null when the scene has none yet.
    static UiSystem* find(Scene& scene);

    explicit UiSystem(Scene& scene) : scene_(&scene) {}

    void addCanvas(Canvas& c);
    void removeCanvas(Canvas& c);
    void addJoystick(FloatingJoystick& j);
    void removeJoystick(FloatingJoystick& j);
    std::uint64_t nextCanvasIndex() { return nextCanvas_++; }

    void update(InputState& input, Vec2 windowSize);
    void draw(RenderBackend& backend);

    // Lays out every active canvas for a window of this size (the node list, in draw order).
    void layout(Vec2 windowSize);
    // Lays out only when the last layout may be stale: the interface marked a change, the
    // window size differs, or the scene has counted a change since (Scene::changeCount).
    // update and draw call this, so a frame without presses lays out once.
    void layoutIfStale(Vec2 windowSize);
    // Marks the layout stale (a widget or a caller changed what it shows between frames).
    void markDirty() { dirty_ = true; }
    // Layout passes so far.
    std::uint64_t layoutPasses() const { return pass_; }

    // How much larger than their own size labels draw their text (1: as built). A label
    // grows only as far as its rect has room for and never shrinks below its own size, so
    // no layout changes.
    float textScale() const { return textScale_; }
    void setTextScale(float s) { textScale_ = s > 1.f ? s : 1.f; }

    // Focus: one input field at a time.
    void focus(InputField* f, InputState* input);
    InputField* focused() const;
    void unfocus(InputField& f);
    void openDropdown(Dropdown* d);
    Dropdown* openedDropdown() const;

    // The keyboard's and the gamepad's focus ring. It runs over the widgets of the panel on
    // top: those drawn after the last pointer-blocking backdrop that covers the window (the
    // whole screen when there is none) that a press on them would reach, disabled ones
    // left out, in reading order (rows top to bottom, left to right in a row). Left and
    // Right step to the previous and next (round the ring), Up and Down to the nearest in
    // the row above and below (round from the bottom row to the top); Confirm presses the
    // focused widget as a tap would; Pause and Cancel (Esc, a pad's B) press the panel's
    // button marked Button::cancels. Keys the ring uses reach nothing after it this frame.
    // Where a joystick lies open to presses (a run being played), the keys are the game's
    // and the ring rests. It shows only once a key is pressed, and hides at the next
    // pointer press: touch and mouse players never see it. A panel opening puts the focus
    // on its main action (Selectable::focusFirst) or else its first widget that is not its
    // way out; closing it gives back the focus the panel below had.
    Selectable* keyFocus() const;
    // Whether the ring is drawn: a key was pressed since the last pointer press, and a
    // widget has the focus.
    bool focusShown() const { return keyMode_ && keyFocus(); }
    // How many widgets the ring held as of the last frame that looked at it.
    std::size_t ringSize() const { return ring_.size(); }

    struct Node {
        GameObject* object;
        UiElement* element;  // null for a joystick
        FloatingJoystick* joystick;
        Rect canvas;     // canvas units, object scale applied
        Rect screen;     // window pixels
        float scale;     // pixels per canvas unit (object scale included)
        float rotation;  // screen degrees clockwise
        Vec2 pivot;      // window pixels
        Color tint;
        int clip;  // index in clips_, -1: none
    };
    const std::vector<Node>& nodes() const { return nodes_; }

private:
    // What a press made while a drop-down's list was open is doing.
    enum class ListPress : std::uint8_t {
        None,     // not such a press: an ordinary one on a widget or a joystick
        Missed,   // beside the list (which it closed) or between its options: picks nothing
        Option,   // on an option: picks it when released over the same one
        Dragged,  // moved far enough to scroll the list: picks nothing
    };
    struct Press {
        int id;
        ObjectRef object;
        UiElement* handler;       // valid while object is
        Vec2 start;               // canvas units
        FloatingJoystick* stick;  // a joystick's press
        ListPress list;
        int option;  // the option under a ListPress::Option press
    };
    struct Frame {
        Rect canvas;  // the parent's rect, canvas units
        float scale;  // accumulated object scale
        float rotation;
        Vec2 pivot;  // window pixels: where the parent turns about
        Color tint;
        int clip;
    };
    struct ScrollFrame {
        ScrollView* view;
        GameObject* content;
        GameObject* viewport;
        float contentTop;  // canvas units
        float contentScale;
        float contentOwnHeight;
        float bottom;  // lowest edge seen inside the content
        float viewportHeight;
        bool measuring;
    };

    static bool alive(const ObjectRef& r);
    void layoutObject(GameObject& o, const Frame& parent, bool canvasRoot);
    bool worldFrame(Canvas& c, Frame& out);
    Camera2D* camera();
    void endPress(std::size_t index, InputState& input, bool cancelled, Vec2 screen);
    UiElement* handlerAt(Vec2 screen, GameObject** hit);
    ScrollView* scrollAbove(GameObject& o) const;
    int pushClip(Rect screen, int parent);
    void pointerDown(const PointerEvent& e, InputState& input, Vec2 window);
    void pointerMove(const PointerEvent& e, InputState& input);
    void pointerUp(const PointerEvent& e, InputState& input);
    void routePointers(InputState& input, Vec2 window);
    void updateHover();
    Press* pressOf(int id);
    bool pressAlive(const Press& p) const;
    PointerArgs argsFor(const Press& p, Vec2 screen, InputState& input) const;
    PointerArgs argsFor(UiElement& e, int id, Vec2 screen, InputState& input) const;
    const Node* nodeOf(const UiElement* e) const;
    void updateFocus(InputState& input);
    void sortCanvases();
    // The focus ring (ui_keys.cpp).
    struct RingItem {
        Selectable* widget;
        int node;   // in nodes_
        Rect rect;  // window pixels
        int row;
    };
    struct Remembered {
        ObjectRef panel;  // the panel's backdrop object (empty: the screen under every panel)
        ObjectRef focus;
        Selectable* widget;
    };
    void updateKeys(InputState& input);
    bool collectRing();
    bool reachable(const Node& n);
    int ringIndexOf(const Selectable* s) const;
    void setKeyFocus(Selectable* s);
    void chooseFocus();
    void moveFocus(Key k);
    bool isBackdrop(const Node& n) const;
    bool panelKeeps(Key k) const;
    bool cancelPanel();
    void routeWheel(InputState& input);
    void drawFocus();

    Scene* scene_;
    std::vector<Canvas*> canvases_;
    std::vector<Canvas*> sorted_;
    std::vector<FloatingJoystick*> joysticks_;
    std::vector<Node> nodes_;
    std::vector<Rect> clips_;
    std::vector<Press> presses_;
    std::vector<GameObject*> stack_;
    std::vector<ScrollView*> scrolls_;
    std::vector<ScrollFrame> scrollStack_;
    LayoutParts spareParts_;  // the parts of an object that has no RectTransform
    InputState* input_ = nullptr;
    double focusTime_ = 0.0;
    ObjectRef focusedObject_;
    InputField* focused_ = nullptr;
    ObjectRef dropdownObject_;
    Dropdown* dropdown_ = nullptr;
    ObjectRef hoverObject_;
    Selectable* hover_ = nullptr;
    std::vector<RingItem> ring_;
    std::vector<Remembered> remembered_;
    ObjectRef ringPanel_;  // the backdrop the ring lies on (empty: none)
    ObjectRef keyFocusObject_;
    Selectable* keyFocus_ = nullptr;
    bool keyMode_ = false;
    Vec2 mouse_{-1.f, -1.f};
    ObjectRef cameraObject_;
    Camera2D* camera_ = nullptr;
    Vec2 window_{1920.f, 1080.f};
    float pixels_ = 1.f;
    float textScale_ = 1.f;
    bool dirty_ = true;
    std::uint64_t nextCanvas_ = 1;
    std::uint64_t pass_ = 0;
    std::uint64_t laidOutChanges_ = 0;  // the scene's change count at the last layout
    double clock_ = 0.0;
    UiPainter painter_;
};

}  // namespace lf::ui
