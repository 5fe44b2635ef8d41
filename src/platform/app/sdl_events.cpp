/*
 * Translates SDL events into calls on the input and display controls, so that the game never deals
 * with SDL's codes or its top-down y axis. One game controller is open at a time and is kept here,
 * together with three flags that decide when a window that was hidden gets its focus back. For
 * each frame begin_frame() must run before that frame's events go through handle(), because it
 * ends the previous batch's hidden state and delivers a focus return left over from it.
 */
#include "platform/app/sdl_events.hpp"

#include <SDL.h>

#include "platform/display/display.hpp"
#include "platform/input/input.hpp"

namespace engine::sdl_events {
namespace {
using input::key;
// The one open controller, or null. Further pads are ignored while it is set.
SDL_GameController* g_pad = nullptr;
bool g_hidden_this_frame = false;
bool g_focus_back_next_frame = false;
bool g_lost_by_hiding = false;  // shown again after hiding gives the focus back; shown alone does not

// Common path for focus gained, restored, shown again and return to the foreground. If the window
// was hidden in the current batch, the return is left for the next begin_frame(), since reporting
// both changes at once would let the absence pass unseen by the game.
void focus_back() {
  if (g_hidden_this_frame)
    g_focus_back_next_frame = true;
  else
    display::control::focus_changed(true);
}

// Letters, digits and F1 to F12 are mapped by distance from the first of their run: SDLK_c is 2
// past SDLK_a and so becomes key::a + 2. This needs the key enum to keep those three runs unbroken
// and in the same order as SDL's.
key map_key(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<key>(static_cast<int>(key::a) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<key>(static_cast<int>(key::alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<key>(static_cast<int>(key::f1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_ESCAPE: return key::escape;
    case SDLK_RETURN: case SDLK_KP_ENTER: return key::enter;
    case SDLK_SPACE: return key::space;
    case SDLK_TAB: return key::tab;
    case SDLK_BACKSPACE: return key::backspace;
    case SDLK_LSHIFT: return key::left_shift;
    case SDLK_RSHIFT: return key::right_shift;
    case SDLK_LCTRL: return key::left_ctrl;
    case SDLK_RCTRL: return key::right_ctrl;
    case SDLK_LALT: return key::left_alt;
    case SDLK_RALT: return key::right_alt;
    case SDLK_UP: return key::up_arrow;
    case SDLK_DOWN: return key::down_arrow;
    case SDLK_LEFT: return key::left_arrow;
    case SDLK_RIGHT: return key::right_arrow;
    case SDLK_PAGEUP: return key::page_up;
    case SDLK_PAGEDOWN: return key::page_down;
    case SDLK_HOME: return key::home;
    case SDLK_END: return key::end;
    case SDLK_INSERT: return key::insert;
    case SDLK_DELETE: return key::del;
    default: return key::none;
  }
}

// Buttons are named by position, so SDL's A is south whatever is printed on the pad. For a button
// without a counterpart it returns false and leaves out unset, so out must not be read then.
bool map_button(Uint8 b, input::pad_button& out) {
  using input::pad_button;
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: out = pad_button::south; return true;
    case SDL_CONTROLLER_BUTTON_B: out = pad_button::east; return true;
    case SDL_CONTROLLER_BUTTON_X: out = pad_button::west; return true;
    case SDL_CONTROLLER_BUTTON_Y: out = pad_button::north; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: out = pad_button::left_shoulder; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: out = pad_button::right_shoulder; return true;
    case SDL_CONTROLLER_BUTTON_START: out = pad_button::start; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = pad_button::select; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = pad_button::dpad_up; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = pad_button::dpad_down; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = pad_button::dpad_left; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = pad_button::dpad_right; return true;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: out = pad_button::left_stick; return true;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: out = pad_button::right_stick; return true;
    default: return false;
  }
}

// With a screen 720 high, SDL's y of 700 becomes 20. The height is read on each call, so a resize
// takes effect from the next event.
vec2 to_screen(float x, float y) {
  // SDL counts y from the top; the game counts from the bottom.
  return {x, static_cast<float>(display::screen_height()) - y};
}

// Takes SDL's device index, not the instance id that removal events carry. Does nothing when a pad
// is already open, so a device seen both by open_gamepads() and by an added event is opened once.
// If opening fails, g_pad stays null and another device can still be taken.
void open_pad(int index) {
  if (g_pad || !SDL_IsGameController(index)) return;
  g_pad = SDL_GameControllerOpen(index);
  if (g_pad) input::control::pad_connected(true);
}
}  // namespace

void open_gamepads() {
  for (int i = 0; i < SDL_NumJoysticks(); ++i) open_pad(i);
}

void begin_frame() {
  // Cleared before the frame's events arrive, so the flag covers one batch.
  g_hidden_this_frame = false;
  if (g_focus_back_next_frame) {
    g_focus_back_next_frame = false;
    display::control::focus_changed(true);
  }
}

void close() {
  if (g_pad) SDL_GameControllerClose(g_pad);
  // Nulled so that a second close() does nothing and open_gamepads() can open a pad again.
  g_pad = nullptr;
}

void handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: display::quit(); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // SDL repeats key-down events while a key is held; these are dropped so that one press stays
      // one press. A key without a mapping is passed on as key::none.
      if (!e.key.repeat) input::control::key_event(map_key(e.key.keysym.sym), e.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
      // SDL can also report touches as mouse events under this id. They are skipped here and for
      // the buttons below, because the finger events already deliver the same touch.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      input::control::mouse_move(to_screen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                                 vec2(static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      // Left is 0, right 1 and middle 2; other buttons are passed on as -1.
      int b = e.button.button == SDL_BUTTON_LEFT ? 0 : e.button.button == SDL_BUTTON_RIGHT ? 1
              : e.button.button == SDL_BUTTON_MIDDLE ? 2 : -1;
      vec2 p = to_screen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      // The pointer is placed before the button changes, so the click counts at the event's own
      // position even if no motion event came first. The zero delta adds no movement.
      input::control::mouse_move(p, vec2(0.0f));
      input::control::mouse_button(b, e.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_MOUSEWHEEL:
      input::control::mouse_wheel(vec2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      auto phase = e.type == SDL_FINGERDOWN ? input::touch_phase::began
                   : e.type == SDL_FINGERUP ? input::touch_phase::ended
                                            : input::touch_phase::moved;
      // Finger positions run from 0 to 1 across the window with y from the top: y = 0.25 on a
      // screen 720 high gives 0.75 * 720 = 540 from the bottom.
      vec2 p(e.tfinger.x * static_cast<float>(display::screen_width()),
             (1.0f - e.tfinger.y) * static_cast<float>(display::screen_height()));
      // SDL's finger id has 64 bits; keeping the low 31 makes it fit an int without turning
      // negative.
      input::control::touch_event(static_cast<int>(e.tfinger.fingerId & 0x7fffffff), phase, p);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED: open_pad(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
      // Removal events name the device by instance id, so the open pad's id is looked up for the
      // comparison. Removing a pad that is not the open one changes nothing.
      if (g_pad && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(g_pad)) == e.cdevice.which) {
        SDL_GameControllerClose(g_pad);
        g_pad = nullptr;
        input::control::pad_connected(false);
        // Falls back to another pad that is still plugged in. The disconnect is reported first, so
        // the game sees the old pad go before the new one arrives.
        open_gamepads();
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      input::pad_button b;
      if (map_button(e.cbutton.button, b)) input::control::pad_button_event(b, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    }
    case SDL_CONTROLLERAXISMOTION: {
      float v = static_cast<float>(e.caxis.value) / 32767.0f;
      // SDL's axis range is -32768 to 32767, so the lowest value divides to slightly below -1 and
      // is cut to -1. The y axes are negated below because SDL counts down as positive.
      if (v < -1.0f) v = -1.0f;
      using input::pad_axis;
      switch (e.caxis.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: input::control::pad_axis_value(pad_axis::left_x, v); break;
        case SDL_CONTROLLER_AXIS_LEFTY: input::control::pad_axis_value(pad_axis::left_y, -v); break;
        case SDL_CONTROLLER_AXIS_RIGHTX: input::control::pad_axis_value(pad_axis::right_x, v); break;
        case SDL_CONTROLLER_AXIS_RIGHTY: input::control::pad_axis_value(pad_axis::right_y, -v); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: input::control::pad_axis_value(pad_axis::left_trigger, v); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: input::control::pad_axis_value(pad_axis::right_trigger, v); break;
        default: break;
      }
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        display::control::focus_changed(false);
      } else if (e.window.event == SDL_WINDOWEVENT_HIDDEN) {
        g_hidden_this_frame = true;
        // A return still waiting from an earlier show in this batch is cancelled, as the window is
        // hidden again.
        g_focus_back_next_frame = false;
        g_lost_by_hiding = true;
        display::control::set_hidden(true);
        display::control::focus_changed(false);
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
        // Focus comes back through this event, so a shown event that follows must not report it a
        // second time.
        g_lost_by_hiding = false;
        focus_back();
      } else if (e.window.event == SDL_WINDOWEVENT_SHOWN) {
        display::control::set_hidden(false);
        // For hidden then shown in one batch, focus_back() finds g_hidden_this_frame set and only
        // queues the return; the next begin_frame() delivers it.
        if (g_lost_by_hiding) focus_back();
        g_lost_by_hiding = false;
      } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        display::control::set_size(e.window.data1, e.window.data2);
      break;
    case SDL_APP_WILLENTERBACKGROUND: display::control::focus_changed(false); break;
    case SDL_APP_DIDENTERFOREGROUND: focus_back(); break;
    default: break;
  }
}

}  // namespace engine::sdl_events
