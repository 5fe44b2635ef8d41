/*
 * Walks the instrument table once on creation and instantiates each record's template under the
 * arm, throwing a data error that names the path if a template cannot be loaded.
 */
#include "instruments/instrument_arm.hpp"

#include <string>

#include "frame/instrument_table.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {

void instrument_arm::awake() {
  for (const auto& r : k_instruments) {
    // Skipping a name already present keeps an instrument placed by hand.
    if (r.object_template.empty() || transform().find(r.name)) continue;
    const std::string path(r.object_template);
    const engine::object_template* t = engine::resources::load_template(path);
    if (!t) throw engine::data_error("instrument table: no template \"" + path + "\" for the " + std::string(r.name));
    engine::instantiate(*t, &transform()).set_name(std::string(r.name));
  }
}

}  // namespace pellimor
