#include "engine/scenes.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/log.h"
#include "engine/world.h"

namespace engine {

namespace {
// While activation is held a background load reports at most this much.
constexpr float kHeldProgress = 0.9f;
constexpr float kDefaultPrepareStep = 0.25f;
}  // namespace

Scenes::Scenes(World& world) : world_(world) {}

void Scenes::add(std::string name, SceneBuilder builder) {
    if (index_of(name) >= 0) log_error("scenes: '" + name + "' added twice; loads by name reach the first one");
    scenes_.push_back({std::move(name), std::move(builder)});
}

const std::string& Scenes::name_at(int index) const {
    static const std::string none;
    return index >= 0 && index < count() ? scenes_[index].name : none;
}

int Scenes::index_of(std::string_view name) const {
    for (int i = 0; i < count(); ++i)
        if (scenes_[i].name == name) return i;
    return -1;
}

const std::string& Scenes::loading_name() const {
    static const std::string none;
    return async_ && !async_->done_ && !async_->failed_ ? async_->scene_ : none;
}

// --- requests ---

void Scenes::refuse(const std::string& line) {
    log_error(line);
    world_.trace(line);
}

void Scenes::request(int index) {
    request_ = index;
    world_.trace("load " + scenes_[index].name);
}

bool Scenes::load(std::string_view name) {
    int index = index_of(name);
    if (index < 0) {
        refuse("error: no scene named " + std::string(name));
        return false;
    }
    request(index);
    return true;
}

bool Scenes::load(int index) {
    if (index < 0 || index >= count()) {
        refuse("error: no scene at index " + std::to_string(index));
        return false;
    }
    request(index);
    return true;
}

std::shared_ptr<AsyncLoad> Scenes::start_async(int index, const std::string& refused) {
    auto load = std::make_shared<AsyncLoad>();
    load->index_ = index;
    if (index < 0) {
        // The caller still gets a handle to poll; it simply never finishes, and the current scene stays.
        load->failed_ = true;
        refuse(refused);
        return load;
    }
    load->scene_ = scenes_[index].name;
    if (async_ && !async_->done_) async_->failed_ = true;
    async_ = load;
    world_.trace("load " + load->scene_);
    return load;
}

std::shared_ptr<AsyncLoad> Scenes::load_async(std::string_view name) {
    return start_async(index_of(name), "error: no scene named " + std::string(name));
}

std::shared_ptr<AsyncLoad> Scenes::load_async(int index) {
    bool known = index >= 0 && index < count();
    return start_async(known ? index : -1, "error: no scene at index " + std::to_string(index));
}

// --- frames ---

void Scenes::step() {
    if (!async_ || async_->done_ || async_->failed_ || async_->prepared_ >= 1) return;
    AsyncLoad& load = *async_;
    float fraction = load.prepared_ + kDefaultPrepareStep;
    if (preparer_) {
        try {
            fraction = preparer_(load.scene_);
        } catch (const std::exception& e) {
            // Textures that could not be prepared are loaded when first drawn; the scene still comes.
            log_error("scenes: preparing '" + load.scene_ + "' failed: " + e.what());
            fraction = 1;
        } catch (...) {
            log_error("scenes: preparing '" + load.scene_ + "' failed");
            fraction = 1;
        }
    }
    if (std::isnan(fraction)) fraction = 0;
    load.prepared_ = std::clamp(std::max(fraction, load.prepared_), 0.0f, 1.0f);
    load.progress_ = kHeldProgress * load.prepared_;
}

bool Scenes::end_of_frame() {
    std::shared_ptr<AsyncLoad> activating;
    if (async_ && !async_->done_ && !async_->failed_ && async_->prepared_ >= 1 && async_->allow_activation) {
        // Released activation counts as the frame's last request.
        activating = std::move(async_);
        request_ = activating->index_;
    }
    if (!request_) return false;
    int index = *request_;
    request_.reset();
    build(index);
    if (activating) {
        activating->progress_ = 1;
        activating->done_ = true;
    }
    return true;
}

void Scenes::build(int index) {
    // Copies: a builder may add scenes while it runs.
    std::string name = scenes_[index].name;
    SceneBuilder builder = scenes_[index].builder;

    world_.clear_scene();
    active_name_ = name;
    active_index_ = index;
    bool outer = world_.building();
    world_.begin_build();
    try {
        if (builder) builder(world_);
    } catch (const std::exception& e) {
        // What was built so far stays; the game goes on in a scene that is missing pieces.
        log_error("scene '" + name + "': its builder failed: " + e.what());
    } catch (...) {
        log_error("scene '" + name + "': its builder failed");
    }
    world_.end_build();
    // A builder that threw inside a nested build of its own left it open: close it, so that the
    // scene's objects still get awake and on_enable.
    while (!outer && world_.building()) world_.end_build();
    world_.trace("scene " + name);
}

}  // namespace engine
