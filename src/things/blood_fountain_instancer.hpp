#pragma once
// A scene marker that prepares a blood fountain and a burst of blood half a second after the
// scene starts and shows both on demand (the monster's bites call show()). It sits at the
// scene root, so its local position is a world position.
#include "colon/instancer_base.hpp"
#include "platform/core/routine.hpp"
#include "platform/io/object_template_fwd.hpp"

namespace engine {
class scene_object;
}

namespace pellimor {

class blood_fountain_instancer : public instancer_base {
 public:
  static constexpr float c_delay = 0.5f;
  static constexpr float c_blood_radius = 1.0f;

  const engine::object_template* m_blood_fountain_pf = nullptr;  // set in the scene
  engine::scene_object* m_clone = nullptr;
  engine::scene_object* m_blood_explosion_clone = nullptr;
  // The shared preparation wait, made once for the class.
  static inline const engine::wait_seconds s_delay{c_delay};

  void start() override;
  void show() override;

 private:
  engine::routine prepare();
};

}  // namespace pellimor
