/*
 * Keeps sets of sprite names per scene in a line-based text form, and gathers such names from a
 * live world. Text goes through parse into sets that of and at_start look up, and text writes the
 * sets back in the form parse reads. Words are split at whitespace, so a scene or sprite name must
 * not contain any. scene_sprites_of works apart from the stored sets: it walks the world's objects
 * and returns a fresh set.
 */
#include "engine/scene_sprites.h"

#include <fstream>
#include <sstream>

#include "engine/animation.h"
#include "engine/particles.h"
#include "engine/render.h"
#include "engine/world.h"

namespace engine {

// False means the file could not be opened; parse itself accepts any text, skipping lines it does
// not know.
bool SceneSprites::read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        scenes_.clear();
        kept_.clear();
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

bool SceneSprites::parse(std::string_view text) {
    scenes_.clear();
    start_.clear();
    kept_.clear();
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind) || kind.front() == '#') continue;
        std::set<std::string>* into = nullptr;
        if (kind == "keep") {
            into = &kept_;
        } else if (kind == "scene" || kind == "start") {
            std::string scene;
            if (!(words >> scene)) continue;
            // Indexing creates the entry even when no sprites follow, so "scene A" alone makes
            // of("A") an empty set rather than null. Repeated lines for one scene add to the same
            // set.
            into = kind == "scene" ? &scenes_[scene] : &start_[scene];
        } else {
            continue;
        }
        for (std::string sprite; words >> sprite;) into->insert(sprite);
    }
    return true;
}

// The header goes out as given and must end with a newline: "# list" without one would give "#
// listkeep a b", which parse skips as a comment.
std::string SceneSprites::text(std::string_view header) const {
    std::string out(header);
    out += "keep";
    for (const std::string& s : kept_) out += " " + s;
    out += "\n";
    for (const auto& [scene, sprites] : scenes_) {
        out += "scene " + scene;
        for (const std::string& s : sprites) out += " " + s;
        out += "\n";
        if (auto it = start_.find(scene); it != start_.end()) {
            out += "start " + scene;
            for (const std::string& s : it->second) out += " " + s;
            out += "\n";
        }
    }
    return out;
}

const std::set<std::string>* SceneSprites::of(const std::string& scene) const {
    auto it = scenes_.find(scene);
    return it == scenes_.end() ? nullptr : &it->second;
}

// A scene without a start line falls back to its full set; null means it has neither.
const std::set<std::string>* SceneSprites::at_start(const std::string& scene) const {
    auto it = start_.find(scene);
    return it == start_.end() ? of(scene) : &it->second;
}

namespace {

void add_name(std::set<std::string>& out, const std::string& name) {
    if (!name.empty()) out.insert(name);
}

void add_clip(std::set<std::string>& out, const ClipRef& clip) {
    if (!clip) return;
    for (const SpriteTrack& track : clip->sprites)
        for (const SpriteKey& key : track.keys) add_name(out, key.sprite);
}

void collect_own(const GameObject& object, bool shown_only, std::set<std::string>& out) {
    for (const auto& c : object.all_components()) {
        if (c->destroyed() || (shown_only && !c->enabled())) continue;
        if (auto* sr = dynamic_cast<const SpriteRenderer*>(c.get())) add_name(out, sr->sprite);
        if (auto* image = dynamic_cast<const Image*>(c.get())) add_name(out, image->sprite);
        if (auto* ps = dynamic_cast<const ParticleSystem*>(c.get())) add_name(out, ps->sprite);
        // Every state's clip counts, playing or not, since the animator may switch to it later.
        if (auto* animator = dynamic_cast<const Animator*>(c.get()))
            for (const AnimatorState& state : animator->states) add_clip(out, state.clip);
        if (auto* animation = dynamic_cast<const Animation*>(c.get()))
            for (const ClipRef& clip : animation->clips) add_clip(out, clip);
    }
}

}  // namespace

std::set<std::string> scene_sprites_of(const World& world, bool shown_only,
                                       const std::function<bool(const GameObject&)>& skip) {
    std::set<std::string> out;
    for (const auto& o : world.objects()) {
        // An empty skip function leaves no object out.
        if (o->destroyed() || (skip && skip(*o))) continue;
        if (shown_only && !o->active_in_hierarchy()) continue;
        collect_own(*o, shown_only, out);
    }
    return out;
}

}  // namespace engine
