/*
 * Holds the window's size, mode, vertical sync, frame-rate target, cursor, focus and quit flag in
 * one static state reached through st(), and passes changes to SDL when a window or the video
 * system is there. The values are stored even without a window, so the getters can still answer.
 * Sizes from attach_window and set_resolution are stored through control::set_size, which also
 * gives the input code its screen size. The locale functions keep nothing and work out their
 * answer on each call.
 */
#include "platform/display/display.hpp"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>

#include "platform/input/input.hpp"

namespace engine::display {
namespace {
struct state {
  SDL_Window* window = nullptr;
  int width = 1280, height = 720;
  window_mode mode = window_mode::windowed;
  int vsync = 1;
  int target_fps = -1;
  bool cursor_visible = true, cursor_locked = false, relative_mouse = false;
  bool focused = true;
  bool hidden = false;
  bool quit = false;
  std::vector<std::function<void(bool)>> focus_listeners;
};
state& st() {
  static state s;
  return s;
}
}  // namespace

std::vector<resolution> supported_resolutions() {
  std::vector<resolution> out;
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; ++i) {
      SDL_DisplayMode m;
      // A driver without a real screen reports a mode of 0×0: no size to offer.
      if (SDL_GetDisplayMode(0, i, &m) == 0 && m.w > 0 && m.h > 0) {
        resolution r{m.w, m.h, m.refresh_rate > 0 ? m.refresh_rate : 60};
        // Equality includes the refresh rate, so 1920×1080 at 60 and at 144 both stay, while modes
        // that differ just in pixel format collapse into one.
        if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
      }
    }
  }
  // An SDL error gives a negative count, which skips the loop, so callers still get one entry.
  if (out.empty()) out.push_back({st().width, st().height, 60});
  return out;
}

resolution current_resolution() { return {st().width, st().height, 60}; }

resolution largest_resolution() {
  resolution out{0, 0, 60};
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    for (int i = 0, n = SDL_GetNumDisplayModes(0); i < n; ++i) {
      SDL_DisplayMode m;
      if (SDL_GetDisplayMode(0, i, &m) == 0 && m.w > 0 && m.h > 0) {
        out.width = std::max(out.width, m.w);
        out.height = std::max(out.height, m.h);
      }
    }
    SDL_DisplayMode d;
    // The desktop is asked when no mode gave a size. Testing the width is enough, as both sides
    // are raised together from modes with both above 0.
    if (out.width == 0 && SDL_GetDesktopDisplayMode(0, &d) == 0 && d.w > 0 && d.h > 0) out = {d.w, d.h, 60};
    // What is shown now can be shown.
    out.width = std::max(out.width, st().width);
    out.height = std::max(out.height, st().height);
  }
  return out;
}
int screen_width() { return st().width; }
int screen_height() { return st().height; }

void set_resolution(int width, int height, window_mode mode) {
  auto& s = st();
  if (width <= 0 || height <= 0) return;
  s.mode = mode;
#ifdef __EMSCRIPTEN__
  // The page's canvas follows the browser's window (and the first touch asks for the full
  // screen): the game's window size and mode have nothing to change there.
  return;
#endif
  if (s.window) {
    Uint32 flags = 0;
    if (mode == window_mode::exclusive_fullscreen) flags = SDL_WINDOW_FULLSCREEN;
    if (mode == window_mode::fullscreen_window) flags = SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(s.window, flags);
    // Zero flags cover windowed and maximized_window. The size is set after full screen is left,
    // so that it applies to the normal window.
    if (flags == 0) SDL_SetWindowSize(s.window, width, height);
    if (mode == window_mode::maximized_window) SDL_MaximizeWindow(s.window);
    int w = width, h = height;
    // The window may not get the size asked for: 1280×720 as fullscreen_window on a 1920×1080
    // desktop fills the desktop. The real size is read back and stored.
    SDL_GetWindowSize(s.window, &w, &h);
    control::set_size(w, h);
  } else {
    control::set_size(width, height);
  }
}

window_mode current_window_mode() { return st().mode; }

void set_vsync(int count) {
  // Stored as given, though SDL is asked for an interval of 1 or 0: a count of 2 reads back as 2
  // but requests 1.
  st().vsync = count;
#ifndef __EMSCRIPTEN__
  // A browser draws when it shows a frame; without it SDL would run the game as fast as it can.
  if (st().window && SDL_GL_GetCurrentContext()) SDL_GL_SetSwapInterval(count > 0 ? 1 : 0);
#endif
}
int vsync() { return st().vsync; }
void set_target_frame_rate(int fps) { st().target_fps = fps; }
int target_frame_rate() { return st().target_fps; }

