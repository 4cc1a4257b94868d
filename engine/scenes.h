#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// Creates one scene's objects into the world.
using SceneBuilder = std::function<void(World&)>;

// A scene loading in the background. Its progress rises over the frames while the scene's
// textures are prepared, and stops at 0.9 until the holder sets `allow_activation`; the scene
// then replaces the current one at the end of that frame and the progress becomes 1.
class AsyncLoad {
public:
    bool allow_activation = false;

    float progress() const { return progress_; }
    bool done() const { return done_; }
    // The scene does not exist, or a newer background load took this one's place: it never finishes.
    bool failed() const { return failed_; }
    const std::string& scene() const { return scene_; }

private:
    friend class Scenes;
    std::string scene_;
    int index_ = -1;
    float prepared_ = 0;  // the preparer's fraction, 0..1
    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

// The scene catalogue: every scene by name and build index (the order in which they were added;
// index 0 is the first scene of the game), and the loading of one in place of the current.
class Scenes {
public:
    explicit Scenes(World& world);

    void add(std::string name, SceneBuilder builder);
    int count() const { return static_cast<int>(scenes_.size()); }
    // The name at a build index, or "" when there is none.
    const std::string& name_at(int index) const;
    // The build index of a scene, or -1.
    int index_of(std::string_view name) const;

    // Asks for the scene to replace the current one at the end of this frame; a later request
    // in the same frame takes the place of an earlier one. An unknown scene logs and traces
    // "error: no scene named NAME" (or "error: no scene at index N"), keeps the current one and
    // returns false.
    bool load(std::string_view name);
    bool load(int index);
    std::shared_ptr<AsyncLoad> load_async(std::string_view name);
    std::shared_ptr<AsyncLoad> load_async(int index);

    // The window backend prepares a scene's textures in steps: called once per frame while a
    // background load prepares, it returns the fraction done, 0..1. Without one, each frame
    // counts a quarter.
    void set_preparer(std::function<float(const std::string& scene)> preparer) { preparer_ = std::move(preparer); }

    // The scene built last ("" and -1 before the first load).
    const std::string& active_name() const { return active_name_; }
    int active_index() const { return active_index_; }
    // A load was asked for this frame and happens at its end.
    bool pending() const { return request_.has_value(); }
    // The scene a background load is preparing now ("" when none is).
    const std::string& loading_name() const;

    // Called by the world each frame before the destroy pass, and right after it.
    void step();
    // Builds the scene asked for during the frame, if any; true when one was built.
    bool end_of_frame();

private:
    struct Entry {
        std::string name;
        SceneBuilder builder;
    };

    void refuse(const std::string& line);
    void request(int index);
    std::shared_ptr<AsyncLoad> start_async(int index, const std::string& refused);
    void build(int index);

    World& world_;
    std::vector<Entry> scenes_;
    std::optional<int> request_;
    std::shared_ptr<AsyncLoad> async_;
    std::function<float(const std::string&)> preparer_;
    std::string active_name_;
    int active_index_ = -1;
};

}  // namespace engine
