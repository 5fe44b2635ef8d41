// The scan result screen's components, by the names scene files use.
#include "frame/kind_field.hpp"
#include "platform/render/render_fields.hpp"
#include "platform/scene/registry.hpp"
#include "story/scan_result.hpp"
#include "story/scan_result_controller.hpp"
#include "story/scan_result_ui.hpp"

namespace pellimor {
namespace {
const engine::registration<scan_result> k_scan_result("scan_result", [](auto& f) { kind_field(f); });
const engine::registration<scan_result_controller> k_scan_result_controller("scan_result_controller", [](auto& f) {
  f.field("m_camera", &scan_result_controller::m_camera);
});
const engine::registration<scan_result_ui> k_scan_result_ui("scan_result_ui");
}  // namespace
}  // namespace pellimor
