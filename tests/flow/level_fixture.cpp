#include "level_fixture.hpp"

#include "platform/app/launch_options.hpp"
#include "platform/io/file_read.hpp"
#include "platform/io/file_system.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "settings/game_options.hpp"
#include "view/touch_fire_state.hpp"
#include "view/view_lib.hpp"

namespace test {

using json = nlohmann::json;

// One list for the instruments of every id, so the order of calls between different instruments is
// kept too. It is static and lasts from test to test, which is why SetUp clears it.
std::vector<std::string>& calls() {
  static std::vector<std::string> c;
  return c;
}

namespace {
// A black picture over the whole screen: anchors from 0 to 1 with no size added make it fill the
// canvas. The fade component sits on the root beside the canvas, and layer 5 is the one the
// culling mask of 2d_camera lists.
json overlay(const std::string& name, const std::string& component) {
  return {{"name", name},
          {"layer", 5},
          {"components", {{{"type", "canvas"}, {"m_render_mode", "screen_space_camera"}, {"m_render_camera", "/2d_camera"}},
                          {{"type", component}}}},
          {"children",
           {{{"name", "graphic"},
             {"components",
              {{{"type", "rect_transform"}, {"m_anchor_min", {0, 0}}, {"m_anchor_max", {1, 1}}, {"m_size_delta", {0, 0}}},
               {{"type", "image"}, {"m_color", {0, 0, 0, 1}}}}}}}}};
}
}  // namespace

void level_fixture::SetUp() {
  calls().clear();
  // These are statics, so a value left by an earlier test would otherwise reach this one.
  pellimor::touch_fire_state::s_is_pressed = false;
  pellimor::view_lib::s_fire_button_held = false;
  pellimor::game_options::s_look_sensitivity = 10;
  // Kept before the test assets are put in front, so TearDown can restore exactly this list.
  m_roots = engine::resources::roots();
  engine::resources::add_root_front(PELLIMOR_TEST_DATA "/assets");
  auto launch = engine::current_launch();
  // The controller brings in this test scene as its step, so the name must be set before
  // load_level.
  launch.extra["--gameplay-scene"] = "lf_test_step";
  engine::set_current_launch(launch);
  w.loop().set_input_feed([this](std::uint64_t) {
    if (m_frames.empty()) return;
    // Taken out of the queue before anything runs: a function that itself calls at_frame(0) then
    // adds to the next frame and not to the list being walked.
    auto now = std::move(m_frames.front());
    m_frames.pop_front();
    for (auto& fn : now) fn();
  });
}

void level_fixture::TearDown() {
  engine::resources::set_roots(m_roots);
  pellimor::touch_fire_state::s_is_pressed = false;
}

// The position in the array is the order of the root objects, which the input order tests rely on.
// The fatal check at the end returns from this function alone, not from the test that called it.
void level_fixture::load_level(const std::vector<json>& extra, const std::vector<json>& after) {
  json objects = json::array();
  objects.push_back({{"name", "persistent_data"}, {"components", {{{"type", "persistent_data"}}}}});
  objects.push_back({{"name", "language_strings"}, {"components", {{{"type", "language_strings"}}}}});
  objects.push_back({{"name", "sound_clips"}, {"components", {{{"type", "sound_clips"}}}}});
  objects.push_back({{"name", "music_player"}, {"components", {{{"type", "music_player"}}}}});
  objects.push_back({{"name", "2d_camera"}, {"components", {{{"type", "camera"}, {"m_culling_mask", {5}}}}}});
  objects.push_back({{"name", "3d_camera"},
                     {"components",
                      {{{"type", "camera"}},
                       {{"type", "rigid_body"}, {"m_use_gravity", false}, {"m_freeze_rotation", true}},
                       {{"type", "sphere_collider"}, {"m_radius", 0.3}},
                       {{"type", "gameplay_camera"}, {"b_useMobile", false}}}}});
  objects.push_back({{"name", "crosshair"}, {"template", "gameobjects/hud/crosshair"}});
  objects.push_back({{"name", "weapon_text"}, {"template", "gameobjects/hud/weapon_text"}});
  objects.push_back({{"name", "weapon_desc"}, {"template", "gameobjects/hud/weapon_desc"}});
  objects.push_back({{"name", "pause_menu"}, {"template", "gameobjects/menus/pause_menu"}});
  objects.push_back({{"name", "options_screen"}, {"template", "gameobjects/menus/options_screen"}});
  objects.push_back({{"name", "controls_screen"}, {"template", "gameobjects/menus/controls_screen"}});
  objects.push_back({{"name", "gamepad_connection_checker"}, {"components", {{{"type", "gamepad_connection_checker"}}}}});
  objects.push_back(overlay("fade_from_black", "fade_from_black_graphic"));
  objects.push_back(overlay("fade_to_black", "fade_to_black_graphic"));
  objects.push_back({{"name", "instruments"}});
  for (auto& e : extra) objects.push_back(e);
  objects.push_back({{"name", "level_controller"}, {"components", {{{"type", "level_controller"}}}}});
  for (auto& e : after) objects.push_back(e);
  w.load_scene_json({{"objects", objects}}, "lf_test_level");
  auto* holder = engine::world::instance().find("/instruments");
  holder->add_component<noting_instrument<1>>();
  holder->add_component<noting_instrument<2>>();
  holder->add_component<noting_instrument<3>>();
  holder->add_component<noting_instrument<4>>();
  holder->add_component<noting_instrument<5>>();
  lc = pellimor::level_controller::get();
  ASSERT_NE(lc, nullptr);
}

void level_fixture::play() {
  // 400 frames of 0.02 s are 8 s, enough for the load and the 5 s fade; the limit keeps a
  // controller that never plays from hanging the test.
  for (int i = 0; i < 400 && lc->game_state() != pellimor::level_controller::c_play_state; ++i) w.step();
  ASSERT_EQ(lc->game_state(), pellimor::level_controller::c_play_state);
  // Drops what was noted on the way, so a test sees the calls made from here on.
  take_calls();
}

// The queue grows as needed: 1 on an empty queue adds two entries and uses the second. Functions
// given to the same frame run in the order they were added.
void level_fixture::at_frame(int frames_ahead, std::function<void()> fn) {
  while (static_cast<int>(m_frames.size()) <= frames_ahead) m_frames.emplace_back();
  m_frames[static_cast<std::size_t>(frames_ahead)].push_back(std::move(fn));
}

// Takes two steps to complete. After a single step the release is still queued, and a second tap
// then puts its press in the same frame, behind that release, so it still counts as a new press.
void level_fixture::tap(engine::input::key k) {
  at_frame(0, [k] { engine::input::control::key_event(k, true); });
  at_frame(1, [k] { engine::input::control::key_event(k, false); });
}

void level_fixture::tap(engine::input::pad_button b) {
  at_frame(0, [b] { engine::input::control::pad_button_event(b, true); });
  at_frame(1, [b] { engine::input::control::pad_button_event(b, false); });
}

void level_fixture::scroll(float y) {
  at_frame(0, [y] { engine::input::control::mouse_wheel({0.0f, y}); });
}

std::vector<std::string> level_fixture::take_calls() {
  auto out = calls();
  calls().clear();
  return out;
}

// A missing object counts as not active. Just the object's own flag is read, so an inactive parent
// does not show here.
bool level_fixture::active(const std::string& path) const {
  auto* o = engine::world::instance().find(path);
  return o && o->active_self();
}

// No readable file gives a null value, and text that is not JSON a discarded one instead of an
// exception.
json level_fixture::saved_progress() const {
  auto text = engine::io::read_file(engine::io::persistent_data_path() / "pdata.colon", engine::io::limits::c_player_file);
  return text ? json::parse(text.text, nullptr, false) : json();
}

}  // namespace test
