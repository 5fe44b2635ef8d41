#include "autoplay/autopilot_hands.hpp"

#include <cmath>

namespace pellimor {

namespace in = engine::input;
using engine::vec2;
using engine::vec3;

namespace {
float wrap180(float a) {
  while (a > 180.0f) a -= 360.0f;
  while (a < -180.0f) a += 360.0f;
  return a;
}
// A learnt rate stays within what the look sensitivity option allows (0.1 to 3 times the
// base rate), whatever a noisy frame suggests.
float learn(float gain, float turned, float sent) {
  if (std::fabs(sent) < 30.0f || std::fabs(turned) < 0.5f) return gain;
  const float g = turned / sent;
  if (std::fabs(g) < 0.004f || std::fabs(g) > 0.2f) return gain;
  // An inverted axis shows at once; a rate settles over a few moves.
  if ((g < 0.0f) != (gain < 0.0f)) return g;
  return gain * 0.8f + g * 0.2f;
}
}  // namespace

void autopilot_hands::reset() {
  for (auto k : m_down_keys) in::control::key_event(k, false);
  m_down_keys.clear();
  m_want_keys.clear();
  m_tap_keys.clear();
  m_release_next.clear();
  if (m_fire_down) in::control::mouse_button(0, false);
  m_fire_down = m_want_fire = m_want_tap = m_tap_release_next = m_tap_at_point = false;
  m_want_look = vec2(0.0f);
  m_sent = vec2(0.0f);
  m_have_last = false;
}

vec2 autopilot_hands::yaw_pitch(const vec3& direction, const engine::quat& frame) {
  const vec3 d = engine::math::normalized(engine::math::inverse(frame) * direction);
  return {std::atan2(d.x, d.z) * engine::math::rad2deg, std::asin(engine::math::clamp(d.y, -1.0f, 1.0f)) * engine::math::rad2deg};
}

void autopilot_hands::look_towards(const vec3& direction, const engine::quat& frame, float max_step) {
  if (!m_have_last) return;
  const vec2 want = yaw_pitch(direction, frame);
  // The view cannot pitch past 80 degrees.
  const float pitch = engine::math::clamp(want.y, -78.0f, 78.0f);
  m_want_look = {engine::math::clamp(wrap180(want.x - m_last_view.x), -max_step, max_step),
                 engine::math::clamp(pitch - m_last_view.y, -max_step, max_step)};
}

void autopilot_hands::observe(const engine::quat& view, const engine::quat& frame, bool followed) {
  // How far the view turned for what was sent.
  const vec2 now = yaw_pitch(view * vec3(0, 0, 1), frame);
  if (m_have_last && followed) {
    m_gain.x = learn(m_gain.x, wrap180(now.x - m_last_view.x), m_sent.x);
    // Pinned at the pitch limit the view says nothing of the rate.
    if (std::fabs(now.y) < 75.0f && std::fabs(m_last_view.y) < 75.0f)
      m_gain.y = learn(m_gain.y, now.y - m_last_view.y, m_sent.y);
  }
  m_last_view = now;
  m_have_last = true;
}

void autopilot_hands::apply(bool looking) {
  // Keys: taps go up the frame after they went down.
  for (auto k : m_release_next)
    if (!m_want_keys.count(k)) {
      in::control::key_event(k, false);
      m_down_keys.erase(k);
    }
  m_release_next.clear();
  for (auto it = m_down_keys.begin(); it != m_down_keys.end();) {
    if (!m_want_keys.count(*it)) {
      in::control::key_event(*it, false);
      it = m_down_keys.erase(it);
    } else {
      ++it;
    }
  }
  for (auto k : m_want_keys)
    if (!m_down_keys.count(k)) {
      in::control::key_event(k, true);
      m_down_keys.insert(k);
    }
  for (auto k : m_tap_keys)
    if (!m_down_keys.count(k)) {
      in::control::key_event(k, true);
      m_down_keys.insert(k);
      m_release_next.insert(k);
    }

  // The left button: held for fire, or clicked.
  bool button = m_want_fire;
  const vec2 centre = in::screen_size() * 0.5f;
  // A tap somewhere else: the pointer goes there before the button goes down.
  const bool at_point = m_tap_at_point && (m_tap_release_next || m_want_tap);
  if (at_point) in::control::mouse_move(m_tap_point, vec2(0.0f));  // no look while it taps
  bool released_at_point = false;
  if (m_tap_release_next) {
    button = false;
    m_tap_release_next = false;
    released_at_point = m_tap_at_point;
  } else if (m_want_tap) {
    button = !m_fire_down;  // a held button is let go first
    m_tap_release_next = button;
  }
  if (button != m_fire_down) {
    in::control::mouse_button(0, button);
    m_fire_down = button;
  }

  // The mouse: pixels for the degrees wanted, at the learnt rate.
  vec2 px{0.0f};
  if (looking) {
    px.x = std::fabs(m_gain.x) > 1e-4f ? m_want_look.x / m_gain.x : 0.0f;
    px.y = std::fabs(m_gain.y) > 1e-4f ? m_want_look.y / m_gain.y : 0.0f;
  }
  if (!at_point) in::control::mouse_move(centre, px);
  if (released_at_point) m_tap_at_point = false;
  m_sent = at_point ? vec2(0.0f) : px;

  m_want_keys.clear();
  m_tap_keys.clear();
  m_want_tap = false;
  m_want_look = vec2(0.0f);
}

bool autopilot_hands::moving() const {
  for (auto k : {in::key::w, in::key::a, in::key::s, in::key::d, in::key::e, in::key::q})
    if (m_down_keys.count(k)) return true;
  return false;
}

}  // namespace pellimor
