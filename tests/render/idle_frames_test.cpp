// An idle game draws nothing: a view held still (the paused game's) with an interface that
// does not change presents no frame at all, while a moving scene is drawn every frame; a change
// on the interface is drawn over the held view, and letting go of the view draws it again.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/graphics.hpp"
#include "platform/render/render_device.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

using json = nlohmann::json;

namespace {

json stretched(const std::string& name, const std::string& target) {
  return {{"name", name},
          {"layer", 5},
          {"components",
           {{{"type", "rect_transform"}, {"m_anchor_min", {0, 0}}, {"m_anchor_max", {1, 1}}, {"m_size_delta", {0, 0}}},
            {{"type", "raw_image"}, {"m_texture", target}, {"m_raycast_target", false}}}}};
}

// A spinning lit box seen by a dithered 3D camera, a caption on the interface camera, and the
// bottom canvas that composes both.
json scene() {
  return {{"objects",
           {{{"name", "sun"}, {"components", {{{"type", "light"}, {"m_type", "directional"}, {"m_intensity", 0.8}}}}},
            {{"name", "box"},
             {"position", {0, 0, 3}},
             {"components",
              {{{"type", "mesh_renderer"}, {"m_mesh", {{"generator", "box"}}}, {"m_material", {{"shader", "vertex_lit"}, {"_Color", {0.9, 0.6, 0.5, 1}}}}},
               {{"type", "rotator"}, {"m_degrees_per_second", {0, 90, 0}}}}}},
            {{"name", "3d_camera"},
             {"components",
              {{{"type", "camera"}, {"m_background", {0.2, 0.1, 0.1, 1}}, {"m_culling_mask", {0}},
                {"m_target_texture", {{"name", "idle_3d"}, {"height", 100}}}},
               {{"type", "image_effect"}}}}},
            {{"name", "2d_camera"},
             {"layer", 5},
             {"components",
              {{{"type", "camera"}, {"m_clear_flags", "solid_color"}, {"m_background", {0, 0, 0, 0}}, {"m_culling_mask", {5}},
                {"m_depth", 1}, {"m_orthographic", true},
                {"m_target_texture", {{"name", "idle_2d"}, {"height", 90}, {"depth", false}}}}}}},
            {{"name", "hud"},
             {"layer", 5},
             {"components", {{{"type", "canvas"}, {"m_render_mode", "screen_space_camera"}, {"m_render_camera", "/2d_camera"}}}},
             {"children",
              {{{"name", "caption"},
                {"layer", 5},
                {"components",
                 {{{"type", "rect_transform"}, {"m_size_delta", {160, 40}}},
                  {{"type", "text"}, {"m_text", "暂停"}, {"m_font_size", 20}}}}}}}},
            {{"name", "render_canvas"},
             {"layer", 5},
             {"components", {{{"type", "canvas"}, {"m_render_mode", "screen_space_overlay"}}}},
             {"children", {stretched("3d_raw_image", "idle_3d"), stretched("2d_raw_image", "idle_2d")}}}}}};
}

class idle_frames : public ::testing::Test {
 protected:
  engine::headless_world w{{.frame_time = 0.02, .rendering = true, .width = 320, .height = 180}};
  engine::camera* view = nullptr;

  void SetUp() override {
    ASSERT_TRUE(engine::graphics::available()) << "no GL context";
    w.load_scene_json(scene());
    view = engine::world::instance().find("/3d_camera")->get_component<engine::camera>();
    w.step(2);
  }
  engine::render_device& device() { return *engine::render_device::current(); }
  // How many of the next frames presented nothing.
  std::uint64_t unchanged_in(int frames) {
    const auto before = device().frames_unchanged();
    w.step(frames);
    return device().frames_unchanged() - before;
  }
};

TEST_F(idle_frames, a_held_view_under_a_still_interface_presents_nothing_and_a_moving_one_every_frame) {
  EXPECT_EQ(unchanged_in(5), 0u) << "the box turns";
  const auto moving = engine::graphics::capture_window();
  view->m_hold_picture = true;
  w.step();
  const auto held = engine::graphics::capture_window();
  EXPECT_EQ(unchanged_in(10), 10u);
  EXPECT_EQ(engine::graphics::capture_window(), held);
  EXPECT_EQ(held, moving) << "the held view is the last one drawn";

  view->m_hold_picture = false;
  EXPECT_EQ(unchanged_in(3), 0u);
  EXPECT_NE(engine::graphics::capture_window(), held);
}

TEST_F(idle_frames, a_change_on_the_interface_is_drawn_over_the_held_view) {
  view->m_hold_picture = true;
  w.step(2);
  const auto before = engine::graphics::capture_window();
  const auto kept = device().pictures_kept();
  engine::world::instance().find("/hud/caption")->get_component<engine::ui::text>()->set_text("继续");
  EXPECT_EQ(unchanged_in(1), 0u);
  EXPECT_EQ(device().pictures_kept(), kept + 1) << "the view stayed held while the interface drew";
  EXPECT_NE(engine::graphics::capture_window(), before);
  EXPECT_EQ(unchanged_in(4), 4u);
}

// Only the part of the interface that changed is drawn again, and what comes out is what
// drawing all of it anew gives: longer and shorter texts, and a caption that moves away.
TEST_F(idle_frames, an_interface_changed_in_part_is_drawn_again_there_to_the_same_picture) {
  view->m_hold_picture = true;
  w.step(2);
  auto* caption = engine::world::instance().find("/hud/caption");
  auto* interface = engine::render_texture::named("idle_2d");
  ASSERT_NE(interface, nullptr);
  const auto in_part = device().pictures_redrawn_in_part();
  struct change {
    const char* text;
    engine::vec2 at;
  };
  for (const change c : {change{"继续", {0, 0}}, change{"继续游戏吧", {0, 0}}, change{"停", {0, 0}}, change{"停", {-90, 40}}}) {
    caption->get_component<engine::ui::text>()->set_text(c.text);
    caption->get_component<engine::ui::rect_transform>()->set_anchored_position(c.at);
    w.step();
    const std::vector<std::uint8_t> part = interface->read_back();
    device().set_picture_keeping_enabled(false);
    w.step();
    device().set_picture_keeping_enabled(true);
    EXPECT_TRUE(interface->read_back() == part) << c.text << " at " << c.at.x << ", " << c.at.y;
  }
  // The first change after a full drawing is drawn in part each time.
  EXPECT_EQ(device().pictures_redrawn_in_part() - in_part, 4u);
}

}  // namespace
