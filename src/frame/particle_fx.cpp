/*
 * Fetches each effect once, when the singleton wakes, and keeps the pointers for the rest of the
 * program to use. Templates come straight from load and are copied by whoever needs a burst; live
 * copies go through load_and_clone, which instantiates them here. Since such a copy is one scene
 * object, two users of the same field move and switch the same emitter.
 */
#include "frame/particle_fx.hpp"

#include "platform/core/log.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/scene_loader.hpp"

namespace pellimor {

void particle_fx::awake() {
  generic_singleton::awake();
  m_blood_fountain = load("blood_fountain");
  m_blood_explosion = load("blood_explosion");
  m_fatberg_explosion = load("fatberg_explosion");
  m_cream_explosion = load("cream_explosion");
  m_cutter_blood_clone = load_and_clone("cutter_blood");
  m_cutter_fatberg_clone = load_and_clone("cutter_fatberg");
  m_cutter_cream_clone = load_and_clone("cutter_cream");
  m_laser_smoke_clone = load_and_clone("laser_smoke");
  m_laser_spark_clone = load_and_clone("laser_spark");
  m_flusher_splash_clone = load_and_clone("flusher_splash");
  m_smoke_explosion_clone = load_and_clone("smoke_explosion");
}

const engine::object_template* particle_fx::load(const std::string& filename) const {
  const std::string path = c_folder + filename;
  const engine::object_template* t = engine::resources::load_template(path);
  if (!t) engine::log::warning("missing particle effect: " + path);
  return t;
}

// The warning for a missing effect comes from load, so nothing more is logged here.
engine::scene_object* particle_fx::load_and_clone(const std::string& filename) const {
  const engine::object_template* t = load(filename);
  return t ? &engine::instantiate(*t) : nullptr;
}

}  // namespace pellimor
