// The frame's components, by the names scene files use.
#include "frame/gameplay_gameobjects.hpp"
#include "frame/gameplay_physics_materials.hpp"
#include "frame/particle_fx.hpp"
#include "frame/persistent_data.hpp"
#include "frame/sound_clips.hpp"
#include "platform/scene/registry.hpp"

namespace pellimor {
namespace {

// These constants are there for the effect of their construction, which links each type to its
// scene name during static initialisation. Nothing refers to them afterwards, and changing a
// string breaks the scene files that use the old name.
const engine::registration<persistent_data> k_persistent_data("persistent_data");
const engine::registration<gameplay_gameobjects> k_gameplay_gameobjects("gameplay_gameobjects");
const engine::registration<gameplay_physics_materials> k_gameplay_physics_materials("gameplay_physics_materials");
const engine::registration<particle_fx> k_particle_fx("particle_fx");
const engine::registration<sound_clips> k_sound_clips("sound_clips");

}  // namespace
}  // namespace pellimor
