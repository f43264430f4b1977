// The scene's 2D physics world over Box2D. The scene calls step() once per fixed step;
// Rigidbody2D and Collider2D components register themselves with it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/contact_tracker.hpp"
#include "platform/physics/layer_matrix.hpp"

class b2Contact;
class b2World;

namespace lf {

class Collider2D;
class Rigidbody2D;
class Scene;

class PhysicsWorld {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    // The farthest any body moves in one step (velocity and movePosition alike are held to
    // it): under the radius of a tree's trunk (0.22) and the slightest body (0.26) together,
    // so a body is always caught by the discrete contact before it can pass through either;
    // 20 units a second at the game's 50 steps a second, twice the fastest dash.
    static constexpr float kMaxStepTravel = 0.4f;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One Box2D step of dt seconds, bodies copied back to transforms, then the buffered
    // sensor and contact events dispatched to behaviours.
    void step(float dt);

    // The layer collision matrix (layers 0..31), symmetric. A change applies to pairs
    // already touching: an ignored pair stops pushing and reports exit at the next step;
    // re-allowed, it is found again and reports enter. A pair with few colliders on one side
    // is refiltered there; a pair with many on both (the crowd with itself) keeps Box2D's
    // contacts and has them switched off as they are solved, so no fixture is touched.
    void setLayerCollision(int a, int b, bool collide);
    // Above this many colliders on the smaller side a switched-off pair keeps its contacts.
    static constexpr int kRefilterMax = 64;
    // The pairs switched off whose contacts Box2D still keeps (for tests).
    bool switchesContactsOff() const { return softPairs_ > 0; }
    void ignoreLayerCollision(int a, int b, bool ignore = true) {
        setLayerCollision(a, b, !ignore);
    }
    bool layersCollide(int a, int b) const { return matrix_.collides(a, b); }

    std::size_t bodyCount() const { return bodies_.size(); }
    std::size_t colliderCount() const { return colliders_.size(); }
    // Box2D's contacts: fixture pairs whose boxes overlap, touching or not.
    std::size_t contactCount() const;
    // Box2D's world itself, for benchmarks that hold the engine against it.
    const b2World& box2dWorld() const { return *world_; }
    // Touching pairs that someone listens to (the ones that raise events).
    std::size_t trackedPairCount() const { return tracker_.pairCount(); }
    Scene& scene() const { return scene_; }

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    class LayerFilter;
    class SwitchedOff;

    void addBody(Rigidbody2D& b);
    void removeBody(Rigidbody2D& b);
    void addCollider(Collider2D& c);
    void removeCollider(Collider2D& c);
    void moveLayer(int from, int to);
    // Keys of the pairs Box2D still has contacts for, so dropping c needs no scan.
    const std::vector<std::uint64_t>& likelyPairs(const Collider2D& c);
    std::uint32_t nextColliderId() { return ++lastColliderId_; }
    b2World& box2d() { return *world_; }
    ContactTracker& tracker() { return tracker_; }

    Scene& scene_;
    LayerMatrix matrix_;
    // What Box2D's filter lets pair: the matrix, except pairs switched off while both sides
    // were large, which SwitchedOff disables contact by contact instead.
    LayerMatrix paired_;
    int softPairs_ = 0;
    std::unique_ptr<LayerFilter> filter_;
    std::unique_ptr<SwitchedOff> switchedOff_;
    std::unique_ptr<b2World> world_;
    ContactTracker tracker_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;  // the live ones
    std::array<int, LayerMatrix::kLayers> layerCounts_{};
    std::vector<std::uint64_t> likely_;
    std::vector<b2Contact*> touching_;  // step()'s buffer, kept between steps
    std::uint32_t lastColliderId_ = 0;
};

}  // namespace lf
