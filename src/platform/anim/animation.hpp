#pragma once
// The animation player of an object: clips by name, played or cross-faded, sampled every frame
// after update (before late_update) onto the transforms their tracks name.
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/anim/animation_state.hpp"
#include "platform/scene/component.hpp"

namespace engine {

class animation : public component {
 public:
  animation();
  ~animation() override;

  // Set in the scene: the clips by name ("fish_anim_idle" or "anims/fish_anim_idle"), the
  // default clip and whether it starts when the component is enabled.
  std::vector<std::string> m_clips;
  std::string m_clip;
  bool m_play_automatically = true;

  // Adds a clip under its own name (or the given one); loads it from "anims/" by name.
  animation_state& add_clip(const std::string& name_or_path);
  animation_state& add_clip(const animation_clip& clip, const std::string& state_name);

  // Plays the default clip; false when there is none.
  bool play();
  // Stops every other state and plays this one at full weight. A state that is already playing
  // carries on from where it is.
  void play(const std::string& name);
  // Fades this state in and every other playing state out over the given seconds.
  void cross_fade(const std::string& name, float fade_length = 0.3f);
  void stop();
  void stop(const std::string& name);
  bool is_playing() const;
  bool is_playing(const std::string& name) const;

  // A state by clip name; an unknown name is a data error naming the object and the clip.
  animation_state& state(const std::string& name);
  const animation_state& state(const std::string& name) const;
  animation_state* find_state(const std::string& name);
  std::deque<animation_state>& states() { return m_states; }

  // Advances the playing states by dt and writes the blended pose (done by the engine).
  void step(float dt);
  // Writes the pose of the current times without advancing them.
  void sample();

  void awake() override;
  void on_enable() override;

  // Every live animation component, for the engine's sampling pass.
  static const std::vector<animation*>& all();

 private:
  struct target {
    engine::transform* tr = nullptr;
    vec3 bind_position{0.0f};
    quat bind_rotation{1, 0, 0, 0};
    vec3 bind_scale{1.0f};
  };
  target* resolve(const std::string& path);
  void load_scene_clips();
  float sample_time(animation_state& s) const;

  std::deque<animation_state> m_states;
  std::unordered_map<std::string, target> m_targets;  // by track path
  bool m_scene_clips_loaded = false;
};

}  // namespace engine
