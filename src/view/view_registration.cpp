// Registers the view subsystem's components for scene and template files.
#include "platform/scene/registry.hpp"
#include "view/btn_fire.hpp"
#include "view/btn_use.hpp"
#include "view/desktop_controls.hpp"
#include "view/gameplay_camera.hpp"
#include "view/get_touch_direction_zone.hpp"
#include "view/input_slide_on_image.hpp"
#include "view/rotation_waypoint.hpp"
#include "view/rotation_waypoint_manager.hpp"
#include "view/stick_controller.hpp"

namespace pellimor {
namespace {
const engine::registration<rotation_waypoint> reg_rotation_waypoint("rotation_waypoint");
const engine::registration<rotation_waypoint_manager> reg_rotation_waypoint_manager("rotation_waypoint_manager");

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

const engine::registration<StickController> reg_stick("StickController", [](auto& f) {
  f.field("radius", &StickController::radius);
});
const engine::registration<Btn_Fire> reg_btn_fire("Btn_Fire");
const engine::registration<Btn_Use> reg_btn_use("Btn_Use", [](auto& f) { f.field("m_scale", &Btn_Use::m_scale); });
const engine::registration<Input_SlideOnImage> reg_slide("Input_SlideOnImage", [](auto& f) {
  f.field("m_scale", &Input_SlideOnImage::m_scale);
});
const engine::registration<GetTouchDirectionZone> reg_zone("GetTouchDirectionZone", [](auto& f) {
  f.field("b_updateStartPos", &GetTouchDirectionZone::b_updateStartPos);
});
}  // namespace
}  // namespace pellimor
