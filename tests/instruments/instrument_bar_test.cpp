// The touch layout's instrument row drawn through the real GL path with each instrument in
// hand: a warm ring marks that button and no other (pixels, not only object state). The
// frames go to $PELLIMOR_BAR_SHOTS when it is set, for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "flow/level_controller.hpp"
#include "instruments/instrument_bar_ui.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/render/graphics.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"

namespace {

// A read-back of the window, y up as GL reads it.
struct frame {
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  const std::uint8_t* at(int x, int y) const { return &px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4]; }
};

// The ring's amber: bright red and green, little blue; the bone-white icons have plenty of blue.
int amber_around(const frame& g, int cx, int cy, int reach) {
  int n = 0;
  for (int y = cy - reach; y < cy + reach; ++y)
    for (int x = cx - reach; x < cx + reach; ++x) {
      const std::uint8_t* p = g.at(x, y);
      n += p[0] > 200 && p[1] > 130 && p[1] < 225 && p[2] < 110;
    }
  return n;
}

TEST(instrument_bar, the_instrument_in_hand_is_ringed_and_the_others_are_dimmed) {
  // The touch layout's 1024 x 576 reference at one pixel a unit, drawn into the window.
  engine::headless_world w{{.frame_time = 0.02, .rendering = true, .width = 1024, .height = 576}};
  if (!engine::graphics::available()) GTEST_SKIP() << "no GL context";
  w.load_scene_json({{"objects", {{{"name", "2d_camera"}, {"components", {{{"type", "camera"}, {"m_culling_mask", {5}},
                                                                          {"m_background", {0.45, 0.08, 0.08, 1}}}}}},
                                  {{"name", "touch_canvas"}, {"template", "gameobjects/touch/touch_layout"}},
                                  {{"name", "level_controller"}, {"components", {{{"type", "level_controller"}}}}}}}});
  w.step();
  auto* bar = pellimor::instrument_bar_ui::s_instance;
  auto* lc = pellimor::level_controller::get();
  ASSERT_TRUE(bar && lc);
  const char* shots = std::getenv("PELLIMOR_BAR_SHOTS");
  for (int selected = 0; selected < 6; ++selected) {
    SCOPED_TRACE(selected);
    lc->m_current_instrument = selected;
    w.step(2);
    frame g;
    g.px = engine::graphics::capture_window(&g.w, &g.h);
    ASSERT_EQ(g.w, 1024);
    if (shots) engine::graphics::save_window_png(std::string(shots) + "/bar_" + std::to_string(selected) + ".png");
    for (int i = 0; i < 6; ++i) {
      // Button i's centre: 460 - 80 i from the right edge, 56 below the top; the buttons are 80
      // apart, so a neighbour's ring may reach 32 into this one's square.
      const int cx = 1024 - 460 + 80 * i, cy = 576 - 56;
      if (i == selected)
        EXPECT_GT(amber_around(g, cx, cy, 50), 600) << "button " << i;
      else
        EXPECT_EQ(amber_around(g, cx, cy, 30), 0) << "button " << i;
      EXPECT_FLOAT_EQ(bar->m_buttons[static_cast<std::size_t>(i)]->get_color().a,
                      i == selected ? 1.0f : pellimor::instrument_bar_ui::c_dimmed_alpha);
    }
  }
}

}  // namespace
