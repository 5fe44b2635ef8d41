#pragma once
// The game's shared library: constants, object kinds and what each kind can do, the level
// sequence, clip names, the scene-singleton accessors and lookups, the store calls and the
// option, language and display helpers every subsystem reads.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/generic_singleton.hpp"
#include "frame/thing_type.hpp"
#include "platform/core/math.hpp"
#include "platform/display/display.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "settings/language_table.hpp"
#include "settings/language_type.hpp"

#ifndef PELLIMOR_STORE_APP_ID
#define PELLIMOR_STORE_APP_ID 3141590u
#endif

namespace engine {
class audio_source;
class camera;
class render_texture;
}  // namespace engine
namespace engine::ui {
class raw_image;
}  // namespace engine::ui

namespace pellimor {

class PSX_Dither_ImageEffect;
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

class help_lib {
 public:
  // ---- Instruments ----
  static constexpr int c_weapon_none = 0;
  static constexpr int c_weapon_scanner = 1;
  static constexpr int c_weapon_grabber = 2;
  static constexpr int c_weapon_cutter = 3;
  static constexpr int c_weapon_laser = 4;
  static constexpr int c_weapon_flusher = 5;

  // ---- Physics layers ----
  static constexpr int c_physics_layer_default = 0;
  static constexpr int c_physics_layer_transparentfx = 1;
  static constexpr int c_physics_layer_ignore_raycast = 2;
  static constexpr int c_physics_layer_colon = 3;
  static constexpr int c_physics_layer_water = 4;
  static constexpr int c_physics_layer_ui = 5;
  static constexpr int c_physics_layer_doctor = 6;
  static constexpr int c_physics_layer_patient = 7;
  static constexpr int c_physics_layer_camera = 8;
  static constexpr int c_physics_layer_scan_results = 9;
  static constexpr int c_physics_layer_tutorial_trigger = 10;
  static constexpr int c_physics_layer_obstruction = 11;
  // The instruments' aiming rays see the default, colon and obstruction layers.
  static constexpr int c_scan_mask = 2057;

  // ---- Timing, rendering and colon ----
  static constexpr float c_weapon_switch_time = 0.5f;
  static constexpr float c_scan_time_max = 5.0f;
  static constexpr float c_colon_pulsate_mult = 1.6f;
  static constexpr float c_colon_pulsate_speed = 1.25f;
  static constexpr int c_3d_render_height = 480;
  static constexpr int c_2d_render_height = 576;
  static constexpr const char* c_3d_rt_name = "3d_low";
  static constexpr const char* c_2d_rt_name = "2d_low";

  // ---- Menu text colours ----
  static inline engine::color s_ui_text_default_col{0.2924528f, 0.2924528f, 0.2924528f, 1.0f};
  static inline engine::color s_ui_text_highlight_col{0.9245283f, 0.9245283f, 0.9245283f, 1.0f};
  static inline engine::color s_ui_text_locked_col{0.1f, 0.1f, 0.1f, 1.0f};
  static inline engine::color s_ui_text_yellow_col{1.0f, 0.8823529f, 0.666f, 1.0f};

  // Material property handles, resolved once: "_Color" and "_MainTex".
  static const int s_shader_color_prop;
  static const int s_shader_maintex_prop;

  // ---- Object kinds ----
  // The first listed substring contained in the name decides (compound names first).
  static thing_type get_thing_type_from_string(std::string_view n);
  // The number of real kinds, colon (0) to tubby_gib (44): 45.
  static int get_thing_type_num();

