#pragma once
#include <string>

#include "frame/generic_singleton.hpp"

namespace engine {
class physics_material;
}

namespace pellimor {

// The two surfaces objects switch to: loose debris and being flushed. A material missing
// from the resources stays null.
class gameplay_physics_materials : public generic_singleton<gameplay_physics_materials> {
 public:
  static constexpr const char* c_folder = "physics_materials/";

  engine::physics_material* m_debris = nullptr;
  engine::physics_material* m_flush = nullptr;

  void awake() override;
  // "physics_materials/<filename>"; null (and one log line) when it is not there.
  engine::physics_material* load(const std::string& filename) const;
};

}  // namespace pellimor
