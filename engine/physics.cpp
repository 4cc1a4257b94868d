/*
 * Moves the bodies, then finds which colliders touch and tells their objects. Each collider is
 * turned into a world-space Shape, and the touch tests read only those shapes. The contacts found
 * are matched by key against contacts_, the list left by the step before: a key only in the new
 * list is an enter, one only in the old list an exit if both sides still take part. Callbacks run
 * last, after the lists are swapped, because they may change the world or step it again. Picking
 * builds its shapes afresh and leaves the step's lists alone.
 */
#include "engine/physics.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/render.h"
#include "engine/world.h"

namespace engine {

namespace {

float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 perp(Vec2 a) { return {-a.y, a.x}; }
// Matrices are stored column by column, so row 1 of column 2 is m[9].
float m_at(const Mat4& m, int row, int col) { return m.m[col * 4 + row]; }

// A collider's shape in the world. 2D boxes are parallelograms (a sheared parent turns a box
// into one); 3D boxes are the world-aligned box around the turned box.
struct Shape {
    enum class Kind { Box3D, Box2D, Circle2D } kind = Kind::Box3D;
    // Stays true for a collider class that shape_of does not know, which then touches nothing.
    bool empty = true;
    Vec3 min{}, max{};   // Box3D
    Vec2 c{}, u{}, v{};  // Box2D: centre and half edges; Circle2D: centre
    float r = 0;         // Circle2D
};

Shape shape_of(const Collider& collider) {
    Shape s;
    Mat4 m = collider.transform().world_matrix();
    if (auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        s.kind = Shape::Kind::Box3D;
        Vec3 c = m.transform_point(box->center);
        float h[3] = {std::fabs(box->size.x) / 2, std::fabs(box->size.y) / 2, std::fabs(box->size.z) / 2};
        float e[3];
        // Each world half extent adds up the absolute shares of the three local axes. A box of
        // size 2 at scale 1, turned 45 degrees about z, has h = 1 and gets e[0] = 0.707 + 0.707 =
        // 1.414.
        for (int row = 0; row < 3; ++row) {
            e[row] = 0;
            for (int col = 0; col < 3; ++col) e[row] += std::fabs(m_at(m, row, col)) * h[col];
        }
        s.min = {c.x - e[0], c.y - e[1], c.z - e[2]};
        s.max = {c.x + e[0], c.y + e[1], c.z + e[2]};
        // A box flat in depth still touches; one with no width or height is nothing (scripts
        // shrink a box to zero to take it out of play).
        s.empty = e[0] <= 0 || e[1] <= 0;
    } else if (auto* box2 = dynamic_cast<const BoxCollider2D*>(&collider)) {
        s.kind = Shape::Kind::Box2D;
        s.c = m.transform_point({box2->offset.x, box2->offset.y, 0}).xy();
        s.u = m.transform_vector({box2->size.x / 2, 0, 0}).xy();
        s.v = m.transform_vector({0, box2->size.y / 2, 0}).xy();
        // The cross product is a quarter of the box's area. box_coords divides by it, so a box
        // squashed to a line has to be marked empty here.
        s.empty = std::fabs(cross(s.u, s.v)) <= 1e-12f;
    } else if (auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
        s.kind = Shape::Kind::Circle2D;
        s.c = m.transform_point({circle->offset.x, circle->offset.y, 0}).xy();
        Vec3 ls = collider.transform().lossy_scale();
        s.r = circle->radius * std::max(std::fabs(ls.x), std::fabs(ls.y));
        s.empty = s.r <= 0;
    }
    return s;
}

// Where p sits in the parallelogram's own axes: inside when both are within [-1, 1].
Vec2 box_coords(const Shape& box, Vec2 p) {
    // Solves d = x * u + y * v by Cramer's rule, so the box must not be empty. With the centre at
    // 0, u = (2, 0), v = (0, 1) and p = (1, 1), det is 2 and the result is (0.5, 1), a point on
    // the edge.
    float det = cross(box.u, box.v);
    Vec2 d = p - box.c;
    return {cross(d, box.v) / det, cross(box.u, d) / det};
}

constexpr float kInside = 1 + 1e-5f;

bool box_contains(const Shape& box, Vec2 p) {
    Vec2 k = box_coords(box, p);
    return std::fabs(k.x) <= kInside && std::fabs(k.y) <= kInside;
}

// Clamping t keeps q on the segment, and a segment of no length counts as the point a. For p = (3,
// 1), a = (0, 0) and b = (2, 0), t is 1.5 clamped to 1, so the distance to (2, 0) is 1.414.
float segment_distance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = dot(ab, ab);
    float t = len2 > 0 ? std::clamp(dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    Vec2 q = a + ab * t;
    Vec2 d = p - q;
    return std::sqrt(dot(d, d));
}

bool boxes_touch(const Shape& a, const Shape& b) {
    // Separating axes: the edge normals of both parallelograms.
    const Vec2 axes[4] = {perp(a.u), perp(a.v), perp(b.u), perp(b.v)};
    for (Vec2 n : axes) {
        // Each box projects onto n as an interval with centre ca and half width ea, and a gap on
        // one axis proves them apart. n needs no unit length, as both sides of the test scale with
        // it. Centres 0 and 3 with half widths 1 and 1 give 3 > 2: no contact.
        float ca = dot(a.c, n), ea = std::fabs(dot(a.u, n)) + std::fabs(dot(a.v, n));
        float cb = dot(b.c, n), eb = std::fabs(dot(b.u, n)) + std::fabs(dot(b.v, n));
        if (std::fabs(ca - cb) > (ea + eb) * kInside) return false;
    }
    return true;
}

bool circle_touches_box(const Shape& circle, const Shape& box) {
    // A small circle deep inside a large box is far from all its edges, so the edge distances
    // alone would miss it.
    if (box_contains(box, circle.c)) return true;
    // The corners go round the outline, so neighbours in the list share an edge; another order
    // would measure to the diagonals.
    Vec2 corners[4] = {box.c + box.u + box.v, box.c - box.u + box.v, box.c - box.u - box.v, box.c + box.u - box.v};
    for (int i = 0; i < 4; ++i)
        if (segment_distance(circle.c, corners[i], corners[(i + 1) % 4]) <= circle.r) return true;
    return false;
}

bool shapes_touch(const Shape& a, const Shape& b) {
    if (a.empty || b.empty) return false;
    using K = Shape::Kind;
    if (a.kind == K::Box3D || b.kind == K::Box3D) {
        if (a.kind != b.kind) return false;
        return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
               a.min.z <= b.max.z && b.min.z <= a.max.z;
    }
    if (a.kind == K::Circle2D && b.kind == K::Circle2D) {
        Vec2 d = a.c - b.c;
        return std::sqrt(dot(d, d)) <= a.r + b.r;
    }
    if (a.kind == K::Circle2D) return circle_touches_box(a, b);
    if (b.kind == K::Circle2D) return circle_touches_box(b, a);
    return boxes_touch(a, b);
}

bool shape_contains(const Shape& s, Vec2 p) {
    if (s.empty) return false;
    switch (s.kind) {
        case Shape::Kind::Box3D:
            return p.x >= s.min.x && p.x <= s.max.x && p.y >= s.min.y && p.y <= s.max.y;
        case Shape::Kind::Box2D:
            return box_contains(s, p);
        case Shape::Kind::Circle2D: {
            Vec2 d = p - s.c;
            return std::sqrt(dot(d, d)) <= s.r;
        }
    }
    return false;
}

bool takes_part(const Collider& c) { return c.is_active_and_enabled() && !c.game_object().destroyed(); }

// "Default_2" draws above "Default"; any other layer sorts with "Default".
int layer_rank(std::string_view layer) { return layer == "Default_2" ? 1 : 0; }

}  // namespace

// A collider's state as taken at the start of report_triggers, so its shape is worked out once per
// run and not once per pair.
struct Physics::Entry {
    Collider* collider;
    const GameObject* object;
    bool is_2d;
    bool is_trigger;
    Shape shape;
};

// One side's news of a contact; each contact yields two, with self and other exchanged. The raw
// pointers may be followed only while their tokens are alive.
struct Physics::Report {
    GameObject* self;
    std::shared_ptr<LifeToken> self_token;
    GameObject* other;
    std::shared_ptr<LifeToken> other_token;
    bool enter;
    bool is_2d;
};

void Physics::hand_out(World& world, const Report& r) {
    // An earlier report from the same list may have destroyed either object, so the tokens are
    // checked before the pointers are used.
    if (!r.self_token->alive || !r.other_token->alive) return;
    GameObject& self = *r.self;
    GameObject& other = *r.other;
    std::string_view what = r.is_2d ? (r.enter ? "on_trigger_enter_2d" : "on_trigger_exit_2d")
                                    : (r.enter ? "on_trigger_enter" : "on_trigger_exit");
    // Components added by a report wait for the next contact.
    std::size_t count = self.all_components().size();
    // Goes by index and reads the size anew each round, because a callback may add or remove
    // components, which would invalidate iterators.
    for (std::size_t i = 0; i < count && i < self.all_components().size(); ++i) {
        if (self.destroyed() || !self.active_in_hierarchy()) return;
        Component& c = *self.all_components()[i];
        if (c.destroyed() || !c.enabled()) continue;
        world.guard(&self, what, [&] {
            if (r.is_2d)
                r.enter ? c.on_trigger_enter_2d(other) : c.on_trigger_exit_2d(other);
            else
                r.enter ? c.on_trigger_enter(other) : c.on_trigger_exit(other);
        });
    }
}

Physics::Physics(World& world) : world_(world) {}
Physics::~Physics() = default;

bool Physics::overlapping(const Collider& a, const Collider& b) {
    if (a.is_2d() != b.is_2d()) return false;
    return shapes_touch(shape_of(a), shape_of(b));
}

// Bodies move first, so contacts are judged at this step's positions. A dt of zero moves nothing
// but still reports contacts.
void Physics::step(double dt) {
    integrate(static_cast<float>(dt));
    report_triggers();
}

void Physics::refresh_members() {
    if (members_version_ == world_.structure_version()) return;
    members_version_ = world_.structure_version();
    // The lists own no components: integrate and report_triggers check each token before they
    // follow the pointer.
    colliders_.clear();
    bodies_.clear();
    for (auto& owned : world_.objects())
        for (auto& c : owned->all_components()) {
            if (dynamic_cast<Collider*>(c.get()))
                colliders_.push_back({c.get(), c->token()});
            else if (dynamic_cast<Rigidbody*>(c.get()) || dynamic_cast<Rigidbody2D*>(c.get()))
                bodies_.push_back({c.get(), c->token()});
        }
}

void Physics::integrate(float dt) {
    if (dt <= 0) return;
    refresh_members();
    for (const Member& m : bodies_) {
        if (!m.token->alive) continue;
        Component* c = m.component;
        GameObject& o = c->game_object();
        if (o.destroyed() || !o.active_in_hierarchy() || c->destroyed() || !c->enabled()) continue;
        if (auto* body = dynamic_cast<Rigidbody*>(c); body && !body->is_kinematic) {
            // Velocity changes before the position, so gravity already counts in this step's move:
            // from rest with dt = 0.1, velocity.y becomes -0.981 and the move is -0.0981.
            if (body->use_gravity) body->velocity.y -= gravity * dt;
            o.transform().translate(body->velocity * dt);
        } else if (auto* body2 = dynamic_cast<Rigidbody2D*>(c); body2 && !body2->is_kinematic) {
            body2->velocity.y -= gravity * body2->gravity_scale * dt;
            Vec2 step = body2->velocity * dt;
            o.transform().translate({step.x, step.y, 0});
        }
    }
}

void Physics::report_triggers() {
    refresh_members();
    entries_.clear();
    for (const Member& m : colliders_) {
        if (!m.token->alive) continue;
        auto* collider = static_cast<Collider*>(m.component);
        const GameObject& o = collider->game_object();
        if (o.destroyed() || !o.active_in_hierarchy() || !takes_part(*collider)) continue;
        entries_.push_back({collider, &o, collider->is_2d(), collider->is_trigger, shape_of(*collider)});
    }

    now_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& ea = entries_[i];
        if (ea.shape.empty) continue;
        const LifeToken* ta = ea.collider->token().get();
        for (std::size_t j = i + 1; j < entries_.size(); ++j) {
            const Entry& eb = entries_[j];
            // A pair needs at least one trigger; two solid colliders meet without a report.
            if (ea.is_2d != eb.is_2d || (!ea.is_trigger && !eb.is_trigger)) continue;
            if (ea.object == eb.object) continue;
            if (!shapes_touch(ea.shape, eb.shape)) continue;
            // Contacts are the same when they join the same two colliders, in either order.
            const LifeToken* tb = eb.collider->token().get();
            // std::less gives unrelated pointers a consistent order, which plain < does not
            // promise. A pair met as (A, B) in one step and (B, A) in the next gets the same key.
            ContactKey key = std::less<const LifeToken*>{}(ta, tb) ? ContactKey{ta, tb} : ContactKey{tb, ta};
            // The tokens stay null here and are filled in below, moved from the old contact or
            // fetched for a new one.
            now_.push_back({nullptr, nullptr, ea.collider, eb.collider, key});
        }
    }

