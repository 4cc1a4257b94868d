#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class World;

// Common face of the colliders: a trigger flag and the kind of world it lives in.
// 2D colliders only ever meet 2D colliders, 3D only 3D.
class Collider : public Component {
public:
    bool is_trigger = false;
    virtual bool is_2d() const = 0;
};

// A 3D box. Its world box follows the object's position, scale and rotation (as the box that
// holds the turned box); the z axis counts, so two boxes apart in depth do not touch.
class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};
    Vec3 center{};
    bool is_2d() const override { return false; }
};

// A 2D box, turned exactly with the object.
class BoxCollider2D : public Collider {
public:
    Vec2 size{1, 1};
    Vec2 offset{};
    bool is_2d() const override { return true; }
};

// A 2D circle; its radius grows with the larger of the object's x and y scales.
class CircleCollider2D : public Collider {
public:
    float radius = 0.5f;
    Vec2 offset{};
    bool is_2d() const override { return true; }
};

// A body the engine moves: gravity pulls it down y and its velocity carries it. A kinematic
// body is left where scripts put it. Turning gravity off keeps the velocity it has.
class Rigidbody : public Component {
public:
    bool use_gravity = true;
    bool is_kinematic = false;
    Vec3 velocity{};
};

class Rigidbody2D : public Component {
public:
    float gravity_scale = 1;
    bool is_kinematic = false;
    Vec2 velocity{};
};

// Moves the bodies and reports trigger contacts, once per frame after the updates.
// Contacts are found in build order, collected, and only then handed out, so a report that
// moves or destroys objects does not change the other reports of the same frame.
class Physics {
public:
    static constexpr float gravity = 9.81f;

    explicit Physics(World& world);
    ~Physics();
    void step(double dt);

    // The object whose collider is nearest under a screen point (through the main camera):
    // smallest world z first, then the highest sprite sorting, then the later-built object.
    // Triggers count. Empty when nothing is there or no camera looks at the world.
    Ref<GameObject> pick(Vec2 screen) const;
    // The same at a world point (x, y; the view looks along z).
    Ref<GameObject> pick_at(Vec2 world_point) const;

    // Whether two colliders' shapes touch now (same kind only; for scripts and tests).
    static bool overlapping(const Collider& a, const Collider& b);

private:
    // A contact's identity: its two colliders' life tokens, the lower address first. The
    // contact holds both tokens, so neither address can be reused while it is listed.
    using ContactKey = std::pair<const LifeToken*, const LifeToken*>;
    struct Contact {
        std::shared_ptr<LifeToken> a_token, b_token;
        Collider* a;
        Collider* b;
        ContactKey key;
    };
    struct Member {
        Component* component;
        std::shared_ptr<LifeToken> token;
    };
    struct Entry;
    struct Report;

    void integrate(float dt);
    void report_triggers();
    static void hand_out(World& world, const Report& report);
    // The colliders and bodies of the world in build order, gathered again only when objects or
    // components were added or removed since the last frame.
    void refresh_members();

    World& world_;
    std::vector<Contact> contacts_;
    std::uint64_t members_version_ = ~std::uint64_t{0};
    std::vector<Member> colliders_;
    std::vector<Member> bodies_;
    // Scratch lists kept between frames so that a frame allocates nothing.
    std::vector<Entry> entries_;
    std::vector<Contact> now_;
    // contacts_ (and now_) by key, with each one's place in its list.
    std::vector<std::pair<ContactKey, std::uint32_t>> index_, now_index_;
    std::vector<char> kept_;           // per contacts_: still touching this frame
    std::vector<std::uint32_t> from_;  // per now_: its place in contacts_, or ~0 for a new contact
    std::vector<Report> reports_;
};

}  // namespace engine
