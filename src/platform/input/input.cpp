/*
 * Turns fed input events into state that can be polled during a frame. The control functions
 * report an event to the observer, then change the one static state: held flags last until a
 * release, while the down and up edges last until the next begin_frame. That call must come before
 * the frame's events are fed, or it would wipe their edges. A release in the same frame as its
 * press is parked in a pending list and applied by the next begin_frame. The pointer functions
 * merge touch and mouse, with the primary finger taking precedence.
 */
#include "platform/input/input.hpp"

#include <algorithm>
#include <array>

#include "platform/input/input_event.hpp"

namespace engine::input {
namespace {
constexpr std::size_t key_count = static_cast<std::size_t>(key::count);
constexpr std::size_t pad_count = static_cast<std::size_t>(pad_button::count);

// Buttons have three arrays each: held, pressed this frame and released this frame. Devices count
// as present until set_devices says otherwise, but a gamepad must be connected first.
struct state {
  std::array<bool, key_count> keys{}, keys_down{}, keys_up{};
  std::array<bool, 3> mouse{}, mouse_down{}, mouse_up{};
  vec2 mouse_pos{0.0f}, mouse_delta{0.0f}, scroll{0.0f};
  bool pad = false;
  std::array<float, static_cast<std::size_t>(pad_axis::count)> axes{};
  std::array<bool, pad_count> pad_buttons{}, pad_down{}, pad_up{};
  std::vector<touch> touches;
  bool any_down = false;
  bool keyboard = true, mouse_dev = true, touch_dev = true;
  vec2 screen{1280.0f, 720.0f};
  int primary_finger = -1;  // finger id of the primary pointer, -1 none
  bool primary_pressed = false, primary_released = false;
  vec2 primary_last{0.0f};
  // A press and its release within one frame (a phone's quick tap, a click between two browser
  // frames): the press shows this frame, the release the next, so that nothing reading held
  // state or a touch's phase misses it.
  std::array<bool, key_count> keys_release_pending{};
  std::array<bool, 3> mouse_release_pending{};
  std::array<bool, pad_count> pad_release_pending{};
  std::vector<std::pair<int, touch_phase>> touch_ends_pending;
};

// Marks a release of a button pressed this very frame for the next frame; true when it did.
template <std::size_t N>
bool defer_release(std::array<bool, N>& down_now, std::array<bool, N>& held, std::array<bool, N>& pending, std::size_t i) {
  // Both tests matter: a pad that disconnects clears its held buttons but not this frame's
  // presses, and a release after that has nothing left to defer.
  if (!down_now[i] || !held[i]) return false;
  pending[i] = true;
  return true;
}

template <std::size_t N>
void release_pending(std::array<bool, N>& pending, std::array<bool, N>& held, std::array<bool, N>& up) {
  for (std::size_t i = 0; i < N; ++i) {
    if (!pending[i]) continue;
    pending[i] = false;
    held[i] = false;
    up[i] = true;
  }
}
state& st() {
  static state s;
  return s;
}

const char* const key_names[] = {
    "none", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r",
    "s", "t", "u", "v", "w", "x", "y", "z", "alpha0", "alpha1", "alpha2", "alpha3", "alpha4",
    "alpha5", "alpha6", "alpha7", "alpha8", "alpha9", "escape", "enter", "space", "tab",
    "backspace", "left_shift", "right_shift", "left_ctrl", "right_ctrl", "left_alt", "right_alt",
    "up_arrow", "down_arrow", "left_arrow", "right_arrow", "page_up", "page_down", "home", "end",
    "insert", "delete", "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12"};
// The name tables are indexed by enum value. This catches a missing or extra name, but not two
// names in the wrong order.
static_assert(sizeof(key_names) / sizeof(key_names[0]) == key_count);

const char* const pad_button_names[] = {"south", "east", "west", "north", "left_shoulder",
                                        "right_shoulder", "start", "select", "dpad_up", "dpad_down",
                                        "dpad_left", "dpad_right", "left_stick", "right_stick"};
const char* const pad_axis_names[] = {"left_x", "left_y", "right_x", "right_y", "left_trigger", "right_trigger"};

std::size_t ki(key k) { return static_cast<std::size_t>(k); }

// Kept apart from the state, so control::reset() does not remove the observer.
std::function<void(const input_event&)>& observer() {
  static std::function<void(const input_event&)> o;
  return o;
}
using kind = input_event::kind;
void tell(input_event e) {
  if (observer()) observer()(e);
}
}  // namespace

key key_from_name(const std::string& name) {
  for (std::size_t i = 0; i < key_count; ++i)
    if (name == key_names[i]) return static_cast<key>(i);
  // A bare digit is short for its alpha key: "7" gives alpha0 + 7, which is alpha7.
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return static_cast<key>(ki(key::alpha0) + (name[0] - '0'));
  return key::none;
}
// The clamp keeps the index inside the table: key::count itself gives "f12".
const char* key_name(key k) { return key_names[std::min(ki(k), key_count - 1)]; }

pad_button pad_button_from_name(const std::string& name, bool* ok) {
  for (std::size_t i = 0; i < pad_count; ++i)
    if (name == pad_button_names[i]) {
      if (ok) *ok = true;
      return static_cast<pad_button>(i);
    }
  // The south returned here is a filler; ok is what tells an unknown name from the real "south".
  if (ok) *ok = false;
  return pad_button::south;
}
const char* pad_button_name(pad_button b) {
  return pad_button_names[std::min(static_cast<std::size_t>(b), pad_count - 1)];
}
const char* pad_axis_name(pad_axis a) {
  return pad_axis_names[std::min(static_cast<std::size_t>(a), static_cast<std::size_t>(pad_axis::count) - 1)];
}

pad_axis pad_axis_from_name(const std::string& name, bool* ok) {
  for (std::size_t i = 0; i < static_cast<std::size_t>(pad_axis::count); ++i)
    if (name == pad_axis_names[i]) {
      if (ok) *ok = true;
      return static_cast<pad_axis>(i);
    }
  if (ok) *ok = false;
  return pad_axis::left_x;
}

// The index is not checked, so k must be below key::count. key::none reads as false, because
// key_event drops it.
bool get_key(key k) { return st().keys[ki(k)]; }
bool get_key_down(key k) { return st().keys_down[ki(k)]; }
bool get_key_up(key k) { return st().keys_up[ki(k)]; }
bool any_key_down() { return st().any_down; }
vec2 mouse_position() { return st().mouse_pos; }
vec2 mouse_delta() { return st().mouse_delta; }
vec2 mouse_scroll() { return st().scroll; }
bool get_mouse_button(int b) { return b >= 0 && b < 3 && st().mouse[static_cast<std::size_t>(b)]; }
bool get_mouse_button_down(int b) { return b >= 0 && b < 3 && st().mouse_down[static_cast<std::size_t>(b)]; }
bool get_mouse_button_up(int b) { return b >= 0 && b < 3 && st().mouse_up[static_cast<std::size_t>(b)]; }
bool gamepad_connected() { return st().pad; }
// Axis values are stored even while no pad is connected, so the connection is tested here and 0
// returned without one.
float gamepad_axis(pad_axis a) { return st().pad ? st().axes[static_cast<std::size_t>(a)] : 0.0f; }
bool gamepad_button(pad_button b) { return st().pad && st().pad_buttons[static_cast<std::size_t>(b)]; }
bool gamepad_button_down(pad_button b) { return st().pad && st().pad_down[static_cast<std::size_t>(b)]; }
bool gamepad_button_up(pad_button b) { return st().pad_up[static_cast<std::size_t>(b)]; }
int touch_count() { return static_cast<int>(st().touches.size()); }
// An index outside 0 to touch_count() - 1 throws std::out_of_range. The reference points into the
// live list, so it should not be kept past the next begin_frame or touch event.
const touch& get_touch(int index) { return st().touches.at(static_cast<std::size_t>(index)); }
const std::vector<touch>& touches() { return st().touches; }
bool keyboard_present() { return st().keyboard; }
bool mouse_present() { return st().mouse_dev; }
bool touch_present() { return st().touch_dev; }
vec2 screen_size() { return st().screen; }

bool pointer_held() {
  auto& s = st();
  // While a primary finger is set the mouse is ignored, even in the frame that shows the finger's
  // end, when the touch is still listed but no longer held.
  if (s.primary_finger >= 0) {
    for (auto& t : s.touches)
      if (t.finger_id == s.primary_finger) return t.phase != touch_phase::ended && t.phase != touch_phase::canceled;
    return false;
  }
  return s.mouse[0];
}
// The mouse counts only without a primary finger, so that mouse events arriving alongside a touch
// do not make a second press.
bool pointer_pressed() { return st().primary_pressed || (st().primary_finger < 0 && st().mouse_down[0]); }
bool pointer_released() { return st().primary_released || (st().primary_finger < 0 && st().mouse_up[0]); }
vec2 pointer_position() {
  auto& s = st();
  if (s.primary_finger >= 0) {
    for (auto& t : s.touches)
      if (t.finger_id == s.primary_finger) return t.position;
    return s.primary_last;
  }
  return s.mouse_pos;
}

namespace control {
void reset() {
  // The screen size describes the window and not any input, so it survives the reset.
  vec2 screen = st().screen;
  st() = state{};
  st().screen = screen;
}

void begin_frame() {
  auto& s = st();
  s.keys_down.fill(false);
  s.keys_up.fill(false);
  s.mouse_down.fill(false);
  s.mouse_up.fill(false);
  s.pad_down.fill(false);
  s.pad_up.fill(false);
  s.mouse_delta = vec2(0.0f);
  s.scroll = vec2(0.0f);
  s.any_down = false;
  s.primary_pressed = s.primary_released = false;
  // Ended touches were visible for one frame; the rest become stationary until they move.
  std::erase_if(s.touches, [](const touch& t) {
    return t.phase == touch_phase::ended || t.phase == touch_phase::canceled;
  });
  for (auto& t : s.touches) {
    t.phase = touch_phase::stationary;
    t.delta = vec2(0.0f);
  }
  // Pending releases come after the edges are cleared, or their up flags would be lost at once. A
  // key tapped in frame 10 reads down and held in 10, up and not held in 11, and nothing in 12.
  release_pending(s.keys_release_pending, s.keys, s.keys_up);
  release_pending(s.mouse_release_pending, s.mouse, s.mouse_up);
  release_pending(s.pad_release_pending, s.pad_buttons, s.pad_up);
  // Applied after ended touches were erased and the rest made stationary; earlier, a quick tap's
  // end would be removed before it could be seen.
  for (const auto& end : s.touch_ends_pending) {
    auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](auto& t) { return t.finger_id == end.first; });
    if (it == s.touches.end()) continue;
    it->phase = end.second;
    if (end.first == s.primary_finger) s.primary_released = true;
  }
  s.touch_ends_pending.clear();
  // The primary finger is given up once its touch is gone, one frame after its end was shown.
  // Other fingers still down do not take over; the next new touch becomes primary.
  if (s.primary_finger >= 0) {
    bool alive = std::any_of(s.touches.begin(), s.touches.end(), [&](auto& t) { return t.finger_id == s.primary_finger; });
    if (!alive) s.primary_finger = -1;
  }
}

