#pragma once
// The arm that holds the five instruments under the endoscope. When the wall (or something
// fixed on it) comes nearer than an instrument reaches, the arm draws the instrument back
// along the view, into the endoscope, so that it never cuts into the wall in front of the player; it
// comes out again when there is room. The instruments' own poses stay local to the arm, which
// rests at the endoscope's origin.
#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace pellimor {

class instrument_clearance : public engine::component {
 public:
  // Room kept between an instrument and the wall.
  static constexpr float c_margin = 0.05f;
  // How fast the arm draws back and comes out again (units per second).
  static constexpr float c_back_rate = 5.0f;
  static constexpr float c_out_rate = 1.5f;
  // Never further back than this: the instrument is out of sight by then.
  static constexpr float c_max_offset = 0.75f;

  // Where the arm stands now, in the endoscope's space.
  engine::vec3 m_offset{0.0f};

  void late_update() override;
  // How far back the arm must stand for the wall at these distances along the reach
  // points' own directions (in the endoscope's space; a negative distance: nothing there).
  static engine::vec3 needed_offset(const float (&wall_distance)[4]);
  // The points that mark the held instruments' reach in the endoscope's space: the tip of the
  // longest one, the outer side, the underside and the inner side of their bodies.
  static const engine::vec3 (&reach_points())[4];
};

}  // namespace pellimor
