// Registers the view subsystem's components for scene and template files.
#include "platform/scene/registry.hpp"
#include "view/desktop_controls.hpp"
#include "view/fire_button.hpp"
#include "view/gameplay_camera.hpp"
#include "view/input_slide_on_image.hpp"
#include "view/rotation_waypoint.hpp"
#include "view/rotation_waypoint_manager.hpp"
#include "view/stick_controller.hpp"
#include "view/touch_direction_zone.hpp"
#include "view/up_down_button.hpp"

namespace pellimor {
namespace {
// The string is the type name that a component entry carries in scene and template files. These
// are namespace-scope constants, so they are constructed during static initialisation and
// registration needs no explicit call. Without a lambda, a type lists no fields here.
const engine::registration<rotation_waypoint> reg_rotation_waypoint("rotation_waypoint");
const engine::registration<rotation_waypoint_manager> reg_rotation_waypoint_manager("rotation_waypoint_manager");

// Each field string is the key a file uses for that member, so renaming a member in C++ is
// harmless to existing files only while its string stays the same.
const engine::registration<gameplay_camera> reg_gameplay_camera("gameplay_camera", [](auto& f) {
  f.field("b_useMobile", &gameplay_camera::b_useMobile);
  f.field("c_joystickCom", &gameplay_camera::c_joystickCom);
  f.field("c_downBtn", &gameplay_camera::c_downBtn);
  f.field("c_upBtn", &gameplay_camera::c_upBtn);
  f.field("c_inputSlideImage", &gameplay_camera::c_inputSlideImage);
  f.field("m_jitter_weight", &gameplay_camera::m_jitter_weight);
});
const engine::registration<desktop_controls> reg_desktop_controls("desktop_controls", [](auto& f) {
  f.field("m_touch_layout", &desktop_controls::m_touch_layout);
});

// The touch layout's scenes know these by their first names.
const engine::registration<stick_controller> reg_stick("StickController", [](auto& f) {
  // Key and member differ here: files write radius and the value lands in m_radius.
  f.field("radius", &stick_controller::m_radius);
});
// String and class differ: an entry of type Btn_Fire creates an up_down_button, while Btn_Use on
// the next line creates a fire_button.
const engine::registration<up_down_button> reg_up_down_button("Btn_Fire");
const engine::registration<fire_button> reg_fire_button("Btn_Use", [](auto& f) { f.field("m_scale", &fire_button::m_scale); });
const engine::registration<input_slide_on_image> reg_slide("Input_SlideOnImage", [](auto& f) {
  f.field("m_scale", &input_slide_on_image::m_scale);
});
const engine::registration<touch_direction_zone> reg_zone("touch_direction_zone", [](auto& f) {
  f.field("m_follow_start", &touch_direction_zone::m_follow_start);
});
}  // namespace
}  // namespace pellimor
