/*
 * Gives the mobile tests a world in which they can load scenes, adjust the SDK's settings, time
 * its recorded calls and feed in finger taps. Scenes loaded through load go straight into the
 * world, while load_single writes a file and puts its directory in front of the resource roots.
 * Those roots are shared by the process, so the destructor has to put them back.
 */
#include "ad_world.hpp"

#include "platform/ads/ads.hpp"
#include "platform/core/time.hpp"
#include <fstream>

#include "platform/input/input.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/scene_manager.hpp"

namespace mobile_test {

nlohmann::json placed(const std::string& name, const std::string& file) {
  return {{"name", name}, {"template", "gameobjects/mobile/" + file}};
}

ad_world::ad_world(double frame_time) : w({.frame_time = frame_time}) {}

ad_world::~ad_world() {
  // An empty m_root means that load_single never ran and there is nothing to restore. Otherwise
  // the roots and the cache are reset before the files go, and the error code keeps remove_all
  // from throwing in a destructor.
  if (m_root.empty()) return;
  engine::resources::set_roots(m_old_roots);
  engine::resources::clear_cache();
  std::error_code ec;
  std::filesystem::remove_all(m_root, ec);
}

void ad_world::load_single(const std::string& name, const std::vector<nlohmann::json>& objects) {
  // Only the first call saves the roots; a second save would record the test's own directory as
  // one of the old ones.
  if (m_root.empty()) {
    m_root = w.data_dir() + "_scenes";
    m_old_roots = engine::resources::roots();
    engine::resources::add_root_front(m_root);
  }
  std::filesystem::create_directories(m_root + "/scenes");
  nlohmann::json doc;
  doc["objects"] = objects;
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // scene manager reads it.
  std::ofstream(m_root + "/scenes/" + name + ".json") << doc.dump();
  engine::scene_manager::load_scene_now(name);
}

void ad_world::configure(const std::function<void(engine::ads::ad_settings&)>& change) {
  engine::ads::ad_settings s = engine::ads::settings();
  change(s);
  engine::ads::control::set_settings(s);
}

void ad_world::load(const std::vector<nlohmann::json>& objects) {
  nlohmann::json doc;
  doc["objects"] = objects;
  w.load_scene_json(doc);
}

std::vector<std::vector<float>> ad_world::times_when_growing(double seconds,
                                                             const std::vector<std::function<int()>>& counters) {
  std::vector<std::vector<float>> out(counters.size());
  std::vector<int> last;
  // Starting from the present values leaves out calls recorded earlier. If a counter drops, it
  // must pass its former highest value before it counts again.
  for (auto& c : counters) last.push_back(c());
  // The division can land just below a whole number, so adding 0.5 before the cut rounds to the
  // nearest frame.
  const auto frames = static_cast<int>(seconds / w.frame_time() + 0.5);
  for (int i = 0; i < frames; ++i) {
    w.step();
    for (std::size_t k = 0; k < counters.size(); ++k)
      for (const int now = counters[k](); last[k] < now; ++last[k]) out[k].push_back(engine::time::now());
  }
  return out;
}

void ad_world::tap(engine::vec2 canvas_point) {
  // Maps canvas units to a 1280 x 720 screen: (130, -118) becomes (802.5, 212.5).
  const engine::vec2 at{(0.5f + canvas_point.x / 1024.0f) * 1280.0f, (0.5f + canvas_point.y / 576.0f) * 720.0f};
  int frame = 0;
  w.loop().set_input_feed([&frame, at](std::uint64_t) {
    if (frame == 0) engine::input::control::touch_event(7, engine::input::touch_phase::began, at);
    if (frame == 1) engine::input::control::touch_event(7, engine::input::touch_phase::ended, at);
    ++frame;
  });
  w.step(3);
  // The feed refers to the local frame counter, so it must be removed before this method returns.
  w.loop().set_input_feed({});
}

int calls_starting(const std::string& call) {
  int n = 0;
  for (const auto& c : engine::ads::control::calls())
    if (c == call || c.rfind(call + " ", 0) == 0) ++n;
  return n;
}

}  // namespace mobile_test
