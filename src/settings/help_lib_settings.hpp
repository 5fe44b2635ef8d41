#pragma once
// The settings' part of the shared library: the option accessors, the language helpers and the
// window-size and render-target helpers.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/generic_singleton.hpp"
#include "platform/display/display.hpp"
#include "settings/language_table.hpp"
#include "settings/language_type.hpp"

namespace engine {
class camera;
class render_texture;
}  // namespace engine
namespace engine::ui {
class raw_image;
}  // namespace engine::ui

namespace pellimor {

class dither_effect;

namespace help_lib {

// ---- Options ----
float get_sound_volume();
int get_sound_volume_raw();
float get_music_volume();
int get_music_volume_raw();
float get_look_sensitivity();
int get_look_sensitivity_raw();
// -1 when inverted, else +1: factors for the look input.
int get_invert_x();
int get_invert_y();

// ---- Language ----
// Maps an asset's text onto the twelve arrays; throws engine::data_error when the text is
// not one JSON object of string arrays. Absent members stay absent.
language_table language_json_to_arrays(std::string_view text, const std::string& asset = {});
// Logs one error line per absent language array; true when all twelve are present.
bool check_language_arrays_for_errors(const language_table& table, const std::string& asset = {});
// This build shows Simplified Chinese whatever the option says.
language_type get_current_language();
// The first-run language, from the device's language and culture.
language_type get_system_language();
// "<data folder>/screen_<hash of the local date and time>_<current language>.png".
std::string create_screenshot_path();
// Saves the window as it is now to create_screenshot_path(); false when nothing is drawn.
bool capture_screenshot();

// ---- Display ----
// The platform's screen resolutions, each width and height once, first listing kept.
std::vector<engine::display::resolution> get_supported_resolutions();
std::vector<engine::display::resolution> get_supported_resolutions(
    const std::vector<engine::display::resolution>& platform_list);
// old width / old height * new height in single precision, rounded half to even.
std::int32_t compute_new_resolution_width_and_maintain_aspect_ratio(int old_width, int old_height,
                                                                           int new_height);
// A target of that size with the old one's depth buffer and format, clamped and point
// filtered. The caller owns it.
std::unique_ptr<engine::render_texture> create_new_render_texture_from_old(
    const engine::render_texture& old, int width, int height);
// True for the two targets the scenes are built with, "3d_low" and "2d_low".
bool render_texture_is_original(const engine::render_texture& rt);
// Destroys a target a resize made; absent and authored targets are left alone.
void destroy_old_render_texture(engine::render_texture* rt);
// Gives the camera, and the image that shows its picture, a new target 480 (576) lines high
// at the window's aspect ratio. The camera owns the new target; the one it replaces goes
// unless it is authored.
void resize_3d_render_texture(engine::camera* cam_3d, engine::ui::raw_image* raw_image_3d);
void resize_2d_render_texture(engine::camera* cam_2d, engine::ui::raw_image* raw_image_2d);
inline dither_effect* get_dither_effect() { return singleton_slot<dither_effect>::s_instance; }

}  // namespace help_lib

}  // namespace pellimor
