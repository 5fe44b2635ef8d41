// Grabbing and pulling on the touch layout, with one pointer (a mouse, a desktop browser) or two
// fingers (a phone): pressed on the fire button with the grabber in hand, the jaws catch the
// hook in 3-1's wall; dragged on from the button, the same pointer turns the view, or a second
// finger drags the look area, and the pull tears the hook out.
#include <gtest/gtest.h>

#include "flow/level_controller.hpp"
#include "frame/help_lib.hpp"
#include "frame/persistent_data.hpp"
#include "instruments/grabber.hpp"
#include "levels/step_entry.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"
#include "things/thing.hpp"
#include "view/gameplay_camera.hpp"

namespace {

namespace help_lib = pellimor::help_lib;
using engine::vec2;
using engine::vec3;

// The window point at the middle of a touch element.
vec2 window_point_of(const std::string& path) {
  auto* o = engine::world::instance().find(path);
  if (!o) return vec2(-1.0f);
  auto* rt = o->get_component<engine::ui::rect_transform>();
  auto* root = engine::ui::canvas::root_of(*o);
  if (!rt || !root) return vec2(-1.0f);
  vec2 corners[4];
  rt->canvas_corners(corners);
  const vec2 centre = (corners[0] + corners[2]) * 0.5f;
  const vec2 size = engine::input::screen_size();
  const vec2 t0 = root->window_to_target(vec2(0.0f)), t1 = root->window_to_target(size);
  return (centre - t0) / (t1 - t0) * size;
}

enum class hands { one_pointer, two_fingers };

class grab_and_pull : public ::testing::TestWithParam<hands> {
 protected:
  void TearDown() override {
    auto launch = engine::current_launch();
    launch.extra.erase("--gameplay-scene");
    engine::set_current_launch(launch);
  }
};

TEST_P(grab_and_pull, a_press_on_fire_catches_the_hook_and_a_drag_pulls_it_out) {
  engine::headless_world w{{.frame_time = 1.0 / 30.0}};
  auto launch = engine::current_launch();
  launch.extra["--gameplay-scene"] = "level_3_1_scene";
  engine::set_current_launch(launch);
  auto* lc = test::play_step(w);
  ASSERT_NE(lc, nullptr) << "the step never came to play";
  // Every instrument's description was seen already.
  if (auto* pd = pellimor::persistent_data::get()) pd->m_wh.fill(1);

  pellimor::thing* hook = nullptr;
  for (auto* t : pellimor::thing::in_play())
    if (t->m_thing_type == pellimor::thing_type::hook && (!hook || t->game_object().name() < hook->game_object().name())) hook = t;
  ASSERT_NE(hook, nullptr);
  const vec3 at = hook->rendered_centre();
  // A little under two units off the wall, looking at it.
  const vec3 out = hook->transform().up();
  auto* cam = pellimor::gameplay_camera::get();
  const vec3 eye = at + out * 1.8f;
  cam->place_at(eye, engine::math::look_rotation(at - eye, vec3(0, 0, 1)));
  lc->OnClick_Instrument(2);
  w.step_seconds(1.2);

  const vec2 fire = window_point_of("/touch_canvas/fire_button");
  const vec2 look = window_point_of("/touch_canvas/look_area");
  ASSERT_GT(fire.x, 0.0f);
  namespace ctl = engine::input::control;
  const bool one = GetParam() == hands::one_pointer;
  int frame = 0;
  vec2 pointer = fire, finger = look;
  w.loop().set_input_feed([&](std::uint64_t) {
    // Up and away from the wall, dragging on from the button or across the look area.
    const vec2 step(0.0f, one ? 9.0f : 12.0f);
    if (one) {
      if (frame == 0) {
        ctl::mouse_move(pointer, vec2(0.0f));
        ctl::mouse_button(0, true);
      } else if (frame > 12 && frame < 72) {
        pointer += step;
        ctl::mouse_move(pointer, step);
      } else if (frame == 80) {
        ctl::mouse_button(0, false);
      }
    } else {
      if (frame == 0) ctl::touch_event(1, engine::input::touch_phase::began, fire);
      if (frame == 10) ctl::touch_event(2, engine::input::touch_phase::began, finger);
      if (frame > 12 && frame < 72) {
        finger += step;
        ctl::touch_event(2, engine::input::touch_phase::moved, finger);
      }
      if (frame == 75) ctl::touch_event(2, engine::input::touch_phase::ended, finger);
      if (frame == 80) ctl::touch_event(1, engine::input::touch_phase::ended, fire);
    }
    ++frame;
  });
  auto* grabber = pellimor::grabber::get();
  ASSERT_NE(grabber, nullptr);
  bool caught = false;
  for (int i = 0; i < 90; ++i) {
    w.step();
    caught = caught || grabber->m_is_deforming_colon;
  }
  EXPECT_TRUE(caught) << "the press on the fire button caught the wall through the hook";
  EXPECT_TRUE(hook->m_is_plucked) << "the drag pulled the hook out";
}

INSTANTIATE_TEST_SUITE_P(touch_layout, grab_and_pull, ::testing::Values(hands::one_pointer, hands::two_fingers),
                         [](const auto& param_info) {
                           return param_info.param == hands::one_pointer ? "one_pointer" : "two_fingers";
                         });

}  // namespace
