#pragma once
// Display and system services: resolutions, window mode, vertical sync, frame-rate target,
// cursor, system language and culture, focus, quit.
#include <functional>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine::display {

struct resolution {
  int width = 0;
  int height = 0;
  int refresh_rate = 60;
  bool operator==(const resolution&) const = default;
};
enum class window_mode { exclusive_fullscreen, fullscreen_window, maximized_window, windowed };

// Modes of the main display, largest first; the window size alone when no display answers.
std::vector<resolution> supported_resolutions();
resolution current_resolution();
// The largest size the display can show a window at: its largest mode, else its desktop, and at
// least the current window's size; 0×0 without a video system (nothing known).
resolution largest_resolution();
int screen_width();
int screen_height();
void set_resolution(int width, int height, window_mode mode);
window_mode current_window_mode();
// 0 off, 1 every frame.
void set_vsync(int count);
int vsync();
// -1 means as fast as the loop runs.
void set_target_frame_rate(int fps);
int target_frame_rate();
void set_cursor_visible(bool visible);
bool cursor_visible();
void set_cursor_locked(bool locked);
bool cursor_locked();
// Relative mouse motion for mouse look: the pointer is hidden and held, and the mouse delta
// keeps coming at the window's edges.
void set_relative_mouse(bool relative);
bool relative_mouse();

struct locale {
  std::string language;  // ISO 639-1, e.g. "zh", "pt", "en"
  std::string country;   // ISO 3166-1, e.g. "CN", "BR"; may be empty
  std::string script;    // "Hans" / "Hant" where known
};
// The device's preferred language (PELLIMOR_LOCALE overrides it, e.g. "pt-BR").
locale system_locale();
// "pt-BR" style; empty when unknown.
std::string culture_name();

bool has_focus();
// The window cannot be seen at all (hidden, or a browser page in the background): nothing is
// drawn for it.
bool is_hidden();
void add_focus_listener(std::function<void(bool focused)> fn);
void quit();
bool quit_requested();

namespace control {
void attach_window(SDL_Window* window);
SDL_Window* window();
void set_size(int width, int height);
void focus_changed(bool focused);
void set_hidden(bool hidden);
void reset_quit();
}  // namespace control

}  // namespace engine::display
