#include "story_world.hpp"

#include <fstream>

#include "platform/io/resources.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_manager.hpp"

namespace story_test {

story_world::story_world(double frame_time) {
  engine::headless_world::settings s;
  s.frame_time = frame_time;
  m_world = std::make_unique<engine::headless_world>(s);
  m_placeholder_root = std::filesystem::path(m_world->data_dir()) / "placeholder_assets";
  std::filesystem::create_directories(m_placeholder_root / "scenes");
  engine::resources::add_root_front(m_placeholder_root);
  engine::resources::clear_cache();
  m_world->loop().set_input_feed([this](std::uint64_t) {
    if (!m_pending) return;
    // Emptied before the call, so a press is injected once however many frames follow.
    auto fn = std::move(m_pending);
    m_pending = nullptr;
    fn();
  });
}

story_world::~story_world() {
  m_world.reset();
  auto roots = engine::resources::roots();
  std::erase(roots, m_placeholder_root);
  engine::resources::set_roots(roots);
  engine::resources::clear_cache();
}

void story_world::write_progress(int seq, const nlohmann::json& prog) {
  nlohmann::json p = {{"seq", seq}, {"wh", {0, 0, 0, 0, 0}}, {"sa", nlohmann::json::array()}};
  // Levels beyond the end of prog get 0 of 0: with one entry, prog1 to prog4 are filled in.
  for (int i = 0; i < 5; ++i)
    p["prog" + std::to_string(i)] = i < static_cast<int>(prog.size()) ? prog[static_cast<std::size_t>(i)] : nlohmann::json{0, 0};
  std::ofstream(std::filesystem::path(m_world->data_dir()) / "pdata.colon") << p.dump();
}

nlohmann::json story_world::read_progress() const {
  std::ifstream in(std::filesystem::path(m_world->data_dir()) / "pdata.colon");
  if (!in) return nullptr;
  return nlohmann::json::parse(in, nullptr, false);
}

void story_world::placeholder_scene(const std::string& name) {
  std::ofstream(m_placeholder_root / "scenes" / (name + ".json")) << R"({"objects": [{"name": "stand_in"}]})";
  // Without this, a scene cached earlier under the same name could hide the new file.
  engine::resources::clear_cache();
}

std::string story_world::active_scene() const {
  auto* s = engine::scene_manager::get_active_scene();
  return s ? s->name() : std::string();
}

void story_world::tap() {
  namespace in = engine::input;
  m_pending = [] { in::control::mouse_button(0, true); };
  m_world->step();
  in::control::mouse_button(0, false);
}

void story_world::press_key(engine::input::key k) {
  namespace in = engine::input;
  m_pending = [k] { in::control::key_event(k, true); };
  m_world->step();
  in::control::key_event(k, false);
}

void story_world::press_pad(engine::input::pad_button b) {
  namespace in = engine::input;
  m_pending = [b] { in::control::pad_button_event(b, true); };
  m_world->step();
  in::control::pad_button_event(b, false);
}

}  // namespace story_test