void set_screen_size(vec2 size) { st().screen = size; }

void key_event(key k, bool down) {
  auto& s = st();
  if (k == key::none) return;
  tell({.type = kind::key, .code = static_cast<int>(k), .down = down});
  // Down, up, down within one frame leaves the key held with a single press: the second down
  // cancels the waiting release.
  if (down) s.keys_release_pending[ki(k)] = false;
  // Repeated downs for a held key, such as keyboard auto-repeat, make no new press edge.
  if (down && !s.keys[ki(k)]) {
    s.keys_down[ki(k)] = true;
    s.any_down = true;
  }
  // Returning here leaves the key held until the next begin_frame applies the release.
  if (!down && defer_release(s.keys_down, s.keys, s.keys_release_pending, ki(k))) return;
  // A release for a key that is not held makes no up edge.
  if (!down && s.keys[ki(k)]) s.keys_up[ki(k)] = true;
  s.keys[ki(k)] = down;
}

void mouse_move(vec2 position, vec2 delta) {
  tell({.type = kind::mouse_move, .has_position = true, .position = position, .has_delta = true, .delta = delta});
  st().mouse_pos = position;
  // Several moves in one frame add up their deltas, while the last position wins.
  st().mouse_delta += delta;
}

void mouse_button(int b, bool down) {
  auto& s = st();
  // Buttons beyond the three tracked ones are dropped before the observer hears of them.
  if (b < 0 || b > 2) return;
  tell({.type = kind::mouse_button, .code = b, .down = down});
  auto i = static_cast<std::size_t>(b);
  if (down) s.mouse_release_pending[i] = false;
  if (down && !s.mouse[i]) {
    s.mouse_down[i] = true;
    s.any_down = true;
  }
  if (!down && defer_release(s.mouse_down, s.mouse, s.mouse_release_pending, i)) return;
  if (!down && s.mouse[i]) s.mouse_up[i] = true;
  s.mouse[i] = down;
}

