#include "instruments/camera_mount.hpp"

#include <vector>

#include "platform/core/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"

namespace pellimor {

void camera_mount::awake() {
  auto* parent = engine::world::instance().find(m_parent_path);
  if (!parent) {
    engine::log::warning("camera_mount: no " + m_parent_path + " to carry " + game_object().name());
    return;
  }
  const std::vector<engine::transform*> children = transform().children();
  for (auto* c : children) {
    // An object of the same name already there (the base scene carries it) is left alone.
    if (parent->transform().find(c->game_object().name())) {
      c->game_object().set_active(false);
      continue;
    }
    c->set_parent(&parent->transform(), false);
  }
}

}  // namespace pellimor