  static bool is_grabbable_and_not_colon(thing_type t);
  static bool is_pluckable(thing_type t);
  static bool can_make_fleshy_grab_sound(thing_type t);
  static bool can_make_metallic_grab_sound(thing_type t);
  static bool can_make_cracky_grab_sound(thing_type t);
  static bool can_make_sparks_with_cutter(thing_type t);
  static bool can_make_blood_fountain(thing_type t);
  static bool can_start_plucked(thing_type t);
  static bool can_make_death_explosion(thing_type t);
  static bool can_gib(thing_type t);
  static bool can_splat(thing_type t);
  // The cream splats for creamy kinds, the blood splats for every other; an empty list when
  // the scene has no object catalogue.
  static const std::vector<const engine::object_template*>& get_splat_type(thing_type t);
  static int get_correct_physics_layer(thing_type t);

  // ---- Level sequence ----
  // 26 entries. "level_base_scene" entries: scene, gameplay scene, level index; others: scene,
  // level index; the final entry: the scene alone.
  static const std::vector<std::vector<std::string>> s_level_sequence;
  // The entry at the saved sequence position (entry 0 when no progress record is loaded or its
  // position is outside the table).
  static const std::vector<std::string>& get_level_sequence();

  // ---- Animation clip names ----
  static const std::vector<std::string> s_doctor_clips;
  static const std::vector<std::string> s_old_lady_clips;
  static const std::vector<std::string> s_pica_clips;
  static const std::vector<std::string> s_fisherman_clips;
  static const std::vector<std::string> s_tubby_clips;
  static const std::vector<std::string> s_funny_clips;
  static const std::vector<std::string> s_tick_clips;
  static const std::vector<std::string> s_worm_clips;
  static const std::vector<std::string> s_egg_larvae_clips;
  static const std::vector<std::string> s_fish_clips;
  static const std::vector<std::string> s_louse_clips;
  static const std::vector<std::string> s_finger_clips;
  static const std::vector<std::string> s_ear_clips;
  static const std::vector<std::string> s_clown_clips;
  static const std::vector<std::string> s_tubby_end_clips;
  // By level index 0..4.
  static const std::array<const std::vector<std::string>*, 5> s_patient_clips;

  // ---- Scene singletons ----
  static sound_clips* get_sound() { return generic_singleton<sound_clips>::s_instance; }
  static particle_fx* get_particles() { return generic_singleton<particle_fx>::s_instance; }
  static gameplay_gameobjects* get_prefabs() { return generic_singleton<gameplay_gameobjects>::s_instance; }
  static cinematic_data* get_cinematic_data() { return generic_singleton<cinematic_data>::s_instance; }
  static tutorial_ui_manager* get_tutorial_manager() {
    return generic_singleton<tutorial_ui_manager>::s_instance;
  }
  static transition_ui* get_transition_ui() { return generic_singleton<transition_ui>::s_instance; }
  static hint_manager* get_hint_manager() { return generic_singleton<hint_manager>::s_instance; }
  static crosshair_ui* get_crosshair_ui() { return generic_singleton<crosshair_ui>::s_instance; }
  static options_ui* get_options_ui() { return generic_singleton<options_ui>::s_instance; }
  static pause_ui* get_pause_ui() { return generic_singleton<pause_ui>::s_instance; }
  static controls_ui* get_controls_ui() { return generic_singleton<controls_ui>::s_instance; }
  static gameplay_camera* get_gameplay_camera() { return generic_singleton<gameplay_camera>::s_instance; }
  static scan_result_ui* get_scan_result_ui() { return generic_singleton<scan_result_ui>::s_instance; }
  static scan_progress_ui* get_scan_progress_ui() { return generic_singleton<scan_progress_ui>::s_instance; }
  static scan_result_controller* get_scan_result_controller() {
    return generic_singleton<scan_result_controller>::s_instance;
  }
  // The colon keeps its own static instance.
  template <class C = colon> static C* get_colon() { return C::s_instance; }
  static weapon_text_ui* get_weapon_text_ui() { return generic_singleton<weapon_text_ui>::s_instance; }
  static weapon_desc_ui* get_weapon_desc_ui() { return generic_singleton<weapon_desc_ui>::s_instance; }
  // The waypoint list of the scene's waypoint manager, or null without one.
  template <class M = rotation_waypoint_manager> static auto* get_rotation_waypoints() {
    M* m = generic_singleton<M>::s_instance;
    return m ? &m->m_rotation_waypoints : nullptr;
  }
  static level_controller* get_level_controller() { return generic_singleton<level_controller>::s_instance; }
  static flash_ui* get_flash_ui() { return generic_singleton<flash_ui>::s_instance; }
  static servo_sound_audio_source* get_servo_audio_source() {
    return generic_singleton<servo_sound_audio_source>::s_instance;
  }
  static fade_from_black_graphic* get_fade_from_black() {
    return generic_singleton<fade_from_black_graphic>::s_instance;
  }
  static fade_to_black_graphic* get_fade_to_black() {
    return generic_singleton<fade_to_black_graphic>::s_instance;
  }
  static scanner* get_scanner() { return generic_singleton<scanner>::s_instance; }
  static cutter* get_cutter() { return generic_singleton<cutter>::s_instance; }
  static grabber* get_grabber() { return generic_singleton<grabber>::s_instance; }
  static laser* get_laser() { return generic_singleton<laser>::s_instance; }
  static flusher* get_flusher() { return generic_singleton<flusher>::s_instance; }
  static music_player* get_music_player() { return generic_singleton<music_player>::s_instance; }
  static new_game_ui* get_new_game_ui() { return generic_singleton<new_game_ui>::s_instance; }
  static persistent_data* get_persistent_data() { return generic_singleton<persistent_data>::s_instance; }
  static language_strings* get_language_strings() { return generic_singleton<language_strings>::s_instance; }

