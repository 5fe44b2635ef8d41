#pragma once
// A headless world for the story's scenes: saved progress written before a scene loads, tiny
// stand-ins for the scenes a scene goes on to, and input pressed inside the next frames.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/input/input.hpp"

namespace story_test {

class story_world {
 public:
  explicit story_world(double frame_time = 1.0 / 30.0);
  ~story_world();

  engine::headless_world& w() { return *m_world; }
  void step(int frames = 1) { m_world->step(frames); }
  void step_seconds(double s) { m_world->step_seconds(s); }
  double frame_time() const { return m_world->frame_time(); }

  // "pdata.colon" with this sequence position and per-level [cleared, total].
  void write_progress(int seq, const nlohmann::json& prog = nlohmann::json::array());
  nlohmann::json read_progress() const;
  // A one-object scene under that name, shadowing the real one, so a scene's exit can be
  // observed without running the next scene.
  void placeholder_scene(const std::string& name);
  void load(const std::string& scene) { m_world->load_scene(scene); }
  std::string active_scene() const;

  // The next frame sees the left mouse button (the primary pointer) go down; released after.
  void tap();
  void press_key(engine::input::key k);
  void press_pad(engine::input::pad_button b);

 private:
  std::unique_ptr<engine::headless_world> m_world;
  std::filesystem::path m_placeholder_root;
  std::function<void()> m_pending;
};

}  // namespace story_test
