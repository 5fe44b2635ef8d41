#include <gtest/gtest.h>

#include "frame/help_lib.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"

using pellimor::help_lib;

TEST(canvas_helpers, switch_canvas_and_scaler_and_take_the_named_cameras) {
  engine::headless_world w;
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
  help_lib::enable_canvas_components(bare, true);
  help_lib::insert_2d_camera_into_canvas(bare);
}
