// The settings components, by the names scene files use.
#include "platform/render/render_fields.hpp"
#include "platform/scene/registry.hpp"
#include "settings/dither_effect.hpp"
#include "settings/game_options_loader.hpp"
#include "settings/language_strings.hpp"

namespace pellimor {
namespace {

const engine::registration<game_options_loader> k_game_options_loader("game_options_loader");
const engine::registration<language_strings> k_language_strings("language_strings");
// The scenes know the dither by its first name.
const engine::registration<dither_effect> k_dither("PSX_Dither_ImageEffect", [](auto& f) {
  f.field("m_material", &dither_effect::m_material);
});

}  // namespace
}  // namespace pellimor
