#pragma once
// Which physics layers collide (and which ones a trigger reports), and the layers' names.
// The project settings come from "physics_layers.json"; without them every layer collides.
#include <array>
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class collision_matrix {
 public:
  static constexpr int layer_count = 32;

  collision_matrix();
  bool collides(int a, int b) const;
  void set_collides(int a, int b, bool value);
  // The layers that collide with this one, as a bit mask.
  std::uint32_t mask(int layer) const;
  // Every layer collides with every other; no names.
  void reset();

  // {"layers": {"0": "default", ...}, "collides_only_with": {"8": [3, 10, 11], ...}}: a listed
  // layer collides only with the layers given; a pair collides when neither side excludes it.
  void load(const nlohmann::json& doc, const std::string& file);
  // The project settings (resource "physics_layers"); all collide when the file is absent.
  void load_project_settings();

  const std::string& name(int layer) const;
  int layer_of(const std::string& name) const;  // -1 when no layer has that name
  // Changes with every edit, so the physics world knows to filter its pairs again.
  std::uint64_t version() const { return m_version; }

 private:
  std::array<std::uint32_t, layer_count> m_masks{};
  std::array<std::string, layer_count> m_names{};
  std::uint64_t m_version = 0;
};

}  // namespace engine