void mouse_wheel(vec2 delta) {
  tell({.type = kind::scroll, .delta = delta});
  st().scroll += delta;
}

void pad_connected(bool connected) {
  tell({.type = kind::pad_connected, .down = connected});
  auto& s = st();
  s.pad = connected;
  // Held buttons end without an up edge, and pending releases are dropped so that none shows up in
  // the next frame.
  if (!connected) {
    s.axes.fill(0.0f);
    s.pad_buttons.fill(false);
    s.pad_release_pending.fill(false);
  }
}

void pad_axis_value(pad_axis a, float v) {
  tell({.type = kind::pad_axis, .code = static_cast<int>(a), .value = v});
  st().axes[static_cast<std::size_t>(a)] = v;
}

void pad_button_event(pad_button b, bool down) {
  tell({.type = kind::pad_button, .code = static_cast<int>(b), .down = down});
  auto& s = st();
  auto i = static_cast<std::size_t>(b);
  // Same press and release rules as key_event. State is recorded even without a connected pad, but
  // the held and down getters answer false until one is.
  if (down) s.pad_release_pending[i] = false;
  if (down && !s.pad_buttons[i]) {
    s.pad_down[i] = true;
    s.any_down = true;
  }
  if (!down && defer_release(s.pad_down, s.pad_buttons, s.pad_release_pending, i)) return;
  if (!down && s.pad_buttons[i]) s.pad_up[i] = true;
  s.pad_buttons[i] = down;
}

