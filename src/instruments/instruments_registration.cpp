// The instruments' helpers, by the names scene files use (each instrument registers itself in
// its own file).
#include "instruments/camera_mount.hpp"
#include "instruments/instrument_arm.hpp"
#include "instruments/instrument_clearance.hpp"
#include "instruments/scan_progress_ui.hpp"
#include "platform/scene/registry.hpp"

namespace pellimor {
namespace {
const engine::registration<scan_progress_ui> k_scan_progress_ui("scan_progress_ui");
const engine::registration<instrument_arm> k_instrument_arm("instrument_arm");
const engine::registration<instrument_clearance> k_instrument_clearance("instrument_clearance");
const engine::registration<camera_mount> k_camera_mount("camera_mount", [](auto& f) {
  f.field("m_parent_path", &camera_mount::m_parent_path);
});
}  // namespace
}  // namespace pellimor
