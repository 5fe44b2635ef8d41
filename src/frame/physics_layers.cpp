/*
 * Turns layer names into the numbers the project settings give them. The settings are loaded on
 * the first lookup and kept, and game() keeps its results too, so later calls compare no strings.
 */
#include "frame/physics_layers.hpp"

#include <string>

#include "platform/io/resources.hpp"
#include "platform/physics/collision_matrix.hpp"
#include "platform/scene/data_error.hpp"

namespace pellimor {

int physics_layers::named(std::string_view name) {
  // Read once, apart from the physics world: a level is laid out before any world runs.
  static const engine::collision_matrix settings = [] {
    engine::collision_matrix m;
    m.load_project_settings();
    return m;
  }();
  const int layer = settings.layer_of(std::string(name));
  // A negative number must not get out: only() shifts by the layer, and a negative shift is
  // undefined.
  if (layer >= 0) return layer;
  const auto file = engine::resources::find("physics_layers", ".json");
  throw engine::data_error((file ? file->string() : std::string("physics_layers.json")) + ": no layer is named \"" +
                           std::string(name) + "\"");
}

const physics_layers::game_layers& physics_layers::game() {
  // The order must match the members of game_layers. If a name throws, the static stays unset and
  // the next call tries again.
  static const game_layers layers{named("default"),      named("ignore_raycast"),   named("colon"),
                                  named("camera"),       named("scan_results"),     named("tutorial_trigger"),
                                  named("obstruction")};
  return layers;
}

}  // namespace pellimor
