/*
 * Maps a horizontal pointer position or an arrow key to a value and paints track, fill and handle
 * from it. A drag becomes a fraction, then a value, which setValue() passes through fit() before
 * telling listeners. dragTo() and draw() must use the same inset, or the handle would drift from
 * the pointer.
 */
#include "platform/ui/slider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/ui_painter.hpp"

namespace lf::ui {

float Slider::fit(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    // std::clamp would hand a NaN back unchanged, since its comparisons are all false.
    if (std::isnan(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::setValue(float v) {
    v = fit(v);
    // Compared after fitting: with whole numbers, a drag from 3.1 to 3.4 stays at 3 and calls no
    // listener.
    if (v == value_) return;
    value_ = v;
    onValueChanged.invoke(v);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = fit(v);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::setNormalizedValue(float t) {
    setValue(minValue + (maxValue - minValue) * t);
}

// The handle's centre travels between the track's ends inset by its radius, so it never
// hangs over the edge.
void Slider::dragTo(const PointerArgs& a) {
    // With a rect 244 wide, radius 22 and scale 1 the span is 200, so a pointer 72 from the left
    // edge gives 0.25.
    float inset = handleRadius * a.scale;
    float span = a.rect.w - 2.f * inset;
    float t = span > 0.f ? (a.screen.x - a.rect.x - inset) / span : 0.f;
    setNormalizedValue(std::clamp(t, 0.f, 1.f));
}

void Slider::pointerDown(const PointerArgs& a) {
    Selectable::pointerDown(a);
    if (pressedBy_ == a.id) dragTo(a);
}

void Slider::pointerMove(const PointerArgs& a) {
    // interactable can turn false during a drag while pressedBy_ stays set, so usable() is asked
    // again.
    if (pressedBy_ == a.id && usable()) dragTo(a);
}

void Slider::draw(UiPainter& p, const DrawArgs& a) {
    float r = handleRadius * a.scale;
    float th = trackThickness * a.scale;
    float cy = a.rect.y + a.rect.h * 0.5f;
    Rect track{a.rect.x + r * 0.5f, cy - th * 0.5f, a.rect.w - r, th};
    p.roundedRect(track, th * 0.5f, mul(trackColor, a.tint));
    float hx = a.rect.x + r + (a.rect.w - 2.f * r) * normalizedValue();
    // At the low end hx is only half a radius past the track's start; the minimum of th keeps the
    // fill's round ends whole.
    Rect filled{track.x, track.y, std::max(th, hx - track.x), th};
    p.roundedGradient(filled, th * 0.5f, mul(Color{240, 200, 112, 255}, mul(fillColor, a.tint)),
                      mul(fillColor, a.tint));
    p.roundedFrame(track, th * 0.5f, std::max(1.f, 1.5f * a.scale),
                   mul(Color{120, 92, 54, 200}, a.tint));
    // Handle: a soft shadow, a gold rim and a paper-coloured face.
    p.circle({hx, cy + 3.f * a.scale}, r, mul(Color{0, 0, 0, 90}, a.tint));
    p.circle({hx, cy}, r, mul(Color{168, 126, 60, 255}, a.tint));
    p.circle({hx, cy}, r * 0.8f, mul(handleColor, a.tint));
    p.circle({hx, cy}, r * 0.28f, mul(Color{190, 146, 74, 255}, a.tint));
}

bool Slider::keyPress(Key k) {
    if (k != Key::Left && k != Key::Right) return false;
    // Claimed even when unusable, so the arrow does not move the focus on.
    if (!usable()) return true;
    float step = wholeNumbers ? 1.f : (maxValue - minValue) / 10.f;
    setValue(value_ + (k == Key::Right ? step : -step));
    return true;
}

}  // namespace lf::ui
