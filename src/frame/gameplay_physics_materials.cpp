/*
 * Loads the shared physics materials when the manager wakes and keeps them in the singleton.
 */
#include "frame/gameplay_physics_materials.hpp"

#include "platform/core/log.hpp"
#include "platform/physics/physics_material.hpp"

namespace pellimor {

void gameplay_physics_materials::awake() {
  generic_singleton::awake();
  m_debris = load("debris_phys_mat");
  m_flush = load("flush_phys_mat");
}

engine::physics_material* gameplay_physics_materials::load(const std::string& filename) const {
  const std::string path = c_folder + filename;
  engine::physics_material* m = engine::physics_material::load(path);
  // A missing material is logged but does not stop the scene, so users of the fields must allow
  // for null.
  if (!m) engine::log::warning("missing physics material: " + path);
  return m;
}

}  // namespace pellimor