    now_index_.clear();
    // Only the index is sorted; now_ keeps its build order, which the enter reports follow.
    for (std::size_t k = 0; k < now_.size(); ++k) now_index_.emplace_back(now_[k].key, static_cast<std::uint32_t>(k));
    std::sort(now_index_.begin(), now_index_.end());
    constexpr std::uint32_t kNew = ~std::uint32_t{0};
    auto place_in = [](const std::vector<std::pair<ContactKey, std::uint32_t>>& index, const ContactKey& key) {
        // 0 is the smallest possible second value, so the search lands on the key's entry whatever
        // place it carries.
        auto it = std::lower_bound(index.begin(), index.end(), std::pair<ContactKey, std::uint32_t>{key, 0});
        return it != index.end() && it->first == key ? it->second : kNew;
    };
    kept_.assign(contacts_.size(), 0);
    from_.clear();
    // If contacts_ holds keys K1 and K2 and now_ holds K2 and K3, from_ becomes {1, kNew} and
    // kept_ {0, 1}: K1 ended, K2 goes on and K3 is new.
    for (const Contact& c : now_) {
        std::uint32_t at = place_in(index_, c.key);
        if (at != kNew) kept_[at] = 1;
        from_.push_back(at);
    }

    auto report = [](std::vector<Report>& out, const Contact& c, bool enter) {
        GameObject& a = c.a->game_object();
        GameObject& b = c.b->game_object();
        bool is_2d = c.a->is_2d();
        out.push_back({&a, a.token(), &b, b.token(), enter, is_2d});
        out.push_back({&b, b.token(), &a, a.token(), enter, is_2d});
    };

