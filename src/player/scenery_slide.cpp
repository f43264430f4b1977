#include "player/scenery_slide.hpp"

#include <algorithm>
#include <cmath>

#include "content/values/layers.hpp"
#include "platform/physics/collider2d.hpp"
#include "platform/scene/game_object.hpp"

namespace lf {

namespace {

// How far beyond touching a told contact still counts (the solver leaves bodies a little
// apart or a little inside).
constexpr float kSkin = 0.05f;

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

}  // namespace

void SceneryContacts::touched(const Collider2D& other) {
    if (other.layer() != layers::kSolidScenery || other.isSensor()) return;
    const Transform& t = other.gameObject().transform();
    const Shape2D& s = other.shape();
    const Vec2 scale = t.lossyScale();
    const Vec2 centre = t.position() + Vec2{s.offset.x * scale.x, s.offset.y * scale.y};
    for (int i = 0; i < count_; ++i)
        if (touches_[std::size_t(i)].centre == centre) return;  // told twice in one step
    if (count_ == int(touches_.size())) {  // full of contacts no walk has used: drop the oldest
        std::move(touches_.begin() + 1, touches_.end(), touches_.begin());
        --count_;
    }
    Touch& k = touches_[std::size_t(count_++)];
    k.round = s.kind == Shape2D::Kind::Circle;
    k.centre = centre;
    k.radius = s.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    k.half = {std::fabs(s.size.x * scale.x) * 0.5f, std::fabs(s.size.y * scale.y) * 0.5f};
}

Vec2 SceneryContacts::slide(Vec2 at, float radius, Vec2 wanted, int side) {
    const float speed = wanted.length();
    Vec2 v = wanted;
    for (int i = 0; i < count_ && speed > 1e-5f; ++i) {
        const Touch& k = touches_[std::size_t(i)];
        // The way out: from the trunk's centre, or from the box's point nearest the body.
        Vec2 nearest = k.centre;
        if (!k.round)
            nearest = {std::clamp(at.x, k.centre.x - k.half.x, k.centre.x + k.half.x),
                       std::clamp(at.y, k.centre.y - k.half.y, k.centre.y + k.half.y)};
        Vec2 out = at - nearest;
        const float len = out.length();
        const float gap = len - (k.round ? k.radius : 0.f);
        if (len < 1e-5f || gap > radius + kSkin) continue;  // inside it, or no longer touching
        out = out / len;
        const float into = dot(v, out);
        if (into >= 0.f) continue;  // walking away from it or along it
        v = v - out * into;
        if (!k.round) continue;
        // Round: along the tangent at the walk's full speed, so a push straight at a trunk
        // goes round it.
        Vec2 tangent{-out.y, out.x};  // anticlockwise round the trunk
        float along = dot(v, tangent);
        if (std::fabs(along) < 1e-4f * speed) along = float(side);
        v = tangent * (along >= 0.f ? speed : -speed);
    }
    count_ = 0;
    return v;
}

}  // namespace lf
