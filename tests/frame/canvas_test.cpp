/*
 * Checks the canvas helpers on components put together by hand, and the continue request on an
 * overlay loaded from JSON, both in a headless world without a window.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "frame/help_lib.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"

namespace help_lib = pellimor::help_lib;

TEST(canvas_helpers, switch_canvas_and_scaler_and_take_the_named_cameras) {
  engine::headless_world w;
  // Both cameras are the same component type, so only the names of their objects tell the helpers
  // which one to take.
  auto* cam_2d = w.create("2d_camera").add_component<engine::camera>();
  auto* cam_3d = w.create("3d_camera").add_component<engine::camera>();
  auto& panel = w.create("panel");
  auto* c = panel.add_component<engine::ui::canvas>();
  auto* s = panel.add_component<engine::ui::canvas_scaler>();

  help_lib::enable_canvas_components(panel, false);
  EXPECT_FALSE(c->enabled());
  EXPECT_FALSE(s->enabled());
  help_lib::enable_canvas_components(panel, true);
  EXPECT_TRUE(c->enabled());
  EXPECT_TRUE(s->enabled());

  help_lib::insert_2d_camera_into_canvas(panel);
  EXPECT_EQ(c->m_render_camera, cam_2d);
  help_lib::insert_3d_camera_into_canvas(panel);
  EXPECT_EQ(c->m_render_camera, cam_3d);

  // An object without a canvas is left alone.
  auto& bare = w.create("bare");
  // There is nothing to expect here: the test passes if both calls return on an object that has
  // neither component.
  help_lib::enable_canvas_components(bare, true);
  help_lib::insert_2d_camera_into_canvas(bare);
}

TEST(continue_request, a_tap_on_an_advert_overlay_is_not_a_continue) {
  engine::headless_world w;
  // The panel's anchors cover the left half of the overlay, so a touch at x = 100 falls on it and
  // one at x = 1100 does not.
  nlohmann::json overlay = {
      {"name", "overlay"},
      {"components", {{{"type", "canvas"}, {"m_render_mode", "screen_space_overlay"}, {"m_sort_order", 150}}}},
      {"children",
       {{{"name", "panel"},
         {"components",
          {{{"type", "rect_transform"}, {"m_anchor_min", {0, 0}}, {"m_anchor_max", {0.5, 1}}},
           {{"type", "image"}, {"m_color", {0, 0, 0, 1}}}}}}}}};
  w.load_scene_json({{"objects", {overlay}}});
  w.step();
  auto tap = [&](float x) {
    engine::input::control::touch_event(0, engine::input::touch_phase::began, {x, 360.0f});
    // Asked while the touch has just begun. The release and the step after it finish this touch,
    // so that the next tap is a new one.
    bool asked = help_lib::player_requests_continue();
    engine::input::control::touch_event(0, engine::input::touch_phase::ended, {x, 360.0f});
    w.step();
    return asked;
  };
  EXPECT_FALSE(tap(100.0f));  // on the overlay's panel (left half)
  EXPECT_TRUE(tap(1100.0f));  // beside it
}
