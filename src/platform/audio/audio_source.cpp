/*
 * Plays one main clip and overlapping one-shots on voices borrowed from the audio device, and
 * works out distance and panning itself. play and play_one_shot borrow a voice and attach the
 * clip's buffer; sync, run by them and by the device's update, computes gain, position and
 * velocity, and apply writes these to the held voices. Voices are kept as indices valid for one
 * device generation, so the generation is checked before they are used. They go back through stop,
 * reclaim_finished or, when the device takes them, voice_lost.
 */
#include "platform/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include <AL/al.h>

#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_device.hpp"
#include "platform/audio/audio_listener.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/transform.hpp"

namespace engine {

namespace {
audio_device& dev() { return audio_device::instance(); }

ALint state_of(int voice) {
  ALint st = AL_STOPPED;
  if (voice >= 0) alGetSourcei(dev().al_source(voice), AL_SOURCE_STATE, &st);
  return st;
}

// Engine axes (x right, y up, z forward) to OpenAL's (z towards the listener's back).
vec3 to_al(const vec3& v) { return {v.x, v.y, -v.z}; }
}  // namespace

audio_source::~audio_source() {
  stop();
  dev().remove(this);
}

// After a reopen the old indices point into a new pool where others may own them, so they are
// dropped, not released. Returns whether there is a mixer to talk to.
bool audio_source::voices_current() {
  if (m_generation != dev().generation()) {
    m_generation = dev().generation();
    m_voice = -1;
    m_one_shots.clear();
  }
  return dev().has_mixer();
}

void audio_source::set_clip(audio_clip* c) {
  if (c == m_clip) return;
  stop();
  m_clip = c;
}

void audio_source::set_volume(float v) {
  m_volume = math::clamp01(v);
  if (!voices_current()) return;
  if (m_voice >= 0) apply(m_voice, 1.0f, true);
  for (auto& [v1, scale] : m_one_shots) apply(v1, scale, false);
}

void audio_source::set_pitch(float p) {
  m_pitch = p;
  // apply writes pitch along with gain, so setting the volume again pushes both.
  set_volume(m_volume);
}

void audio_source::set_loop(bool v) {
  m_loop = v;
  if (voices_current() && m_voice >= 0) alSourcei(dev().al_source(m_voice), AL_LOOPING, v ? AL_TRUE : AL_FALSE);
}

void audio_source::set_priority(int p) {
  m_priority = std::clamp(p, 0, 256);
  if (!voices_current()) return;
  if (m_voice >= 0) dev().set_priority(m_voice, m_priority);
  for (auto& one : m_one_shots) dev().set_priority(one.first, m_priority);
}

void audio_source::set_mute(bool m) {
  m_mute = m;
  set_volume(m_volume);
}

bool audio_source::listener_pose(vec3& pos, quat& rot) const {
  pos = vec3(0.0f);
  rot = math::identity;
  if (auto* l = dev().listener()) {
    pos = l->transform().position();
    rot = l->transform().rotation();
    return true;
  }
  return false;
}

void audio_source::sync(const vec3& listener_pos, const quat& listener_rot, const vec3& listener_vel, float frame_time) {
  const vec3 p = transform().position();
  vec3 vel(0.0f);
  if (m_has_last_position && frame_time > 0.0f) vel = (p - m_last_position) / frame_time;
  if (frame_time > 0.0f) {
    m_last_position = p;
    m_has_last_position = true;
  }
  const float blend = math::clamp01(m_spatial_blend);
  const quat to_listener = glm::inverse(listener_rot);
  // The source in the listener's own frame, so apply can mark it as relative and OpenAL need not
  // know the listener's pose.
  const vec3 rel = to_listener * (p - listener_pos);
  const float d = glm::length(rel);
  float att = 1.0f;
  const float lo = std::max(m_min_distance, 0.0f);
  const float hi = std::max(m_max_distance, lo);
  if (m_rolloff == audio_rolloff::linear) {
    // From 1 at lo down to 0 at hi: with lo 1, hi 11 and d 6, 1 - 5/10 gives 0.5. Equal bounds
    // would divide by zero, so they act as a step.
    att = hi > lo ? 1.0f - (std::clamp(d, lo, hi) - lo) / (hi - lo) : (d <= lo ? 1.0f : 0.0f);
  } else if (lo > 0.0f) {
    // Halves with each doubling of distance: lo 2 and d 8 give 0.25. Past hi it stays at lo/hi
    // instead of reaching zero, and with lo at 0 this branch is skipped and nothing fades.
    att = lo / std::clamp(d, lo, std::max(hi, lo));
  }
  m_spatial_gain = (1.0f - blend) + blend * att;
  if (blend <= 0.0f) {
    m_al_position = vec3(0.0f);
    m_al_velocity = vec3(0.0f);
  } else {
    // Only direction goes to OpenAL, as distance is already in the gain. A source on top of the
    // listener has no direction and counts as straight ahead.
    const vec3 dir = d > 1e-5f ? rel / d : vec3(0, 0, 1);
    vec3 pan = glm::mix(vec3(0, 0, 1), dir, blend);
    // At blend 0.5 a source directly behind cancels against the forward vector; a zero vector
    // cannot be normalized, so dir is used.
    pan = glm::length(pan) > 1e-4f ? glm::normalize(pan) : dir;
    m_al_position = to_al(pan);
    m_al_velocity = to_al(to_listener * (vel - listener_vel) * (m_doppler_level * blend));
  }
  if (!voices_current()) return;
  if (m_voice >= 0) apply(m_voice, 1.0f, true);
  for (auto& [v, scale] : m_one_shots) apply(v, scale, false);
}

void audio_source::apply(int voice, float gain_scale, bool main) {
  const ALuint s = dev().al_source(voice);
  if (!s) return;
  const float gain = (m_mute ? 0.0f : math::clamp01(m_volume)) * gain_scale * m_spatial_gain;
  // One-shot scales may exceed 1: 2 times a volume of 0.5 gives full gain, and the clamp stops it
  // there.
  alSourcef(s, AL_GAIN, std::clamp(gain, 0.0f, 1.0f));
  alSourcef(s, AL_PITCH, std::clamp(m_pitch, 0.01f, 10.0f));
  alSourcei(s, AL_LOOPING, main && m_loop ? AL_TRUE : AL_FALSE);
  alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(s, AL_ROLLOFF_FACTOR, 0.0f);
  alSource3f(s, AL_POSITION, m_al_position.x, m_al_position.y, m_al_position.z);
  alSource3f(s, AL_VELOCITY, m_al_velocity.x, m_al_velocity.y, m_al_velocity.z);
}

void audio_source::play() {
  if (!is_active_and_enabled()) return;
  dev().open_if_closed();
  if (!voices_current() || !m_clip) return;
  const ALuint buffer = m_clip->buffer();
  if (!buffer) return;
  // A voice still held is reused, so a second play restarts the clip instead of layering it.
  if (m_voice < 0) m_voice = dev().acquire(this, m_priority);
  if (m_voice < 0) return;
  const ALuint s = dev().al_source(m_voice);
  // OpenAL rejects a new buffer on a playing or paused source.
  alSourceStop(s);
  alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
  vec3 lp;
  quat lr;
  listener_pose(lp, lr);
  // Sets gain and position before the first sample is heard. A frame time of 0 gives zero velocity
  // and leaves the last position for the next real frame.
  sync(lp, lr, vec3(0.0f), 0.0f);
  if (m_start_time > 0.0f) alSourcef(s, AL_SEC_OFFSET, m_start_time);
  alSourcePlay(s);
  m_paused = false;
  m_start_time = 0.0f;
}

void audio_source::play_one_shot(audio_clip* c, float volume_scale) {
  if (!c || !is_active_and_enabled()) return;
  dev().open_if_closed();
  if (!voices_current()) return;
  const ALuint buffer = c->buffer();
  if (!buffer) return;
  const int v = dev().acquire(this, m_priority);
  if (v < 0) return;
  const ALuint s = dev().al_source(v);
  alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
  // Listed only after acquire, which may have taken one of this source's own voices and edited the
  // list, and before sync, which writes gain only to listed voices.
  m_one_shots.emplace_back(v, std::max(volume_scale, 0.0f));
  vec3 lp;
  quat lr;
  listener_pose(lp, lr);
  sync(lp, lr, vec3(0.0f), 0.0f);
  alSourcePlay(s);
}

void audio_source::stop_voice(int voice) { dev().release(voice); }

void audio_source::stop() {
  if (voices_current()) {
    if (m_voice >= 0) stop_voice(m_voice);
    for (auto& one : m_one_shots) stop_voice(one.first);
  }
  m_voice = -1;
  m_one_shots.clear();
  m_paused = false;
  m_start_time = 0.0f;
}

void audio_source::pause() {
  if (!voices_current()) return;
  bool any = false;
  if (state_of(m_voice) == AL_PLAYING) {
    alSourcePause(dev().al_source(m_voice));
    any = true;
  }
  for (auto& one : m_one_shots)
    if (state_of(one.first) == AL_PLAYING) {
      alSourcePause(dev().al_source(one.first));
      any = true;
    }
  if (any) m_paused = true;
}

void audio_source::unpause() {
  if (!m_paused || !voices_current()) return;
  m_paused = false;
  if (state_of(m_voice) == AL_PAUSED) alSourcePlay(dev().al_source(m_voice));
  for (auto& one : m_one_shots)
    if (state_of(one.first) == AL_PAUSED) alSourcePlay(dev().al_source(one.first));
}

bool audio_source::is_playing() const {
  if (m_generation != dev().generation() || !dev().has_mixer()) return false;
  if (m_voice >= 0 && state_of(m_voice) == AL_PLAYING) return true;
  return std::any_of(m_one_shots.begin(), m_one_shots.end(), [](auto& one) { return state_of(one.first) == AL_PLAYING; });
}

float audio_source::time() const {
  if (m_generation == dev().generation() && dev().has_mixer() && m_voice >= 0) {
    const ALint st = state_of(m_voice);
    if (st == AL_PLAYING || st == AL_PAUSED) {
      float t = 0.0f;
      alGetSourcef(dev().al_source(m_voice), AL_SEC_OFFSET, &t);
      return t;
    }
  }
  return m_start_time;
}

void audio_source::set_time(float seconds) {
  const float len = clip_length();
  seconds = std::clamp(seconds, 0.0f, std::max(len, 0.0f));
  if (voices_current() && m_voice >= 0) {
    const ALint st = state_of(m_voice);
    if (st == AL_PLAYING || st == AL_PAUSED) {
      alSourcef(dev().al_source(m_voice), AL_SEC_OFFSET, seconds);
      return;
    }
  }
  // Kept for the next play, which uses it once and resets it to 0.
  m_start_time = seconds;
}

float audio_source::clip_length() const { return m_clip ? m_clip->length() : 0.0f; }

void audio_source::on_enable() {
  dev().add(this);
  // Plays on each enable, not only the first.
  if (m_play_on_awake && m_clip) play();
}

void audio_source::on_disable() {
  stop();
  dev().remove(this);
}

// Called by the device while it takes the voice back, so this only forgets the index and must not
// release it.
void audio_source::voice_lost(int voice) {
  if (m_voice == voice) m_voice = -1;
  std::erase_if(m_one_shots, [voice](auto& one) { return one.first == voice; });
}

// Gives ended voices back to the pool; paused ones stay held, so unpause can resume them.
void audio_source::reclaim_finished() {
  if (!voices_current()) return;
  if (m_voice >= 0) {
    const ALint st = state_of(m_voice);
    if (st == AL_STOPPED || st == AL_INITIAL) {
      stop_voice(m_voice);
      m_voice = -1;
    }
  }
  for (std::size_t i = 0; i < m_one_shots.size();) {
    const ALint st = state_of(m_one_shots[i].first);
    if (st == AL_STOPPED || st == AL_INITIAL) {
      stop_voice(m_one_shots[i].first);
      m_one_shots.erase(m_one_shots.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  if (m_voice < 0 && m_one_shots.empty()) m_paused = false;
}

namespace {
const registration<audio_source> k_audio_source("audio_source", [](auto& f) {
  f.field("m_clip", &audio_source::m_clip);
  f.field("m_volume", &audio_source::m_volume);
  f.field("m_pitch", &audio_source::m_pitch);
  f.field("m_loop", &audio_source::m_loop);
  f.field("m_play_on_awake", &audio_source::m_play_on_awake);
  f.field("m_spatial_blend", &audio_source::m_spatial_blend);
  f.field("m_min_distance", &audio_source::m_min_distance);
  f.field("m_max_distance", &audio_source::m_max_distance);
  f.field("m_priority", &audio_source::m_priority);
  f.field("m_doppler_level", &audio_source::m_doppler_level);
  f.field("m_mute", &audio_source::m_mute);
  // Scenes may give the curve by name or by number, 0 or 1; other values go to the load context's
  // fail.
  f.custom("m_rolloff", [](audio_source& s, const json& j, const load_context& c) {
    if (j == "logarithmic" || j == 0) {
      s.m_rolloff = audio_rolloff::logarithmic;
    } else if (j == "linear" || j == 1) {
      s.m_rolloff = audio_rolloff::linear;
    } else {
      c.fail("expected \"logarithmic\" or \"linear\"");
    }
  });
});
}  // namespace

}  // namespace engine
