/*
 * Keeps a ring of ready-made copies for each tag and hands them out in turn. The pool registers
 * itself in awake and fills its queues in start; the spawner picks up that registered pool in its
 * own start and then asks it for one object per update. Which shape it asks for comes from mypool,
 * a separate reference that has to be set.
 */
#include "game/minigames/fruit/object_pool.h"

#include "engine/log.h"
#include "engine/physics.h"

namespace game {

engine::Slot<engine::Ref<objectPooler>> objectPooler::Instace;

void objectPooler::awake() { Instace = ref<objectPooler>(); }

void objectPooler::start() {
    for (const Pool& pool : PoolList) {
        std::deque<engine::Ref<engine::GameObject>> queue;
        // A size of 0 or an empty prefab leaves an empty queue, so the tag is known but yields
        // nothing. A tag listed twice keeps only the later queue.
        for (int i = 0; i < pool.size && pool.prfab; ++i) {
            engine::Ref<engine::GameObject> copy = world().instantiate(pool.prfab);
            if (!copy) continue;
            copy->set_active(false);
            queue.push_back(copy);
        }
        poolDictionary[pool.tag] = std::move(queue);
    }
}

engine::Ref<engine::GameObject> objectPooler::SapwnFromQue(std::string_view tag, engine::Vec3 position,
                                                           engine::Vec3 rotation) {
    auto found = poolDictionary.find(tag);
    if (found == poolDictionary.end()) {
        engine::log_line("dont contain " + std::string(tag) + " this!");
        return {};
    }
    std::deque<engine::Ref<engine::GameObject>>& queue = found->second;
    // A copy destroyed by someone else leaves the pool for good.
    while (!queue.empty() && !queue.front()) queue.pop_front();
    if (queue.empty()) return {};
    engine::Ref<engine::GameObject> object = queue.front();
    queue.pop_front();
    object->set_active(true);
    object->transform().set_position(position);
    object->transform().set_euler(rotation);
    // Going straight to the back, the object is reused even if it is still in play: with three
    // copies, the fourth request moves the first one.
    queue.push_back(object);
    return object;
}

void cub::OnObjectSpawn() {
    auto body = component<engine::Rigidbody>();
    if (!body) return;
    engine::Random& random = world().random();
    // With the default forces the upward speed is 0.5 to 1 and each sideways speed lies between
    // -0.1 and 0.1.
    body->velocity = {random.range(-sideforce, sideforce), random.range(0.5f * upforce, upforce),
                      random.range(-sideforce, sideforce)};
}

void cubeSpawner::start() { objpoller = objectPooler::Instace; }

void cubeSpawner::update() {
    objectPooler* pool = objpoller.try_get();
    if (pool == nullptr) return;
    const char* tag = "cube";
    switch (mypool->_seltedPlayer) {
        case objectPooler::selected_player::player1:
            tag = "cube";
            break;
        case objectPooler::selected_player::player2:
            tag = "Sphere";
            break;
        case objectPooler::selected_player::player3:
            tag = "capsule";
            break;
        case objectPooler::selected_player::player4:
            tag = "tree";
            break;
    }
    pool->SapwnFromQue(tag, transform().position(), {0, 0, 0});
}

}  // namespace game
