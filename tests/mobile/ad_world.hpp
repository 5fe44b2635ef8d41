#pragma once
// A headless world with the advert layer's templates placed in a scene, for the mobile tests.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/ad_settings.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/core/math.hpp"

namespace mobile_test {

// {"name": name, "template": "gameobjects/mobile/<file>"}
nlohmann::json placed(const std::string& name, const std::string& file);

class ad_world {
 public:
  explicit ad_world(double frame_time = 0.05);
  ~ad_world();
  // Changes the SDK's settings of the run; call before load.
  void configure(const std::function<void(engine::ads::ad_settings&)>& change);
  void load(const std::vector<nlohmann::json>& objects);
  // Loads a scene through the scene manager as the game does (alone: the loaded ones go),
  // from a file written into a resource root of the test's own.
  void load_single(const std::string& name, const std::vector<nlohmann::json>& objects);
  void step(int frames = 1) { w.step(frames); }
  void step_seconds(double s) { w.step_seconds(s); }
  // Steps frame by frame for the given seconds and returns, for each counter, the clock at
  // every frame on which its value grew (once per unit of growth).
  std::vector<std::vector<float>> times_when_growing(double seconds, const std::vector<std::function<int()>>& counters);
  // A finger tap on a point in canvas units (1024 x 576, origin at the centre): down on one
  // frame, up on the next, then one more frame.
  void tap(engine::vec2 canvas_point);

  engine::headless_world w;

 private:
  std::string m_root;
  std::vector<std::filesystem::path> m_old_roots;
};

// How many calls the SDK recorded that are exactly `call` or start with `call` + " ".
int calls_starting(const std::string& call);

}  // namespace mobile_test
