// Where the held instrument sits on a 16:9 phone: with the touch layout on screen no part of
// its slide's end that shows above the bottom edge lies under the fire button.
#include <gtest/gtest.h>

#include <cmath>

#include "instruments/cutter.hpp"
#include "instruments/flusher.hpp"
#include "instruments/grabber.hpp"
#include "instruments/instrument_lib.hpp"
#include "instruments/laser.hpp"
#include "instruments/scanner.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/scene/scene_object.hpp"

namespace {

using engine::vec3;

// The instrument's axis runs from the end of its slide back toward the lens, right and down
// across the view. Canvas x (1024 wide, scaled by height) where it passes the height of the
// fire button's lower edge (55 units up, in the 70-degree view): the furthest right that the
// model reaches beside the button.
float x_at_the_fire_buttons_foot(const vec3& end) {
  const float tan_half = std::tan(35.0f * 3.14159265f / 180.0f), aspect = 1024.0f / 576.0f;
  const float foot = 55.0f / 288.0f - 1.0f;
  float x = 0.0f;
  for (float z = end.z; z > 0.05f; z -= 0.005f) {
    x = (end.x / (z * tan_half * aspect) + 1.0f) * 512.0f;
    if (end.y / (z * tan_half) <= foot) break;
  }
  return x;
}

TEST(hand_place, with_the_touch_layout_the_held_instruments_clear_the_fire_button) {
  engine::headless_world w;
  auto& touch = w.create("touch_canvas");
  // The fire button's left edge: 150 + 105 units from the right.
  const float fire_left = 1024.0f - 150.0f - 105.0f;
  const vec3 ends[] = {pellimor::scanner().m_end_position, pellimor::grabber().m_end_position,
                       pellimor::cutter().m_end_position, pellimor::laser().m_end_position,
                       pellimor::flusher().m_end_position};
  for (const vec3& e : ends) {
    vec3 start(0.0f), end = e;
    pellimor::instrument_lib::fit_hand_to_layout(start, end);
    EXPECT_LT(x_at_the_fire_buttons_foot(end), fire_left) << "end at " << e.x << ", " << e.y << ", " << e.z;
    EXPECT_GE(x_at_the_fire_buttons_foot(e), fire_left) << "the old place was under the button";
  }
  touch.set_active(false);
  vec3 start(0.0f), end = ends[0];
  pellimor::instrument_lib::fit_hand_to_layout(start, end);
  EXPECT_EQ(end, ends[0]) << "desktop controls keep the usual place";
}

}  // namespace
