#pragma once
// A world for tests: starts from nothing, steps whole frames with a fixed frame time, and
// runs the same frame as the game (physics and audio included; drawing when asked for).
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/app/engine_loop.hpp"
#include "platform/scene/scene_object.hpp"

namespace engine {

class scene;

class headless_world {
 public:
  struct settings {
    double frame_time = 1.0 / 60.0;
    bool rendering = false;
    std::uint64_t seed = 1234;
    std::string data_dir;  // empty: a fresh temporary folder
    int width = 1280;
    int height = 720;
  };
  headless_world();
  explicit headless_world(settings s);
  ~headless_world();

  void step(int frames = 1);
  // Steps whole frames until at least the given seconds have passed.
  void step_seconds(double seconds);
  scene& load_scene(const std::string& name);
  // Builds a scene from a document in memory: {"objects": [...]}.
  scene& load_scene_json(const nlohmann::json& doc, const std::string& name = "test_scene");
  scene_object& create(const std::string& name);
  const std::string& data_dir() const { return m_data_dir; }
  engine_loop& loop() { return *m_loop; }
  double frame_time() const { return m_settings.frame_time; }

 private:
  settings m_settings;
  std::string m_data_dir;
  bool m_own_data_dir = false;
  bool m_sdl_video = false;
  void* m_window = nullptr;
  std::unique_ptr<engine_loop> m_loop;
};

}  // namespace engine
