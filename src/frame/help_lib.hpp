#pragma once
// The game's shared library: constants, object kinds and what each kind can do, the level
// sequence, clip names, the scene-singleton accessors and lookups and the store calls. The
// namespace is reopened by its other owners: options, language and display helpers in
// settings/help_lib_settings.hpp, the audio helpers in audio/help_lib_audio.hpp.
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

#ifndef PELLIMOR_STORE_APP_ID
#define PELLIMOR_STORE_APP_ID 3141590u
#endif

namespace pellimor {

class cinematic_data;
class colon;
class controls_ui;
class crosshair_ui;
class cutter;
class fade_from_black_graphic;
class fade_to_black_graphic;
class flash_ui;
class flusher;
class gameplay_camera;
class gameplay_gameobjects;
class grabber;
class hint_manager;
class language_strings;
class laser;
class level_controller;
class music_player;
class new_game_ui;
class options_ui;
class particle_fx;
class pause_ui;
class persistent_data;
class rotation_waypoint_manager;
class scan_progress_ui;
class scan_result_controller;
class scan_result_ui;
class scanner;
class servo_sound_audio_source;
class sound_clips;
class transition_ui;
class tutorial_ui_manager;
class weapon_desc_ui;
class weapon_text_ui;

namespace help_lib {

// ---- Instruments ----
inline constexpr int c_weapon_none = 0;
inline constexpr int c_weapon_scanner = 1;
inline constexpr int c_weapon_grabber = 2;
inline constexpr int c_weapon_cutter = 3;
inline constexpr int c_weapon_laser = 4;
inline constexpr int c_weapon_flusher = 5;

// ---- Physics layers ----
inline constexpr int c_physics_layer_default = 0;
inline constexpr int c_physics_layer_transparentfx = 1;
inline constexpr int c_physics_layer_ignore_raycast = 2;
inline constexpr int c_physics_layer_colon = 3;
inline constexpr int c_physics_layer_water = 4;
inline constexpr int c_physics_layer_ui = 5;
inline constexpr int c_physics_layer_doctor = 6;
inline constexpr int c_physics_layer_patient = 7;
inline constexpr int c_physics_layer_camera = 8;
inline constexpr int c_physics_layer_scan_results = 9;
inline constexpr int c_physics_layer_tutorial_trigger = 10;
inline constexpr int c_physics_layer_obstruction = 11;
// The instruments' aiming rays see the default, colon and obstruction layers.
inline constexpr int c_scan_mask = 2057;

// ---- Timing, rendering and colon ----
inline constexpr float c_weapon_switch_time = 0.5f;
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

// ---- Level sequence ----
// 26 entries. "level_base_scene" entries: scene, gameplay scene, level index; others: scene,
// level index; the final entry: the scene alone.
extern const std::vector<std::vector<std::string>> s_level_sequence;
// The entry at the saved sequence position (entry 0 when no progress record is loaded or its
// position is outside the table).
const std::vector<std::string>& get_level_sequence();

// ---- Animation clip names ----
extern const std::vector<std::string> s_doctor_clips;
extern const std::vector<std::string> s_old_lady_clips;
extern const std::vector<std::string> s_pica_clips;
extern const std::vector<std::string> s_fisherman_clips;
extern const std::vector<std::string> s_tubby_clips;
extern const std::vector<std::string> s_funny_clips;
extern const std::vector<std::string> s_tick_clips;
extern const std::vector<std::string> s_worm_clips;
extern const std::vector<std::string> s_egg_larvae_clips;
extern const std::vector<std::string> s_fish_clips;
extern const std::vector<std::string> s_louse_clips;
extern const std::vector<std::string> s_finger_clips;
extern const std::vector<std::string> s_ear_clips;
extern const std::vector<std::string> s_clown_clips;
extern const std::vector<std::string> s_tubby_end_clips;
// By level index 0..4.
extern const std::array<const std::vector<std::string>*, 5> s_patient_clips;

// ---- Scene singletons ----
inline sound_clips* get_sound() { return singleton_slot<sound_clips>::s_instance; }
inline particle_fx* get_particles() { return singleton_slot<particle_fx>::s_instance; }
inline gameplay_gameobjects* get_prefabs() { return singleton_slot<gameplay_gameobjects>::s_instance; }
inline cinematic_data* get_cinematic_data() { return singleton_slot<cinematic_data>::s_instance; }
inline tutorial_ui_manager* get_tutorial_manager() {
  return singleton_slot<tutorial_ui_manager>::s_instance;
}
inline transition_ui* get_transition_ui() { return singleton_slot<transition_ui>::s_instance; }
inline hint_manager* get_hint_manager() { return singleton_slot<hint_manager>::s_instance; }
inline crosshair_ui* get_crosshair_ui() { return singleton_slot<crosshair_ui>::s_instance; }
inline options_ui* get_options_ui() { return singleton_slot<options_ui>::s_instance; }
inline pause_ui* get_pause_ui() { return singleton_slot<pause_ui>::s_instance; }
inline controls_ui* get_controls_ui() { return singleton_slot<controls_ui>::s_instance; }
inline gameplay_camera* get_gameplay_camera() { return singleton_slot<gameplay_camera>::s_instance; }
inline scan_result_ui* get_scan_result_ui() { return singleton_slot<scan_result_ui>::s_instance; }
inline scan_progress_ui* get_scan_progress_ui() { return singleton_slot<scan_progress_ui>::s_instance; }
inline scan_result_controller* get_scan_result_controller() {
  return singleton_slot<scan_result_controller>::s_instance;
}
// The colon keeps its own static instance.
template <class C = colon> C* get_colon() { return C::s_instance; }
inline weapon_text_ui* get_weapon_text_ui() { return singleton_slot<weapon_text_ui>::s_instance; }
inline weapon_desc_ui* get_weapon_desc_ui() { return singleton_slot<weapon_desc_ui>::s_instance; }
// The waypoint list of the scene's waypoint manager, or null without one.
template <class M = rotation_waypoint_manager> auto* get_rotation_waypoints() {
  M* m = singleton_slot<M>::s_instance;
  return m ? &m->m_rotation_waypoints : nullptr;
}
inline level_controller* get_level_controller() { return singleton_slot<level_controller>::s_instance; }
inline flash_ui* get_flash_ui() { return singleton_slot<flash_ui>::s_instance; }
inline servo_sound_audio_source* get_servo_audio_source() {
  return singleton_slot<servo_sound_audio_source>::s_instance;
}
inline fade_from_black_graphic* get_fade_from_black() {
  return singleton_slot<fade_from_black_graphic>::s_instance;
}
inline fade_to_black_graphic* get_fade_to_black() {
  return singleton_slot<fade_to_black_graphic>::s_instance;
}
inline scanner* get_scanner() { return singleton_slot<scanner>::s_instance; }
inline cutter* get_cutter() { return singleton_slot<cutter>::s_instance; }
inline grabber* get_grabber() { return singleton_slot<grabber>::s_instance; }
inline laser* get_laser() { return singleton_slot<laser>::s_instance; }
inline flusher* get_flusher() { return singleton_slot<flusher>::s_instance; }
inline music_player* get_music_player() { return singleton_slot<music_player>::s_instance; }
inline new_game_ui* get_new_game_ui() { return singleton_slot<new_game_ui>::s_instance; }
inline persistent_data* get_persistent_data() { return singleton_slot<persistent_data>::s_instance; }
inline language_strings* get_language_strings() { return singleton_slot<language_strings>::s_instance; }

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

// ---- Store client (achievements) ----
inline const std::string s_ach_good_end = "ACH_GOOD_ENDING";
inline const std::string s_ach_bad_end = "ACH_BAD_ENDING";
inline const std::string s_ach_oops = "ACH_OOPS";
inline const std::string s_ach_scanners = "ACH_SCANNERS";
// The store's identifier of this game; a build setting (PELLIMOR_STORE_APP_ID).
inline std::uint32_t s_store_app_id = PELLIMOR_STORE_APP_ID;
// True once the store client was started.
inline bool s_steam = false;

void try_init_steam();
void try_shutdown_steam();
void try_unlock_achievement(const std::string& id);
void try_clear_achievement(const std::string& id);
void try_clear_all_achievements();
bool is_steam_overlay_enabled();
void shutdown_game();

}  // namespace help_lib

}  // namespace pellimor
