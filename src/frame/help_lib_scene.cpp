// The scene helpers of the shared library: canvases and input.
#include "frame/help_lib.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/event_system.hpp"

namespace pellimor {
namespace {

void insert_camera(engine::scene_object& go, std::string_view camera_path) {
  auto* c = go.get_component<engine::ui::canvas>();
  if (!c) return;
  c->set_render_camera(help_lib::find_component<engine::camera>(camera_path));
}

}  // namespace

void help_lib::enable_canvas_components(engine::scene_object& _go, bool _value) {
  if (auto* c = _go.get_component<engine::ui::canvas>()) c->set_enabled(_value);
  if (auto* s = _go.get_component<engine::ui::canvas_scaler>()) s->set_enabled(_value);
}

void help_lib::insert_2d_camera_into_canvas(engine::scene_object& _go) { insert_camera(_go, "/2d_camera"); }
void help_lib::insert_3d_camera_into_canvas(engine::scene_object& _go) { insert_camera(_go, "/3d_camera"); }

bool help_lib::player_requests_continue() {
  if (!engine::input::pointer_pressed()) return false;
  // A tap that lands on an advert overlay (sort order 100 and up) belongs to the overlay, not to
  // the panel underneath: closing an advert must not also dismiss a scan result.
  auto hits = engine::ui::event_system::raycast_all(engine::input::pointer_position());
  return hits.empty() || !hits.front().root || hits.front().root->m_sort_order < c_overlay_sort_order;
}

}  // namespace pellimor
