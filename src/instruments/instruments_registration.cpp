// The five instruments and their helpers, by the names scene files use.
#include "instruments/camera_mount.hpp"
#include "instruments/cutter.hpp"
#include "instruments/flusher.hpp"
#include "instruments/grabber.hpp"
#include "instruments/instrument_clearance.hpp"
#include "instruments/laser.hpp"
#include "instruments/scan_progress_ui.hpp"
#include "instruments/scanner.hpp"
#include "platform/render/render_fields.hpp"
#include "platform/scene/registry.hpp"

namespace pellimor {
namespace {
template <class T> void positions(engine::field_table<T>& f) {
  f.field("m_start_position", &T::m_start_position);
  f.field("m_end_position", &T::m_end_position);
}

const engine::registration<scanner> k_scanner("scanner", [](auto& f) {
  positions(f);
  f.field("m_light_colour", &scanner::m_light_colour);
});
const engine::registration<grabber> k_grabber("grabber", [](auto& f) { positions(f); });
const engine::registration<cutter> k_cutter("cutter", [](auto& f) {
  positions(f);
  f.field("m_material", &cutter::m_material);
  f.field("m_clean_texture", &cutter::m_clean_texture);
  f.field("m_bloody_texture", &cutter::m_bloody_texture);
});
const engine::registration<laser> k_laser("laser", [](auto& f) { positions(f); });
const engine::registration<flusher> k_flusher("flusher", [](auto& f) { positions(f); });
const engine::registration<scan_progress_ui> k_scan_progress_ui("scan_progress_ui");
const engine::registration<instrument_clearance> k_instrument_clearance("instrument_clearance");
const engine::registration<camera_mount> k_camera_mount("camera_mount", [](auto& f) {
  f.field("m_parent_path", &camera_mount::m_parent_path);
});
}  // namespace
}  // namespace pellimor
