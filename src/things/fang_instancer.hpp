#pragma once
// A bite mark waiting in the wall: half a second after the scene starts it prepares a fang
// (the monster's, left behind when it bites), hidden, and shows it with a stamp of blood when
// the monster bites there. It sits at the scene root, so its local pose is a world pose.
#include "colon/instancer_base.hpp"
#include "platform/core/routine.hpp"
#include "platform/io/object_template_fwd.hpp"

namespace engine {
class scene_object;
}

namespace pellimor {

class fang_instancer : public instancer_base {
 public:
  static constexpr float c_delay = 0.5f;
  static constexpr float c_blood_radius = 1.0f;

  const engine::object_template* m_fang_pf = nullptr;  // set in the scene
  engine::scene_object* m_clone = nullptr;
  static inline const engine::wait_seconds s_delay{c_delay};

  void start() override;
  void show() override;

 private:
  engine::routine prepare();
};

}  // namespace pellimor