    reports_.clear();
    // Contacts that ended, in the order they began. A side that was switched off, hidden or
    // destroyed is simply forgotten: it hears nothing, and coming back while touching is a new enter.
    for (std::size_t k = 0; k < contacts_.size(); ++k) {
        const Contact& old = contacts_[k];
        if (kept_[k]) continue;
        if (!old.a_token->alive || !old.b_token->alive || !takes_part(*old.a) || !takes_part(*old.b)) continue;
        report(reports_, old, false);
    }
    for (std::size_t k = 0; k < now_.size(); ++k) {
        Contact& c = now_[k];
        if (from_[k] != kNew) {
            // Still touching: the contact keeps the tokens it holds.
            Contact& was = contacts_[from_[k]];
            // Build order decides which collider is a, so a kept contact may now list the two the
            // other way round; the tokens are then crossed over to stay with their colliders.
            bool same_way = was.a == c.a;
            c.a_token = std::move(same_way ? was.a_token : was.b_token);
            c.b_token = std::move(same_way ? was.b_token : was.a_token);
            continue;
        }
        c.a_token = c.a->token();
        c.b_token = c.b->token();
        report(reports_, c, true);
    }
    // The new state is in place before the first callback, so a nested run compares against it and
    // does not report these enters again. Clearing now_ lets go of the old list's remaining
    // tokens.
    contacts_.swap(now_);
    index_.swap(now_index_);
    now_.clear();

