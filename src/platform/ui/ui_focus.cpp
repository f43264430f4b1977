// Focus: the one input field being edited, and the one open drop-down.
#include "platform/input/input_state.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_system.hpp"

namespace lf::ui {

// The stored pointer stays set after the field's object stops being alive; callers see null, while
// updateFocus uses the mismatch to notice that case.
InputField* UiSystem::focused() const {
    return focused_ && alive(focusedObject_) ? focused_ : nullptr;
}

void UiSystem::focus(InputField* f, InputState* input) {
    // The old field is deactivated while focused_ still names it. After the assignment below,
    // unfocus(*old) would return early.
    if (InputField* old = focused(); old && old != f) old->deactivate();
    focused_ = f;
    focusedObject_ = f ? f->gameObject().ref() : ObjectRef{};
    if (input) input_ = input;
    if (!f) return;
    f->setFocused(true);
    focusTime_ = clock_;
    if (input_) {
        RectTransform* rt = f->rectTransform();
        input_->requestTextInput(true, rt ? rt->screenRect() : Rect{});
    }
}

void UiSystem::unfocus(InputField& f) {
    if (focused_ != &f) return;
    focused_ = nullptr;
    focusedObject_ = {};
    if (input_) input_->requestTextInput(false);
}

void UiSystem::updateFocus(InputState& input) {
    // A set pointer with focused() null means the object went away mid-edit. The field itself is
    // touched only if its object can still be reached and is not destroyed.
    if (focused_ && !focused()) {
        // The field was hidden or destroyed while being edited.
        if (GameObject* o = focusedObject_.get(); o && !o->isDestroyed()) focused_->deactivate();
        focused_ = nullptr;
        focusedObject_ = {};
        input.requestTextInput(false);
        return;
    }
    InputField* f = focused();
    if (!f) return;
    if (!input.textTyped().empty()) f->type(input.textTyped());
    // The field is fetched again after each call that edits it: if the call ended the focus, the
    // remaining steps are skipped, and if focus moved, they go to the new field.
    if (!(f = focused())) return;
    if (input.keyPressed(Key::Back)) f->backspace();
    if (!(f = focused())) return;
    f->setComposition(input.composition());
    f->setBlinkTime(clock_ - focusTime_);
    if (input.keyPressed(Key::Confirm)) {
        f->deactivate();
        return;
    }
    // Repeated on each update, so the rect passed on follows a field that moves.
    RectTransform* rt = f->rectTransform();
    input.requestTextInput(true, rt ? rt->screenRect() : Rect{});
}

void UiSystem::openDropdown(Dropdown* d) {
    if (Dropdown* old = openedDropdown(); old && old != d) old->hide();
    dropdown_ = d;
    dropdownObject_ = d ? d->gameObject().ref() : ObjectRef{};
    dirty_ = true;
}

Dropdown* UiSystem::openedDropdown() const {
    // A list that has collapsed counts as closed, even though dropdown_ still points to it.
    return dropdown_ && alive(dropdownObject_) && dropdown_->isExpanded() ? dropdown_ : nullptr;
}

}  // namespace lf::ui
