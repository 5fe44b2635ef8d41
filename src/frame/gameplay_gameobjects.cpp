/*
 * Loads the gib and splat templates once in awake and keeps them on the live singleton, numbered
 * variants in vectors and single ones in plain pointers.
 */
#include "frame/gameplay_gameobjects.hpp"

#include "platform/core/log.hpp"
#include "platform/io/resources.hpp"

namespace pellimor {

void gameplay_gameobjects::awake() {
  generic_singleton::awake();
  // The stem "polyp_gib_" loads polyp_gib_0 to polyp_gib_2. A missing variant keeps its place as
  // null, so the size is three regardless and entries need a null test.
  auto three = [this](const std::string& stem) {
    return std::vector<const engine::object_template*>{load(stem + "0"), load(stem + "1"), load(stem + "2")};
  };
  m_polyp_gibs = three("polyp_gib_");
  m_fatberg_gibs = three("fatberg_gib_");
  m_bloody_generic_gibs = three("bloody_generic_gib_");
  m_unbloody_generic_gibs = three("generic_gib_");
  m_tick_gib = load("tick_gib_0");
  m_egg_larvae = load("egg_larvae_0");
  m_louse_gib = load("louse_gib_0");
  m_blood_splats = three("blood_splat_");
  m_cream_splats = three("cream_splat_");
}

const engine::object_template* gameplay_gameobjects::load(const std::string& filename) const {
  const std::string path = c_folder + filename;
  const engine::object_template* t = engine::resources::load_template(path);
  if (!t) engine::log::warning("missing object template: " + path);
  return t;
}

}  // namespace pellimor