    // A report's callback may run physics again (a test can step the world from one): hand out
    // from a list of our own, which a nested run cannot touch.
    std::vector<Report> reports;
    reports.swap(reports_);
    for (const Report& r : reports) hand_out(world_, r);
    reports.clear();
    // Hands the emptied buffer back for the next step, unless reports_ already has one at least as
    // large from a nested run.
    if (reports_.capacity() < reports.capacity()) reports_.swap(reports);
}

Ref<GameObject> Physics::pick(Vec2 screen) const {
    Camera* camera = world_.main_camera();
    if (!camera) return {};
    return pick_at(camera->screen_to_world(screen, 0).xy());
}

Ref<GameObject> Physics::pick_at(Vec2 p) const {
    GameObject* best = nullptr;
    float best_z = 0;
    int best_layer = 0, best_order = 0;
    for (auto& owned : world_.objects()) {
        GameObject& o = *owned;
        if (o.destroyed() || !o.active_in_hierarchy()) continue;
        bool hit = false;
        for (auto& c : o.all_components())
            if (auto* collider = dynamic_cast<Collider*>(c.get());
                collider && takes_part(*collider) && shape_contains(shape_of(*collider), p)) {
                hit = true;
                break;
            }
        if (!hit) continue;
        float z = o.transform().position().z;
        int layer = 0, order = 0;
        if (auto sprite = o.component<SpriteRenderer>()) {
            layer = layer_rank(sprite->sorting_layer);
            order = sprite->order;
        }
        // Objects are visited in build order, so on a full tie the later one wins.
        constexpr float kSameDepth = 1e-4f;
        // Depth decides first, and sorting only within kSameDepth. Against a best at z = 1, an
        // object at 1.00005 with the same layer and a higher order wins, while one at 1.01 loses
        // whatever its order.
        bool better = !best || z < best_z - kSameDepth ||
                      (std::fabs(z - best_z) <= kSameDepth &&
                       (layer > best_layer || (layer == best_layer && order >= best_order)));
        if (better) {
            best = &o;
            best_z = z;
            best_layer = layer;
            best_order = order;
        }
    }
    return best ? best->ref() : Ref<GameObject>();
}

}  // namespace engine
