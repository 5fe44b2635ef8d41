/*
 * Checks the width worked out for a new picture height and the list of screen sizes on offer,
 * first from a hand-written list of modes and then from the display of a headless world.
 */
#include <gtest/gtest.h>

#include "frame/help_lib.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/display/display.hpp"
#include "settings/help_lib_settings.hpp"

namespace help_lib = pellimor::help_lib;
using res = engine::display::resolution;

TEST(render_width, keeps_the_window_aspect_at_the_low_heights) {
  struct width_case {
    int width, height, new_height, expected;
  };
  // The last pair pins the rounding from both sides. 816 * 480 / 1024 is 382.5 and goes down to
  // 382, 848 * 480 / 1024 is 397.5 and goes up to 398, so neither cutting off nor rounding halves
  // up passes.
  const width_case cases[] = {
      {1920, 1080, 480, 853}, {1920, 1080, 576, 1024},  // 853.33
      {1280, 1024, 480, 600}, {1280, 1024, 576, 720},
      {800, 600, 480, 640},   {800, 600, 576, 768},
      {801, 960, 480, 400},   {803, 960, 480, 402},  // 400.5 and 401.5: halves go to the even side
      {816, 1024, 480, 382},  {848, 1024, 480, 398},
  };
  for (const auto& c : cases)
    EXPECT_EQ(help_lib::compute_new_resolution_width_and_maintain_aspect_ratio(c.width, c.height, c.new_height),
              c.expected)
        << c.width << "x" << c.height << " at " << c.new_height;
}

TEST(supported_resolutions, each_size_once_at_its_first_listing) {
  // The refresh rate does not make a size distinct. 1920x1080 keeps 60 although 144 follows, and
  // 1280x720 keeps 60 although 50 follows: the first listing wins, not the fastest or slowest.
  const std::vector<res> platform{{1920, 1080, 60}, {1280, 720, 60}, {1920, 1080, 144}, {800, 600, 75},
                                  {1280, 720, 50}};
  EXPECT_EQ(help_lib::get_supported_resolutions(platform),
            (std::vector<res>{{1920, 1080, 60}, {1280, 720, 60}, {800, 600, 75}}));
  EXPECT_FALSE(help_lib::get_supported_resolutions().empty());
}

TEST(supported_resolutions, a_display_without_a_screen_offers_no_size_of_nothing) {
  // The off-screen driver reports one mode of 0x0; the list offers the window's size instead.
  engine::headless_world w{{.rendering = true, .width = 640, .height = 360}};
  for (const auto& r : engine::display::supported_resolutions()) {
    EXPECT_GT(r.width, 0);
    EXPECT_GT(r.height, 0);
  }
  const auto largest = engine::display::largest_resolution();
  EXPECT_GE(largest.width, 640);
  EXPECT_GE(largest.height, 360);
}
