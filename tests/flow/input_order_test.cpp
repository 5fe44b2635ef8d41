// The player's input of a frame reaches the endoscope and the instrument in hand on that frame,
// wherever the objects that gather it stand in the scene.
#include "level_fixture.hpp"

#include "frame/persistent_data.hpp"
#include "frame/player_command.hpp"
#include "platform/app/launch_options.hpp"
#include "view/gameplay_camera.hpp"

namespace {

namespace ctl = engine::input::control;
using V = std::vector<std::string>;

// Under the desktop controls, with the mouse and keyboard or with a gamepad.
struct order_case {
  const char* what;
  bool controls_after_level;  // the desktop controls' object stands after the level controller
  void (*fire)(bool down);
  void (*forward)();
  void (*next_instrument)(test::level_fixture&);
};

// Runs one scenario for several devices and object orders. The launch options are global, so
// TearDown takes the extra flag out again; otherwise later tests would start under the desktop
// controls.
class input_order : public test::level_fixture, public ::testing::WithParamInterface<order_case> {
 public:
  void TearDown() override {
    // This is a copy: the erasure counts once set_current_launch hands it back.
    auto launch = engine::current_launch();
    launch.extra.erase("--desktop-controls");
    engine::set_current_launch(launch);
    level_fixture::TearDown();
  }
};

TEST_P(input_order, fire_and_movement_reach_the_play_on_their_own_frame) {
  const auto& c = GetParam();
  auto launch = engine::current_launch();
  launch.extra["--desktop-controls"] = "";
  // Set before load_level, so that the objects of the scene find the option when they come up.
  engine::set_current_launch(launch);
  const nlohmann::json controls = {{"name", "desktop_controls"}, {"components", {{{"type", "desktop_controls"}}}}};
  if (c.controls_after_level)
    load_level({}, {controls});
  else
    load_level({controls});
  play();
  pellimor::persistent_data::get()->m_wh = {1, 1, 1, 1, 1};
  // Put in hand directly, without a switch, so no "2.in" is noted and the first call seen below is
  // the fire itself.
  lc->m_current_instrument = 2;

  // Fire comes before forward: for the gamepad cases it is the trigger that connects the pad, and
  // the stick moves after that.
  at_frame(0, [&c] {
    c.fire(true);
    c.forward();
  });
  // A single step has to carry the input from the feed to the instrument. If the controls ran
  // after the level controller, the press would be noted one frame late and this would read
  // "2.update".
  w.step();
  EXPECT_EQ(take_calls(), V{"2.fire"}) << "the instrument sees the press on its frame";
  EXPECT_GT(pellimor::gameplay_camera::get()->m_movement.z, 0.0f) << "and the endoscope starts forward";
  c.next_instrument(*this);
  // Two steps cover the press and the release of the tap. The fire button is still held, so the
  // instrument notes "update": "fire" is for the frame it went down.
  w.step(2);
  EXPECT_FALSE(lc->m_switching_instruments) << "no switching while firing";
  EXPECT_EQ(take_calls(), (V{"2.update", "2.update"}));

  at_frame(0, [&c] { c.fire(false); });
  w.step();
  EXPECT_EQ(take_calls(), V{"2.update"});
  EXPECT_FALSE(pellimor::player_command::current().fire);
}

void mouse(bool down) { ctl::mouse_button(0, down); }
void key_w() { ctl::key_event(engine::input::key::w, true); }
void key_3(test::level_fixture& f) { f.tap(engine::input::key::alpha3); }
// A released trigger is the axis back at 0, a full pull is 1.
void trigger(bool down) {
  ctl::pad_connected(true);
  ctl::pad_axis_value(engine::input::pad_axis::right_trigger, down ? 1.0f : 0.0f);
}
void stick_up() { ctl::pad_axis_value(engine::input::pad_axis::left_y, 1.0f); }
void pad_east(test::level_fixture& f) { f.tap(engine::input::pad_button::east); }

// Two devices times two object orders; the text in `what` becomes the test's name and so must
// differ from case to case.
INSTANTIATE_TEST_SUITE_P(cases, input_order,
                         ::testing::Values(order_case{"mouse_controls_first", false, mouse, key_w, key_3},
                                           order_case{"mouse_controls_last", true, mouse, key_w, key_3},
                                           order_case{"gamepad_controls_first", false, trigger, stick_up, pad_east},
                                           order_case{"gamepad_controls_last", true, trigger, stick_up, pad_east}),
                         [](const auto& param_info) { return std::string(param_info.param.what); });

}  // namespace
