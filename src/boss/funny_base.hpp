#pragma once
// The monster of the last patient (kind funny): the movement it shares between its chase and
// its fight. It moves its kinematic body itself, one physics step at a time, towards points
// and along lists of points, and turns to face back along the camera path or at the player.
#include <string>
#include <string_view>
#include <vector>

#include "things/thing.hpp"

namespace engine {
class animation;
}

namespace pellimor {

class instancer_base;

class funny_base : public thing {
 public:
  static constexpr float c_arrive_distance = 0.05f;

  funny_base() { m_thing_type = thing_type::funny; }  // also when made in code

  int m_state = -1;  // -1 waits; the trigger volumes move it on
  engine::animation* m_anim = nullptr;

  void awake() override;

  // Moves the body straight at target by at most speed x fixed step, never past it; true when
  // the body was already within c_arrive_distance of it at the start of this step.
  bool move_towards_position(const engine::vec3& target, float speed);
  // Heads for the first point; drops it on arrival. True once the last one is reached.
  bool move_through_position_list(std::vector<engine::vec3>& position_list, float speed);
  // Turns towards facing back along the camera path, blending between the two nearest waypoints.
  void rotate_to_match_reverse_wp_direction(float speed);
  void rotate_to_look_at_player(float speed);

  // A named object: "/name" at a scene root, else the part of the monster's own body of that
  // name (its eye joints, mouth, sounds and spurts ride with it).
  engine::scene_object* find_go(std::string_view go_name) const;
  engine::vec3 find_pos(std::string_view go_name) const;
  instancer_base* find_inst(std::string_view go_name) const;

 protected:
  // The body's pose, or the transform's without a body.
  engine::vec3 body_position() const;
  engine::quat body_rotation() const;
  void move_body(const engine::vec3& p);
  void turn_body(const engine::quat& q);
  // Cross-fades to a clip unless it is already playing.
  void cross_fade_unless_playing(const std::string& clip, float fade);
  bool is_playing(const std::string& clip) const;
};

}  // namespace pellimor