  // ---- Lookups (null when nothing matches) ----
  template <class T> static T* find_component(const engine::component& c) {
    return c.game_object().get_component<T>();
  }
  template <class T> static T* find_component(const engine::scene_object& o) { return o.get_component<T>(); }
  // "/2d_camera", "/render_canvas/3d_raw_image": from the roots of every loaded scene.
  template <class T> static T* find_component(std::string_view path) {
    engine::scene_object* o = engine::world::instance().find(path);
    return o ? o->get_component<T>() : nullptr;
  }
  template <class T> static T* find_component(const engine::transform& parent, std::string_view path) {
    engine::transform* t = parent.find(path);
    return t ? t->game_object().get_component<T>() : nullptr;
  }
  template <class T> static T* find_component_in_children(const engine::component& c) {
    return c.game_object().get_component_in_children<T>();
  }
  template <class T> static T* find_component_in_parent(const engine::component& c) {
    return c.game_object().get_component_in_parent<T>();
  }
  template <class T> static T* find_component_in_parent(engine::scene_object& o) {
    return o.get_component_in_parent<T>();
  }
  template <class T> static std::vector<T*> find_components_in_children(const engine::component& c) {
    return c.game_object().get_components_in_children<T>();
  }
  template <class T> static std::vector<T*> find_components_in_children(engine::scene_object& o) {
    return o.get_components_in_children<T>();
  }
  // The first active one in the loaded scenes.
  template <class T> static T* find_object() { return engine::world::instance().find_object_of_type<T>(); }
  template <class T> static std::vector<T*> find_objects(bool /*unused*/ = false) {
    return engine::world::instance().find_objects_of_type<T>();
  }

  // ---- Canvases ----
  // Switches the canvas and the canvas scaler on the object on or off.
  static void enable_canvas_components(engine::scene_object& _go, bool _value);
  // Makes "/2d_camera" (or "/3d_camera") the render camera of the canvas on the object.
  static void insert_2d_camera_into_canvas(engine::scene_object& _go);
  static void insert_3d_camera_into_canvas(engine::scene_object& _go);

  // ---- Input ----
  // True on the frame the primary pointer (a touch, or the left mouse button) goes down.
  static bool player_requests_continue();
  // Canvases from this sort order up are advert overlays that take the pointer.
  static constexpr int c_overlay_sort_order = 100;

