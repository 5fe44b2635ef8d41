// The story components, by the names scene files use.
#include "platform/scene/registry.hpp"
#include "story/cinematic_camera.hpp"
#include "story/cinematic_data.hpp"
#include "story/end_scene_controller.hpp"
#include "story/level_intro_controller.hpp"
#include "story/level_intro_outro_controller.hpp"

namespace pellimor {
namespace {

// These objects exist for what their constructors do during static initialisation. The quoted
// names must match the scene files, so renaming a class must leave its string alone. None of them
// passes a field callback, unlike the scan result controller's registration.
const engine::registration<cinematic_data> k_cinematic_data("cinematic_data");
const engine::registration<cinematic_camera> k_cinematic_camera("cinematic_camera");
const engine::registration<level_intro_controller> k_level_intro_controller("level_intro_controller");
const engine::registration<level_intro_outro_controller> k_level_intro_outro_controller("level_intro_outro_controller");
const engine::registration<end_scene_controller> k_end_scene_controller("end_scene_controller");

}  // namespace
}  // namespace pellimor
