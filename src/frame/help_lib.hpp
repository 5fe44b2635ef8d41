#pragma once
// The game's shared library: its constants and the lookups by scene path and by type. Each
// manager answers for itself (sound_clips::get(), pause_ui::get(), ...). The namespace is
// reopened by its other owners: the level sequence (frame/level_sequence.hpp), the animation
// clip names (frame/clip_names.hpp) and the store calls (frame/achievements.hpp) beside it; the
// options, language and display helpers in settings/help_lib_settings.hpp, the audio helpers in
// audio/help_lib_audio.hpp.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/generic_singleton.hpp"
#include "frame/thing_type.hpp"
#include "platform/core/math.hpp"
#include "platform/io/object_template_fwd.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"

namespace pellimor {

namespace help_lib {

// ---- Timing, rendering and colon ----
inline constexpr float c_instrument_switch_time = 0.5f;
inline constexpr float c_scan_time_max = 5.0f;
inline constexpr float c_colon_pulsate_mult = 1.6f;
inline constexpr float c_colon_pulsate_speed = 1.25f;
inline constexpr int c_3d_render_height = 480;
inline constexpr int c_2d_render_height = 576;
inline constexpr const char* c_3d_rt_name = "3d_low";
inline constexpr const char* c_2d_rt_name = "2d_low";

// ---- Menu text colours ----
inline engine::color s_ui_text_default_col{0.2924528f, 0.2924528f, 0.2924528f, 1.0f};
inline engine::color s_ui_text_highlight_col{0.9245283f, 0.9245283f, 0.9245283f, 1.0f};
inline engine::color s_ui_text_locked_col{0.1f, 0.1f, 0.1f, 1.0f};
inline engine::color s_ui_text_yellow_col{1.0f, 0.8823529f, 0.666f, 1.0f};

// Material property handles, resolved once: "_Color" and "_MainTex".
extern const int s_shader_color_prop;
extern const int s_shader_maintex_prop;

// ---- Lookups (null when nothing matches) ----
template <class T> T* find_component(const engine::component& c) {
  return c.game_object().get_component<T>();
}
template <class T> T* find_component(const engine::scene_object& o) { return o.get_component<T>(); }
// "/2d_camera", "/render_canvas/3d_raw_image": from the roots of every loaded scene.
template <class T> T* find_component(std::string_view path) {
  engine::scene_object* o = engine::world::instance().find(path);
  return o ? o->get_component<T>() : nullptr;
}
template <class T> T* find_component(const engine::transform& parent, std::string_view path) {
  engine::transform* t = parent.find(path);
  return t ? t->game_object().get_component<T>() : nullptr;
}
template <class T> T* find_component_in_children(const engine::component& c) {
  return c.game_object().get_component_in_children<T>();
}
template <class T> T* find_component_in_parent(const engine::component& c) {
  return c.game_object().get_component_in_parent<T>();
}
template <class T> T* find_component_in_parent(engine::scene_object& o) {
  return o.get_component_in_parent<T>();
}
template <class T> std::vector<T*> find_components_in_children(const engine::component& c) {
  return c.game_object().get_components_in_children<T>();
}
template <class T> std::vector<T*> find_components_in_children(engine::scene_object& o) {
  return o.get_components_in_children<T>();
}
// The first active one in the loaded scenes.
template <class T> T* find_object() { return engine::world::instance().find_object_of_type<T>(); }
template <class T> std::vector<T*> find_objects(bool /*unused*/ = false) {
  return engine::world::instance().find_objects_of_type<T>();
}

// ---- Canvases ----
// Switches the canvas and the canvas scaler on the object on or off.
void enable_canvas_components(engine::scene_object& _go, bool _value);
// Makes "/2d_camera" (or "/3d_camera") the render camera of the canvas on the object.
void insert_2d_camera_into_canvas(engine::scene_object& _go);
void insert_3d_camera_into_canvas(engine::scene_object& _go);

// ---- Input ----
// True on the frame the primary pointer (a touch, or the left mouse button) goes down.
bool player_requests_continue();
// Canvases from this sort order up are advert overlays that take the pointer.
inline constexpr int c_overlay_sort_order = 100;

}  // namespace help_lib

}  // namespace pellimor