  // ---- Store client (achievements) ----
  static inline const std::string s_ach_good_end = "ACH_GOOD_ENDING";
  static inline const std::string s_ach_bad_end = "ACH_BAD_ENDING";
  static inline const std::string s_ach_oops = "ACH_OOPS";
  static inline const std::string s_ach_scanners = "ACH_SCANNERS";
  // The store's identifier of this game; a build setting (PELLIMOR_STORE_APP_ID).
  static inline std::uint32_t s_store_app_id = PELLIMOR_STORE_APP_ID;
  // True once the store client was started.
  static inline bool s_steam = false;

  static void try_init_steam();
  static void try_shutdown_steam();
  static void try_unlock_achievement(const std::string& id);
  static void try_clear_achievement(const std::string& id);
  static void try_clear_all_achievements();
  static bool is_steam_overlay_enabled();
  static void shutdown_game();

  // ---- Options ----
  static float get_sound_volume();
  static int get_sound_volume_raw();
  static float get_music_volume();
  static int get_music_volume_raw();
  static float get_look_sensitivity();
  static int get_look_sensitivity_raw();
  // -1 when inverted, else +1: factors for the look input.
  static int get_invert_x();
  static int get_invert_y();

  // ---- Language ----
  // Maps an asset's text onto the twelve arrays; throws engine::data_error when the text is
  // not one JSON object of string arrays. Absent members stay absent.
  static language_table language_json_to_arrays(std::string_view text, const std::string& asset = {});
  // Logs one error line per absent language array; true when all twelve are present.
  static bool check_language_arrays_for_errors(const language_table& table, const std::string& asset = {});
  // This build shows Simplified Chinese whatever the option says.
  static language_type get_current_language();
  // The first-run language, from the device's language and culture.
  static language_type get_system_language();
  // "<data folder>/screen_<hash of the local date and time>_<current language>.png".
  static std::string create_screenshot_path();
  // Saves the window as it is now to create_screenshot_path(); false when nothing is drawn.
  static bool capture_screenshot();

  // ---- Display ----
  // The platform's screen resolutions, each width and height once, first listing kept.
  static std::vector<engine::display::resolution> get_supported_resolutions();
  static std::vector<engine::display::resolution> get_supported_resolutions(
      const std::vector<engine::display::resolution>& platform_list);
  // old width / old height * new height in single precision, rounded half to even.
  static std::int32_t compute_new_resolution_width_and_maintain_aspect_ratio(int old_width, int old_height,
                                                                             int new_height);
  // A target of that size with the old one's depth buffer and format, clamped and point
  // filtered. The caller owns it.
  static std::unique_ptr<engine::render_texture> create_new_render_texture_from_old(
      const engine::render_texture& old, int width, int height);
  // True for the two targets the scenes are built with, "3d_low" and "2d_low".
  static bool render_texture_is_original(const engine::render_texture& rt);
  // Destroys a target a resize made; absent and authored targets are left alone.
  static void destroy_old_render_texture(engine::render_texture* rt);
  // Gives the camera, and the image that shows its picture, a new target 480 (576) lines high
  // at the window's aspect ratio. The camera owns the new target; the one it replaces goes
  // unless it is authored.
  static void resize_3d_render_texture(engine::camera* cam_3d, engine::ui::raw_image* raw_image_3d);
  static void resize_2d_render_texture(engine::camera* cam_2d, engine::ui::raw_image* raw_image_2d);
  static PSX_Dither_ImageEffect* get_dither_effect() { return generic_singleton<PSX_Dither_ImageEffect>::s_instance; }

  // ---- Audio ----
  // For the instruments' looping sounds; a null source is left alone.
  static void play_audio_if_not_playing(engine::audio_source* a);
  static void stop_audio_if_playing(engine::audio_source* a);
};

}  // namespace pellimor
