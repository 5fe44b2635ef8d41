// The settings components, by the names scene files use.
#include "platform/render/render_fields.hpp"
#include "platform/scene/registry.hpp"
#include "settings/PSX_Dither_ImageEffect.hpp"
#include "settings/game_options_loader.hpp"
#include "settings/language_strings.hpp"

namespace pellimor {
namespace {

const engine::registration<game_options_loader> k_game_options_loader("game_options_loader");
const engine::registration<language_strings> k_language_strings("language_strings");
const engine::registration<PSX_Dither_ImageEffect> k_dither("PSX_Dither_ImageEffect", [](auto& f) {
  f.field("m_material", &PSX_Dither_ImageEffect::m_material);
});

}  // namespace
}  // namespace pellimor