void set_cursor_visible(bool visible) {
  st().cursor_visible = visible;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}
bool cursor_visible() { return st().cursor_visible; }
void set_cursor_locked(bool locked) {
  st().cursor_locked = locked;
  if (st().window) SDL_SetWindowGrab(st().window, locked ? SDL_TRUE : SDL_FALSE);
}
bool cursor_locked() { return st().cursor_locked; }
void set_relative_mouse(bool relative) {
  st().relative_mouse = relative;
  if (st().window) SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE);
}
bool relative_mouse() { return st().relative_mouse; }

namespace {
// The language of messages as POSIX settles it: LC_ALL, then LC_MESSAGES, then LANG, the first
// that is set and not empty. "C" and "POSIX" name no language.
bool posix_locale(std::string& tag) {
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(name);
    if (!v || !*v) continue;
    tag = v;
    // LC_ALL=C with LANG=de_DE.UTF-8 ends here with an empty tag and true: the language is settled
    // as unknown, and SDL is not asked.
    if (tag == "C" || tag == "POSIX" || tag.rfind("C.", 0) == 0) tag.clear();
    return true;
  }
#else
  (void)tag;
#endif
  return false;
}
}  // namespace

locale system_locale() {
  locale out;
  std::string tag;
  if (const char* env = std::getenv("PELLIMOR_LOCALE"); env && *env) {
    tag = env;
  } else if (posix_locale(tag)) {
    // "zh_CN.UTF-8@pinyin": the modifier says nothing of the language.
    if (auto at = tag.find('@'); at != std::string::npos) tag.resize(at);
  } else if (SDL_Locale* list = SDL_GetPreferredLocales()) {
    // SDL ends the list with an entry whose language is null, so the first entry may already be
    // the end.
    if (list[0].language) {
      tag = list[0].language;
      if (list[0].country) tag += std::string("-") + list[0].country;
    }
    SDL_free(list);
  }
  // "zh-Hans-CN", "pt_BR.UTF-8", "en-US"
  for (char& ch : tag)
    if (ch == '_') ch = '-';
  // The charset goes before the split: left in, "pt-BR.UTF-8" would give the parts "BR.UTF" and
  // "8", and the country would be lost.
  if (auto dot = tag.find('.'); dot != std::string::npos) tag.resize(dot);
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The <= lets an empty tag yield one empty part. "zh-Hans-CN" is cut at starts 0, 3 and 8.
  while (start <= tag.size()) {
    auto dash = tag.find('-', start);
    parts.push_back(tag.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
    if (dash == std::string::npos) break;
    start = dash + 1;
  }
  if (!parts.empty()) out.language = parts[0];
  // Later parts are told apart by length alone: "Hans" is a script, "CN" a country, and other
  // lengths such as "419" are dropped.
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (parts[i].size() == 4) out.script = parts[i];
    else if (parts[i].size() == 2) out.country = parts[i];
  }
  for (char& ch : out.language) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  for (char& ch : out.country) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return out;
}

// The script is left out: "zh-Hans-CN" becomes "zh-CN".
std::string culture_name() {
  auto l = system_locale();
  if (l.language.empty()) return {};
  return l.country.empty() ? l.language : l.language + "-" + l.country;
}

bool has_focus() { return st().focused; }
bool is_hidden() { return st().hidden; }
void add_focus_listener(std::function<void(bool)> fn) { st().focus_listeners.push_back(std::move(fn)); }
void quit() { st().quit = true; }
bool quit_requested() { return st().quit; }

namespace control {
void attach_window(SDL_Window* window) {
  st().window = window;
  if (window) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    set_size(w, h);
  }
}
SDL_Window* window() { return st().window; }
// Records the size without resizing the window, and keeps the input code's screen size equal to
// it.
void set_size(int width, int height) {
  st().width = width;
  st().height = height;
  input::control::set_screen_size(vec2(static_cast<float>(width), static_cast<float>(height)));
}
void set_hidden(bool hidden) { st().hidden = hidden; }
void focus_changed(bool focused) {
  if (st().focused == focused) return;
  st().focused = focused;
  // The copy lets a listener add another during the loop without breaking the iteration; the new
  // one first hears the next change. The flag is already set, so has_focus() agrees with the
  // argument.
  auto listeners = st().focus_listeners;
  for (auto& l : listeners) l(focused);
}
void reset_quit() { st().quit = false; }
}  // namespace control

}  // namespace engine::display
