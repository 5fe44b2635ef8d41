// The instrument HUD's components, by the names scene files use.
#include "instruments/crosshair_ui.hpp"
#include "instruments/instrument_bar_ui.hpp"
#include "instruments/instrument_desc_ui.hpp"
#include "instruments/instrument_text_ui.hpp"
#include "instruments/particle_emission_controller.hpp"
#include "instruments/servo_sound_audio_source.hpp"
#include "platform/scene/registry.hpp"

namespace pellimor {
namespace {
// Each constant ties a component type to a string, and its constructor does the work, so nothing
// here needs to refer to the constant afterwards.
const engine::registration<crosshair_ui> k_crosshair_ui("crosshair_ui");
// The string says weapon where the class says instrument, so searching scene files for the class
// name will not find this component.
const engine::registration<instrument_text_ui> k_instrument_text_ui("weapon_text_ui");
const engine::registration<instrument_bar_ui> k_instrument_bar_ui("instrument_bar_ui");
const engine::registration<instrument_desc_ui> k_instrument_desc_ui("weapon_desc_ui");
const engine::registration<particle_emission_controller> k_particle_emission_controller(
    "particle_emission_controller");
const engine::registration<servo_sound_audio_source> k_servo_sound_audio_source("servo_sound_audio_source");
}  // namespace
}  // namespace pellimor
