#pragma once
// The motion of the bowel wall: a slow three-axis pulsation plus the elastic pull of the
// grabber. The colon moves its vertices with it, and everything that rests on the wall (things,
// splats, blood fountains) moves its rest point with the same formula, so that it rides the
// surface instead of floating off it.
#include <cmath>

#include "frame/help_lib.hpp"
#include "platform/core/math.hpp"

namespace pellimor {

class colon_displacement {
 public:
  // Beyond this distance from the grab point the wall does not follow the grab.
  static constexpr float c_grab_radius = 3.0f;
  // Wave amplitudes (before the pulsation multiplier) and angular speeds per axis.
  static constexpr float c_amp_x = 0.035f;
  static constexpr float c_amp_y = 0.025f;
  static constexpr float c_amp_z = 0.025f;
  static constexpr float c_freq_x = 1.5f;
  static constexpr float c_freq_y = 1.75f;
  static constexpr float c_freq_z = 1.25f;

  // The pulsation offset of a rest point at game time t. Each axis is driven by a different
  // coordinate (x by x, y by z, z by y) so that neighbouring folds move out of step.
  static engine::vec3 pulsation(const engine::vec3& rest, float t) {
    const float s = t * help_lib::c_colon_pulsate_speed;
    const float m = help_lib::c_colon_pulsate_mult;
    return {std::sin(c_freq_x * s + rest.x) * c_amp_x * m, std::sin(c_freq_y * s + rest.z) * c_amp_y * m,
            std::sin(c_freq_z * s + rest.y) * c_amp_z * m};
  }

  // How strongly a rest point follows a grab that started at grab_origin: 1 at the grab point,
  // easing to 0 at c_grab_radius and beyond (smoothstep of 1 - distance / radius).
  static float grab_weight(const engine::vec3& rest, const engine::vec3& grab_origin) {
    const float u = engine::math::clamp01(1.0f - glm::length(rest - grab_origin) / c_grab_radius);
    return u * u * (3.0f - 2.0f * u);
  }

  // Where a rest point is now: rest + pulsation + grab_vector * weight * elastic, with elastic
  // the colon's elastic-curve value for the current snap-back progress.
  static engine::vec3 displaced(const engine::vec3& rest, float t, const engine::vec3& grab_vector, float weight,
                                float elastic) {
    return rest + pulsation(rest, t) + grab_vector * (weight * elastic);
  }
};

}  // namespace pellimor
