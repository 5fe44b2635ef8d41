/*
 * Drives a button and a slider with simulated touches and direct setter calls, and checks what
 * reaches the methods bound to them in the scene data. menu_scene builds one canvas with a
 * ui_probe, the button and the slider; the bindings name the probe by its path, and the probe
 * records the calls it gets. The tests load that scene first and look up the widgets by path
 * afterwards. Those that touch the screen also set the devices before loading.
 */
#include <nlohmann/json.hpp>

#include "platform/scene/data_error.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/slider.hpp"
#include "ui_fixture.hpp"

using engine::vec2;
using engine::input::touch_phase;
namespace ctl = engine::input::control;

namespace {

// The button's bindings go in as given, so a test can pass broken ones; the slider's binding is
// fixed.
nlohmann::json menu_scene(nlohmann::json on_click) {
  return {{"objects",
           {{{"name", "ui"},
             {"components", {{{"type", "canvas"}}}},
             {"children",
              {{{"name", "target"}, {"components", {{{"type", "ui_probe"}}}}},
               test::element("ok", {0, 0}, {200, 100}, {{{"type", "button"}, {"m_on_click", on_click}}}),
               // Window x 440..840 at y 160; whole numbers 0..10.
               test::element("volume", {0, -200}, {400, 40},
                             {{{"type", "slider"},
                               {"m_max_value", 10},
                               {"m_whole_numbers", true},
                               {"m_value", 5},
                               {"m_on_value_changed", {{{"target", "/ui/target"}, {"method", "on_volume"}}}}}})}}}}}};
}

// The first entry names the component and the second leaves it out, and both have to find the
// probe. One tap runs the two of them.
const nlohmann::json good_calls = {
    {{"target", "/ui/target"}, {"component", "ui_probe"}, {"method", "OnClick_Test"}},
    {{"target", "/ui/target"}, {"method", "OnClick_Instrument"}, {"argument", 3}}};

struct controls : test::ui_world {
  // Press and release share a finger id and come in separate frames, so the button sees a press
  // that lasts into the next frame.
  void tap(vec2 at) {
    frame([at] { touch(7, touch_phase::began, at); });
    frame([at] { touch(7, touch_phase::ended, at); });
  }
};

TEST_F(controls, a_tap_calls_the_methods_bound_in_the_scene) {
  ctl::set_devices(true, false, true);
  w.load_scene_json(menu_scene(good_calls));
  auto* probe = find<test::ui_probe>("/ui/target");
  int listened = 0;
  find<engine::ui::button>("/ui/ok")->on_click().add_listener([&] { ++listened; });
  // The button is 200 wide around x = 640, so it spans 540 to 740: this tap hits it and the one at
  // 900 misses.
  tap({640, 360});
  EXPECT_EQ(probe->calls, 1);
  EXPECT_EQ(probe->instrument_id, 3);
  EXPECT_EQ(listened, 1);
  tap({900, 360});  // beside the button
  EXPECT_EQ(probe->calls, 1);
}

TEST_F(controls, a_button_shows_its_press_and_obeys_its_group) {
  ctl::set_devices(true, false, true);
  w.load_scene_json(menu_scene(good_calls));
  auto* probe = find<test::ui_probe>("/ui/target");
  auto* b = find<engine::ui::button>("/ui/ok");
  auto* img = find<engine::ui::image>("/ui/ok");
  frame([] { touch(1, touch_phase::began, {640, 360}); });
  EXPECT_EQ(img->m_tint, b->m_pressed_color);
  frame([] { touch(1, touch_phase::ended, {640, 360}); });
  EXPECT_EQ(img->m_tint, b->m_normal_color);
  // The group sits on the canvas object, the button's parent, so the setting has to reach the
  // button from above. The count below stays at the 1 from the first press.
  auto* group = engine::world::instance().find("/ui")->add_component<engine::ui::canvas_group>();
  group->m_interactable = false;
  tap({640, 360});
  EXPECT_EQ(probe->calls, 1);
  w.step();
  EXPECT_EQ(img->m_tint, b->m_disabled_color);
}

TEST_F(controls, bad_bindings_are_data_errors) {
  // In order: an unknown method, an unknown target, a component without that method, a missing
  // argument, one of the wrong type, one the method doesn't take, and no target. The load itself
  // has to throw; nothing is tapped.
  const nlohmann::json cases[] = {
      {{{"target", "/ui/target"}, {"method", "OnClick_Nothing"}}},
      {{{"target", "/ui/nobody"}, {"method", "OnClick_Test"}}},
      {{{"target", "/ui/target"}, {"component", "button"}, {"method", "OnClick_Test"}}},
      {{{"target", "/ui/target"}, {"method", "OnClick_Instrument"}}},
      {{{"target", "/ui/target"}, {"method", "OnClick_Instrument"}, {"argument", "three"}}},
      {{{"target", "/ui/target"}, {"method", "OnClick_Test"}, {"argument", 1}}},
      {{{"method", "OnClick_Test"}}},
  };
  for (const auto& calls : cases) {
    engine::world::instance().reset();
    EXPECT_THROW(w.load_scene_json(menu_scene(calls)), engine::data_error) << calls;
  }
}

TEST_F(controls, slider_values_are_clamped_and_rounded) {
  w.load_scene_json(menu_scene(good_calls));
  auto* s = find<engine::ui::slider>("/ui/volume");
  int changes = 0;
  s->on_value_changed().add_listener([&](float) { ++changes; });
  struct {
    float set, value;
  } cases[] = {{7.6f, 8}, {7.5f, 8}, {6.5f, 6}, {12, 10}, {-1, 0}, {0.4f, 0}};
  // The slider keeps its value between cases, so their order decides the count: 5 to 8, 8 again,
  // then 6, 10, 0, and 0 again make four changes. 6.5 giving 6 while 7.5 gives 8 shows that halves
  // round to the even number.
  for (auto& c : cases) {
    s->set_value(c.set);
    EXPECT_EQ(s->value(), c.value) << c.set;
  }
  EXPECT_EQ(changes, 4) << "7.5 and 0.4 round to the value already there";
  s->set_whole_numbers(false);
  s->set_value(7.9f);
  EXPECT_FLOAT_EQ(s->value(), 7.9f);
}

TEST_F(controls, a_slider_follows_the_finger_without_a_drag_threshold) {
  ctl::set_devices(true, false, true);
  w.load_scene_json(menu_scene(good_calls));
  auto* probe = find<test::ui_probe>("/ui/target");
  auto* s = find<engine::ui::slider>("/ui/volume");
  // 0.3 of the 400-pixel bar is 0.3 of the range 0..10, so the press alone sets 3. The later moves
  // give 3.2, rounded to 3, then 8.4, rounded to 8, and a point past the right end is clamped to
  // 10.
  frame([] { touch(2, touch_phase::began, {440 + 0.3f * 400, 160}); });
  EXPECT_EQ(s->value(), 3);
  EXPECT_EQ(probe->value, 3) << "bound to the changing value";
  frame([] { touch(2, touch_phase::moved, {440 + 0.32f * 400, 160}); });  // 8 pixels
  EXPECT_EQ(s->value(), 3);
  frame([] { touch(2, touch_phase::moved, {440 + 0.84f * 400, 300}); });  // off the bar, still held
  EXPECT_EQ(s->value(), 8);
  frame([] { touch(2, touch_phase::moved, {2000, 160}); });
  EXPECT_EQ(s->value(), 10);
  EXPECT_EQ(probe->value, 10);
}

}  // namespace
