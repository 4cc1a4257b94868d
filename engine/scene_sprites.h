#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;
class GameObject;

// Which sprites each scene draws, known before the scene is first loaded, so that a window can
// prepare a scene's textures while a loading screen runs and give back the ones the scene
// after it does not use. A few sprites stay across every scene change on purpose (the coin
// counter, the hint hand, the home button): the kept list.
//
// Of a scene's list, the part it shows from its first frames is prepared ahead; the rest (its
// pop-ups, what comes later) is rasterised when first drawn and kept for the scene.
//
// The list is a text file, one line per scene and one for the part shown first:
//   keep SPRITE SPRITE ...
//   scene NAME SPRITE SPRITE ...
//   start NAME SPRITE SPRITE ...
// Blank lines and lines starting with '#' are notes.
class SceneSprites {
public:
    // Reads the file; false (and an empty list) when it cannot be read.
    bool read(const std::string& path);
    bool parse(std::string_view text);
    std::string text(std::string_view header) const;

    // The sprites of a scene, sorted; null for a scene the list does not know.
    const std::set<std::string>* of(const std::string& scene) const;
    // The part of them shown from the scene's first frames (its whole list when not given).
    const std::set<std::string>* at_start(const std::string& scene) const;
    const std::set<std::string>& kept() const { return kept_; }
    bool empty() const { return scenes_.empty(); }

    void set(const std::string& scene, std::set<std::string> sprites) { scenes_[scene] = std::move(sprites); }
    void add(const std::string& scene, const std::string& sprite) { scenes_[scene].insert(sprite); }
    void add_at_start(const std::string& scene, const std::string& sprite) {
        scenes_[scene].insert(sprite);
        start_[scene].insert(sprite);
    }
    void set_kept(std::set<std::string> sprites) { kept_ = std::move(sprites); }
    const std::map<std::string, std::set<std::string>>& scenes() const { return scenes_; }

private:
    std::map<std::string, std::set<std::string>> scenes_, start_;
    std::set<std::string> kept_;
};

// The sprites the world's objects name: their sprite renderers, screen images, particle systems
// and the sprite tracks of their animations, hidden objects too. With `shown_only`, only what
// an active object's enabled components draw now (or may draw, for particles and animations).
// Objects `skip` says yes to are left out.
std::set<std::string> scene_sprites_of(const World& world, bool shown_only,
                                       const std::function<bool(const GameObject&)>& skip = {});

}  // namespace engine
