/*
 * Checks how canvas units become target pixels, and when layout and text changes take effect. The
 * scaler is tested alone on numbers; the other tests share a scene at scale 2, stepped once so
 * that the rectangles are laid out before a test reads them. Changes made through setters are
 * checked at once or after another step, depending on which of the two the test is about.
 */
#include <nlohmann/json.hpp>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "ui_fixture.hpp"

using engine::vec2;
using engine::ui::canvas_scaler;
using engine::ui::rect_transform;

namespace {

// Match 0 takes the width ratio, 1280 / 800 = 1.6, and match 1 the height ratio, 720 / 600 = 1.2.
// At 0.5 the ratios 2 and 1 give the square root of 2, a geometric mean; a plain average would
// give 1.5. The scale factor of 1.5 is set in each case but counts only for constant_pixel_size.
TEST(canvas_scaler, scale_follows_the_target) {
  struct {
    engine::ui::scale_mode mode;
    vec2 reference;
    float match;
    int w, h;
    float scale;
  } cases[] = {
      {engine::ui::scale_mode::scale_with_screen_size, {1024, 576}, 1, 2048, 1152, 2},
      {engine::ui::scale_mode::scale_with_screen_size, {800, 600}, 0, 1280, 720, 1.6f},
      {engine::ui::scale_mode::scale_with_screen_size, {800, 600}, 1, 1280, 720, 1.2f},
      {engine::ui::scale_mode::scale_with_screen_size, {100, 100}, 0.5f, 200, 100, 1.4142135f},
      {engine::ui::scale_mode::constant_pixel_size, {800, 600}, 0, 1280, 720, 1.5f},
  };
  for (auto& c : cases) {
    canvas_scaler s;
    s.m_ui_scale_mode = c.mode;
    s.m_reference_resolution = c.reference;
    s.m_match_width_or_height = c.match;
    s.m_scale_factor = 1.5f;
    EXPECT_NEAR(s.scale_for(c.w, c.h), c.scale, 1e-5f) << c.w << "x" << c.h;
  }
}

struct layout : test::ui_world {
  void SetUp() override {
    test::ui_world::SetUp();
    // Twice as many pixels as canvas units: 640 x 360 units on the 1280 x 720 window.
    w.load_scene_json(
        {{"objects",
          {{{"name", "ui"},
            {"components",
             {{{"type", "canvas"}}, {{"type", "canvas_scaler"}, {"m_reference_resolution", {640, 360}}}}},
            {"children",
             {{{"name", "panel"},
               {"components",
                {{{"type", "rect_transform"}, {"m_anchor_min", {0, 0}}, {"m_anchor_max", {1, 1}}, {"m_size_delta", {-20, -20}}}}},
               {"children",
                {{{"name", "corner"},
                  {"components",
                   {{{"type", "rect_transform"},
                     {"m_anchor_min", {0, 0}},
                     {"m_anchor_max", {0, 0}},
                     {"m_pivot", {0, 0}},
                     {"m_anchored_position", {10, 20}},
                     {"m_size_delta", {100, 50}}}}}}}}},
              {{"name", "caption"},
               {"components", {{{"type", "rect_transform"}, {"m_size_delta", {200, 40}}}, {{"type", "text"}, {"m_text", "a b"}}}}}}}}}}});
    w.step();
  }
};

TEST_F(layout, rectangles_follow_anchors_and_land_on_target_pixels) {
  // The panel stretches over 640 x 360 units less 20 each way, hence 620 x 340. Centred, that
  // leaves 10 units on each side, which is 20 pixels in the corners below.
  auto* panel = find<rect_transform>("/ui/panel");
  EXPECT_EQ(panel->size(), vec2(620, 340));
  vec2 c[4];
  panel->canvas_corners(c);
  EXPECT_EQ(c[0], vec2(20, 20));
  EXPECT_EQ(c[2], vec2(1260, 700));
  // The corner sits 10, 20 units from the panel's lower left: world positions are target pixels.
  auto* corner = find<rect_transform>("/ui/panel/corner");
  EXPECT_EQ(vec2(corner->transform().position()), vec2(20 + 20, 20 + 40));
}

TEST_F(layout, moving_the_transform_moves_the_element) {
  auto* corner = find<rect_transform>("/ui/panel/corner");
  // Setting the position has to be carried back into the anchored position, or the next layout
  // would undo it: (100 - 20) / 2 = 40 units from the panel's lower left corner.
  corner->transform().set_position({100, 100, 0});
  w.step();
  EXPECT_EQ(vec2(corner->transform().position()), vec2(100, 100));
  EXPECT_EQ(corner->anchored_position(), vec2(40, 40));
  corner->set_anchored_position({0, 0});
  EXPECT_EQ(vec2(corner->transform().position()), vec2(20, 20)) << "at once, not next frame";
  w.step();
  EXPECT_EQ(vec2(corner->transform().position()), vec2(20, 20));
}

TEST_F(layout, text_callbacks_run_when_the_geometry_is_marked_for_rebuilding) {
  auto* t = find<engine::ui::text>("/ui/caption");
  int calls = 0;
  // What a component that keeps texts from breaking at spaces does.
  int id = t->register_dirty_vertices_callback([&] {
    ++calls;
    std::string s = t->get_text();
    std::string out;
    bool changed = false;
    for (char ch : s) {
      if (ch == ' ') {
        out += "\u00A0";
        changed = true;
      } else {
        out += ch;
      }
    }
    if (changed) t->set_text(out);
  });
  t->set_text("x y");
  EXPECT_EQ(t->get_text(), "x\u00A0y");
  EXPECT_EQ(calls, 2) << "once for the change, once for the replaced text";
  t->set_text("x\u00A0y");
  EXPECT_EQ(calls, 2) << "the same text marks nothing";
  t->set_font_size(30);
  EXPECT_EQ(calls, 3);
  // Unlike a new text or font size, the new size is checked after a step, when the layout has run
  // again.
  find<rect_transform>("/ui/caption")->set_size_delta({300, 40});
  w.step();
  EXPECT_EQ(calls, 4) << "a new rectangle is a new layout";
  t->unregister_dirty_vertices_callback(id);
  t->set_text("z");
  EXPECT_EQ(calls, 4);
}

}  // namespace