void touch_event(int finger_id, touch_phase phase, vec2 position) {
  tell({.type = kind::touch, .code = finger_id, .phase = static_cast<int>(phase), .has_position = true, .position = position});
  auto& s = st();
  auto it = std::find_if(s.touches.begin(), s.touches.end(), [&](auto& t) { return t.finger_id == finger_id; });
  if (phase == touch_phase::began) {
    // Down again before a quick tap's release was shown: one touch that goes on.
    std::erase_if(s.touch_ends_pending, [&](const auto& e) { return e.first == finger_id; });
    // Erasing the pending end above is all a quick re-press needs: the touch is still in its began
    // phase and simply goes on.
    if (it != s.touches.end() && it->phase != touch_phase::ended && it->phase != touch_phase::canceled) return;  // already down
    // The same finger down again in the frame its last touch ends: a new press of its own.
    const bool follows_its_end = it != s.touches.end() && s.primary_finger == finger_id;
    touch t;
    t.finger_id = finger_id;
    t.position = position;
    t.phase = touch_phase::began;
    // The old slot is reused so that a finger has one entry at most, which the lookups by
    // finger_id rely on.
    if (it != s.touches.end()) *it = t; else s.touches.push_back(t);
    s.any_down = true;
    // When a primary finger lifts and lands again in one frame, pointer_released() and
    // pointer_pressed() are both true in it.
    if (s.primary_finger < 0 || follows_its_end) {
      s.primary_finger = finger_id;
      s.primary_pressed = true;
    }
    if (s.primary_finger == finger_id) s.primary_last = position;
    return;
  }
  // Moves and ends for a finger with no known start are ignored, such as one still down across a
  // reset().
  if (it == s.touches.end()) return;
  // The delta is taken before the position is overwritten and adds up over the frame: x going 100,
  // 104, 110 gives 10.
  it->delta += position - it->position;
  it->position = position;
  if (finger_id == s.primary_finger) s.primary_last = position;
  if (phase == touch_phase::moved) {
    // A touch that moves in its first frame stays in began, so that the start is not missed.
    if (it->phase != touch_phase::began) it->phase = touch_phase::moved;
  } else if (phase == touch_phase::ended || phase == touch_phase::canceled) {
    // The end waits for the next begin_frame and the phase stays began, though the final position
    // is already stored. primary_released waits with it.
    if (it->phase == touch_phase::began) {
      s.touch_ends_pending.emplace_back(finger_id, phase);
      return;
    }
    it->phase = phase;
    if (finger_id == s.primary_finger) s.primary_released = true;
  }
}

void set_observer(std::function<void(const input_event&)> o) { observer() = std::move(o); }

// Sets just what the *_present functions report; events from a device marked absent are still
// taken.
void set_devices(bool keyboard, bool mouse, bool touch_screen) {
  st().keyboard = keyboard;
  st().mouse_dev = mouse;
  st().touch_dev = touch_screen;
}
}  // namespace control

}  // namespace engine::input
