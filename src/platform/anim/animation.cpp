/*
 * Plays and blends keyframe clips on a tree of transforms. play and cross_fade only set up a
 * state's weight, target and fade rate; step then advances times and weights, has sample write the
 * blended pose, and last stops the states that ended. sample sums the enabled states' tracks per
 * target and fills missing weight from the pose captured when resolve first met that target. Since
 * stopping comes after sampling, the final frame of a clip is still applied.
 */
#include "platform/anim/animation.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/log.hpp"
#include "platform/scene/data_error.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/transform.hpp"

namespace engine {
namespace {
std::vector<animation*>& live_animations() {
  static std::vector<animation*> r;
  return r;
}

// Weighted sums for one target over the enabled states; rotation is kept as raw quaternion
// components and normalised at the end.
struct accumulator {
  vec3 position{0.0f};
  float position_weight = 0.0f;
  vec4 rotation{0.0f};
  float rotation_weight = 0.0f;
  vec3 scale{0.0f};
  float scale_weight = 0.0f;
  // A property of a state fading out at weight 0 is still written (as the rest pose).
  bool has_position = false, has_rotation = false, has_scale = false;
};
}  // namespace

animation::animation() { live_animations().push_back(this); }

animation::~animation() {
  auto& r = live_animations();
  r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<animation*>& animation::all() { return live_animations(); }

void animation::load_scene_clips() {
  if (m_scene_clips_loaded) return;
  // awake and on_enable both come here; the flag makes only the first call add clips. m_clip may
  // also be listed in m_clips, in which case add_clip returns the state it already made.
  m_scene_clips_loaded = true;
  for (auto& c : m_clips) add_clip(c);
  if (!m_clip.empty()) add_clip(m_clip);
}

void animation::awake() { load_scene_clips(); }

void animation::on_enable() {
  load_scene_clips();
  if (m_play_automatically && !m_clip.empty()) play();
}

animation_state& animation::add_clip(const std::string& name_or_path) {
  const animation_clip& clip = animation_clip::load(name_or_path);
  return add_clip(clip, animation_clip::name_of(name_or_path));
}

animation_state& animation::add_clip(const animation_clip& clip, const std::string& state_name) {
  // The first clip under a name wins; a later one is ignored.
  if (auto* s = find_state(state_name)) return *s;
  return m_states.emplace_back(state_name, clip);
}

animation_state* animation::find_state(const std::string& name) {
  for (auto& s : m_states)
    if (s.name() == name) return &s;
  return nullptr;
}

animation_state& animation::state(const std::string& name) {
  if (auto* s = find_state(name)) return *s;
  throw data_error("object \"" + transform().path() + "\": animation has no clip \"" + name + "\"");
}

const animation_state& animation::state(const std::string& name) const {
  return const_cast<animation*>(this)->state(name);
}

bool animation::play() {
  if (m_clip.empty()) return false;
  play(animation_clip::name_of(m_clip));
  return true;
}

void animation::play(const std::string& name) {
  animation_state& chosen = state(name);
  for (auto& s : m_states) {
    if (&s == &chosen) continue;
    s.enabled = false;
    s.time = 0.0f;
    s.weight = 0.0f;
    s.m_fade_rate = 0.0f;
  }
  // A state that is already running keeps its time, so calling play again does not restart it. A
  // fresh one skips its first time advance, so its opening frame is shown.
  if (!chosen.enabled) {
    chosen.enabled = true;
    chosen.m_just_started = true;
  }
  chosen.weight = 1.0f;
  chosen.m_target_weight = 1.0f;
  chosen.m_fade_rate = 0.0f;
  chosen.m_stop_when_faded = false;
}

void animation::cross_fade(const std::string& name, float fade_length) {
  animation_state& chosen = state(name);
  if (fade_length <= 0.0f) {
    play(name);
    return;
  }
  // A fade of 0.25 s gives a rate of 4 per second, so a 0.1 s step moves a weight by 0.4.
  float rate = 1.0f / fade_length;
  for (auto& s : m_states) {
    if (&s == &chosen || !s.enabled) continue;
    s.m_target_weight = 0.0f;
    s.m_fade_rate = rate;
    s.m_stop_when_faded = true;
  }
  // A state still fading out is enabled, so it turns round from its present weight and time rather
  // than starting at 0.
  if (!chosen.enabled) {
    chosen.enabled = true;
    chosen.weight = 0.0f;
    chosen.m_just_started = true;
  }
  chosen.m_target_weight = 1.0f;
  chosen.m_fade_rate = rate;
  chosen.m_stop_when_faded = false;
}

void animation::stop() {
  // No pose is written here, so the transforms keep what they last showed.
  for (auto& s : m_states) {
    s.enabled = false;
    s.time = 0.0f;
    s.weight = 0.0f;
    s.m_fade_rate = 0.0f;
  }
}

void animation::stop(const std::string& name) {
  auto& s = state(name);
  s.enabled = false;
  s.time = 0.0f;
  s.weight = 0.0f;
  s.m_fade_rate = 0.0f;
}

bool animation::is_playing() const {
  return std::any_of(m_states.begin(), m_states.end(), [](auto& s) { return s.enabled; });
}

bool animation::is_playing(const std::string& name) const {
  for (auto& s : m_states)
    if (s.name() == name) return s.enabled;
  // An unknown name is simply not playing; state() would throw.
  return false;
}

animation::target* animation::resolve(const std::string& path) {
  auto it = m_targets.find(path);
  if (it == m_targets.end()) {
    target t;
    // Misses are cached too, so the warning appears once per path. The bind pose is whatever the
    // transform held at this first lookup.
    t.tr = path.empty() ? &transform() : transform().find(path);
    if (t.tr) {
      t.bind_position = t.tr->local_position();
      t.bind_rotation = t.tr->local_rotation();
      t.bind_scale = t.tr->local_scale();
    } else {
      log::warning("animation on \"" + transform().path() + "\": no child \"" + path + "\" for its clips");
    }
    it = m_targets.emplace(path, t).first;
  }
  return it->second.tr ? &it->second : nullptr;
}

float animation::sample_time(animation_state& s) const {
  float len = s.length();
  if (len <= 0.0f) return 0.0f;
  switch (s.wrap_mode) {
    case animation_wrap::loop: return math::repeat(s.time, len);
    case animation_wrap::ping_pong: return math::ping_pong(s.time, len);
    case animation_wrap::clamp_forever:
    case animation_wrap::once: return math::clamp(s.time, 0.0f, len);
  }
  return s.time;
}

void animation::step(float dt) {
  for (auto& s : m_states) {
    if (!s.enabled) continue;
    if (s.m_just_started)
      s.m_just_started = false;
    else
      s.time += dt * s.speed;
    if (s.m_fade_rate > 0.0f) {
      s.weight = math::move_towards(s.weight, s.m_target_weight, s.m_fade_rate * dt);
      if (s.weight == s.m_target_weight) s.m_fade_rate = 0.0f;
    }
  }
  sample();
  // A once clip shows its last pose, then stops and rewinds; a faded-out state stops.
  for (auto& s : m_states) {
    if (!s.enabled) continue;
    // Playing backwards ends at time 0, so a once clip with negative speed needs a start time
    // above 0 or it stops in its first step.
    bool ended = s.wrap_mode == animation_wrap::once &&
                 ((s.speed >= 0.0f && s.time >= s.length()) || (s.speed < 0.0f && s.time <= 0.0f));
    bool faded = s.m_stop_when_faded && s.weight <= 0.0f;
    if (ended || faded) {
      s.enabled = false;
      s.time = 0.0f;
      s.weight = 0.0f;
      s.m_fade_rate = 0.0f;
      s.m_stop_when_faded = false;
    }
  }
}

void animation::sample() {
  std::unordered_map<target*, accumulator> acc;
  for (auto& s : m_states) {
    if (!s.enabled) continue;
    float t = sample_time(s);
    float w = std::max(s.weight, 0.0f);
    for (auto& tr : s.clip().tracks()) {
      target* tg = resolve(tr.path);
      if (!tg) continue;
      auto& a = acc[tg];
      // Empty curves set no flag, so that part of the transform is not written.
      if (!tr.position.empty()) {
        a.has_position = true;
        if (w > 0.0f) a.position += w * animation_clip::sample(tr.position, t, tr.smooth);
        a.position_weight += w;
      }
      if (tr.has_rotation()) {
        a.has_rotation = true;
        if (w > 0.0f) {
          quat q = tr.sample_rotation(t);
          vec4 v(q.x, q.y, q.z, q.w);
          // q and -q are the same rotation; without the flip, equal weights of both would sum to
          // zero.
          if (a.rotation_weight > 0.0f && glm::dot(v, a.rotation) < 0.0f) v = -v;
          a.rotation += w * v;
        }
        a.rotation_weight += w;
      }
      if (!tr.scale.empty()) {
        a.has_scale = true;
        if (w > 0.0f) a.scale += w * animation_clip::sample(tr.scale, t, tr.smooth);
        a.scale_weight += w;
      }
    }
  }
  // Weights above one are normalised; below one the rest comes from the pose before animation.
  for (auto& [tg, a] : acc) {
    if (a.has_position) {
      // For example, a sampled 8 at weight 0.25 over a bind value of 4 gives 2 + 3 = 5; the sum of
      // two states at 0.75 is divided by 1.5.
      vec3 p = a.position_weight >= 1.0f ? a.position / a.position_weight
                                         : a.position + tg->bind_position * (1.0f - a.position_weight);
      tg->tr->set_local_position(p);
    }
    if (a.has_rotation) {
      vec4 r = a.rotation;
      if (a.rotation_weight < 1.0f) {
        vec4 b(tg->bind_rotation.x, tg->bind_rotation.y, tg->bind_rotation.z, tg->bind_rotation.w);
        if (glm::dot(b, r) < 0.0f) b = -b;
        r += b * (1.0f - a.rotation_weight);
      }
      // A sum near zero has no direction to normalise, so the rotation is left alone. The quat
      // constructor takes w first.
      if (glm::dot(r, r) > 1e-12f) tg->tr->set_local_rotation(glm::normalize(quat(r.w, r.x, r.y, r.z)));
    }
    if (a.has_scale) {
      vec3 sc = a.scale_weight >= 1.0f ? a.scale / a.scale_weight
                                       : a.scale + tg->bind_scale * (1.0f - a.scale_weight);
      tg->tr->set_local_scale(sc);
    }
  }
}

}  // namespace engine
