#pragma once
// The colon wall at rest, as the tube generator builds it: where a line from inside the tube
// meets the wall and which way the wall faces there. The levels put things on this surface,
// the one the colon's collider is made from and its displacement starts from.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.hpp"

namespace engine {
class mesh;
}

namespace pellimor {

class wall_surface {
 public:
  struct hit {
    engine::vec3 point;
    engine::vec3 normal;  // unit, facing into the tube
    float distance;
  };

  // Builds the mesh of a tube description; a bad one is a data error naming `where`.
  wall_surface(const nlohmann::json& colon_tube, const std::string& where);
  ~wall_surface();
  wall_surface(const wall_surface&) = delete;
  wall_surface& operator=(const wall_surface&) = delete;

  // The nearest wall along a ray from a point inside the tube; none when it leaves unseen.
  std::optional<hit> cast(const engine::vec3& origin, const engine::vec3& direction) const;
  const engine::mesh& mesh() const { return *m_mesh; }

 private:
  std::unique_ptr<engine::mesh> m_mesh;
};

}  // namespace pellimor
