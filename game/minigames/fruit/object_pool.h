#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "engine/slot.h"
#include "engine/world.h"

namespace game {

// A small general object pool: a fixed set of copies per tag, handed out oldest first and
// recycled, never grown. The fruit game itself makes fresh copies and does not use it.
class objectPooler : public engine::Component {
public:
    enum class selected_player { player1 = 0, player2 = 1, player3 = 2, player4 = 3 };
    struct Pool {
        std::string tag;
        engine::Prefab prfab;
        int size = 0;
    };

    static engine::Slot<engine::Ref<objectPooler>> Instace;

    selected_player _seltedPlayer = selected_player::player1;
    std::vector<Pool> PoolList;
    std::map<std::string, std::deque<engine::Ref<engine::GameObject>>, std::less<>> poolDictionary;

    void awake() override;
    void start() override;

    // The oldest object of the tag's queue, shown at the position and rotation (and put back at
    // the end of the queue); empty, with a log line, for a tag the pool does not hold.
    engine::Ref<engine::GameObject> SapwnFromQue(std::string_view tag, engine::Vec3 position, engine::Vec3 rotation);
};

// Something the pool can hand out that wants to know when it is.
class Ipooled {
public:
    virtual ~Ipooled() = default;
    virtual void OnObjectSpawn() = 0;
};

// A pooled cube that jumps up with a little sideways push when spawned.
class cub : public engine::Component, public Ipooled {
public:
    float upforce = 1;
    float sideforce = 0.1f;
    void OnObjectSpawn() override;
};

// Spawns from the pool at its own place every step: the shape of the pool's selected player.
class cubeSpawner : public engine::Component {
public:
    engine::Ref<objectPooler> objpoller;
    engine::Ref<objectPooler> mypool;

    void fields(engine::FieldList& f) const override { f.add("mypool", mypool); }
    void start() override;
    void update() override;
};

}  // namespace game
