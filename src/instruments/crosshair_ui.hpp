#pragma once
#include "frame/generic_singleton.hpp"
#include "platform/core/math.hpp"

namespace engine::ui {
class graphic;
}

namespace pellimor {

// How the instrument in hand is doing with what it is aimed at.
enum class crosshair_answer : int { none, working, refused };

// The crosshair: opaque while the instrument's ray hits something, faint otherwise. It also
// answers the instrument: amber and a little larger while the instrument works on what it is
// aimed at (the laser cauterising, the cutter biting), a short red flash when the instrument
// tried and could not (a grab that closed on nothing or on what it cannot hold, a blade too
// weak for what it grinds). When the aim settles on a thing beside the centre of the view, the
// crosshair moves onto it, so that it always marks what the instrument will act on. The level
// controller shows it whenever an instrument is in hand.
class crosshair_ui : public generic_singleton<crosshair_ui> {
 public:
  using answer = crosshair_answer;

  static constexpr float c_refused_time = 0.45f;
  static constexpr float c_working_scale = 1.3f;
  // How quickly it follows the aim (share of the way per second, exponential).
  static constexpr float c_follow_rate = 30.0f;
  // The height its canvas is scaled to (its canvas_scaler matches the height).
  static constexpr float c_canvas_height = 576.0f;

  engine::ui::graphic* m_graphic = nullptr;
  // The tints by what the aim finds: something within reach, nothing, work, a refusal.
  engine::color m_in_range{1, 1, 1, 1};
  engine::color m_out_range{1, 1, 1, 0.25f};
  engine::color m_working{1.0f, 0.72f, 0.18f, 1.0f};
  engine::color m_refused{1.0f, 0.18f, 0.15f, 1.0f};

  void awake() override;
  void start() override;
  void update() override;

  // Called by the instrument in hand once a frame: what its ray hits and how it is doing.
  void set_colour(bool _on_hit, answer _answer = answer::none);
  // Starts the red flash; it outlasts the frames' set_colour calls for c_refused_time.
  void refuse();
  // Where the aim is: on a point of the world (seen by the 3D camera), or the view's centre.
  void show_at(const engine::vec3& world_point);
  void show_at_centre();
  // Where it is heading, in canvas units from the centre of the screen.
  engine::vec2 target_position() const { return m_target; }
  // What the crosshair shows now (a refusal that has not run out wins over work).
  answer shown() const;

 private:
  // Game time (s) the red flash ends; -1 when none is showing.
  float m_refused_until = -1.0f;
  // The last frame's set_colour arguments.
  answer m_answer = answer::none;
  bool m_on_hit = false;
  engine::vec2 m_target{0.0f};
  void apply();
};

}  // namespace pellimor
