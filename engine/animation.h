#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"

namespace engine {

// What a float track drives on the object at its path.
enum class AnimProperty {
    LocalPositionX, LocalPositionY, LocalPositionZ,
    LocalScaleX, LocalScaleY, LocalScaleZ,
    LocalEulerX, LocalEulerY, LocalEulerZ,
    // The colour of the SpriteRenderer there, or else of its Image (or Text).
    ColorR, ColorG, ColorB, ColorA,
    // The Image's fill amount.
    FillAmount,
    // Stepped: the object is active from a key whose value is 0.5 or more until the next key.
    Active,
};

struct Keyframe {
    float time = 0;
    float value = 0;
};

// Keys are in time order and linearly interpolated; before the first key the track holds
// the first value, after the last it holds the last.
struct FloatTrack {
    std::string path;  // child path relative to the animated object, "A/B"; "" is the object itself
    AnimProperty property = AnimProperty::LocalPositionX;
    std::vector<Keyframe> keys;
};

struct SpriteKey {
    float time = 0;
    std::string sprite;
};

// Stepped: each key's sprite shows until the next key, on the SpriteRenderer there or else its Image.
struct SpriteTrack {
    std::string path;
    std::vector<SpriteKey> keys;
};

// Calls the named operation on the animated object (send_message) when playback passes `time`.
struct AnimationEvent {
    float time = 0;
    std::string operation;
};

// A clip as the scene builders describe it.
struct AnimationClip {
    std::string name;
    float duration = 1;
    bool loop = false;
    std::vector<FloatTrack> tracks;
    std::vector<SpriteTrack> sprites;
    std::vector<AnimationEvent> events;
};
using ClipRef = std::shared_ptr<const AnimationClip>;

// Plays one clip on an object: advances its time, fires the events it passes (each once per
// pass, an event at 0 and one at the end included) and writes the tracks. A clip that does not
// loop holds its last frame and writes nothing more, so scripts may take over from there.
class ClipPlayer {
public:
    void start(ClipRef clip, double time = 0, bool loop = false);
    void clear();

    // Returns true when a clip that does not loop reaches its end during this call.
    bool advance(GameObject& root, double dt);
    // Writes the pose at the current time.
    void sample(GameObject& root);

    const AnimationClip* clip() const { return clip_.get(); }
    const ClipRef& clip_ref() const { return clip_; }
    double time() const { return time_; }
    bool loops() const { return loop_; }
    bool at_end() const { return ended_; }
    // Changes whenever a clip is started or cleared, so a caller can tell that an event restarted playback.
    std::uint64_t generation() const { return generation_; }

private:
    // Events in (from, to], or [from, to] at the start of a pass; false if an event changed the playback.
    bool fire(GameObject& root, double from, double to, bool from_inclusive);

    ClipRef clip_;
    double time_ = 0;
    bool loop_ = false;
    bool pass_start_ = true;
    bool ended_ = false;
    bool paths_checked_ = false;
    std::vector<std::string> reported_;  // wiring faults already logged for this clip
    std::uint64_t generation_ = 0;
};

struct AnimatorState {
    AnimatorState() = default;
    AnimatorState(std::string name, ClipRef clip, float speed = 1, std::string next = {})
        : name(std::move(name)), clip(std::move(clip)), speed(speed), next(std::move(next)) {}

    std::string name;
    ClipRef clip;
    float speed = 1;
    // Entered by itself when this state's clip ends ("" = hold the last frame, or loop).
    std::string next;
};

struct AnimatorTransition {
    std::string from;  // "" = from any state
    std::string trigger;
    std::string to;
};

// A controller of named states with trigger transitions. It advances in its own update on game
// time: disabling the component pauses it where it is, enabling it again resumes (no reset).
class Animator : public Component {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string default_state;  // "" = the first state

    // A trigger stays set until a transition from the current state takes it (at the next update).
    void set_trigger(std::string_view trigger);
    void reset_trigger(std::string_view trigger);
    // Plays a state from the given point of its clip (0..1); an unknown name logs and changes nothing.
    void play(std::string_view state, float normalized_time = 0);
    // The current state again from its start.
    void restart();

    const std::string& current_state() const { return current_; }
    // Where the current state is in its clip, 0..1 (the current pass, for a looping clip).
    float normalized_time() const;

    void update() override;

private:
    const AnimatorState* find_state(std::string_view name) const;
    void enter(const AnimatorState& state, double time);

    std::string current_;
    std::vector<std::string> triggers_;
    ClipPlayer player_;
};

// The legacy face of the same player: a list of clips, played by name.
class Animation : public Component {
public:
    std::vector<ClipRef> clips;
    // Plays the first clip each time the component is enabled and nothing is playing.
    bool play_automatically = true;

    // "" plays the first clip. Returns false (and logs) when there is no such clip.
    bool play(std::string_view name = "");
    // Stops and goes back to the clip's start (the pose stays as it is).
    void stop();
    // Back to the start of the current clip; a playing clip goes on playing from there.
    void rewind();
    bool is_playing() const { return playing_; }
    const std::string& current_clip() const;

    void on_enable() override { auto_play_pending_ = true; }
    void update() override;

private:
    ClipPlayer player_;
    bool playing_ = false;
    bool auto_play_pending_ = false;
};

}  // namespace engine
