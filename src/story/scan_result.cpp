#include "story/scan_result.hpp"

#include "frame/help_lib.hpp"
#include "frame/kinds.hpp"
#include "frame/physics_layers.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {

namespace {
void put_on_layer(engine::transform& t, int layer) {
  t.game_object().set_layer(layer);
  for (auto* c : t.children()) put_on_layer(*c, layer);
}
}  // namespace

void scan_result::awake() {
  // The model's parts too: only the scan camera may see them.
  put_on_layer(transform(), physics_layers::scan_results());
  m_starting_scale = transform().local_scale();
  m_go = &game_object();
  m_tr = &transform();
}

}  // namespace pellimor
