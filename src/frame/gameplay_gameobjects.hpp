#pragma once
#include <string>
#include <vector>

#include "frame/generic_singleton.hpp"
#include "platform/io/object_template_fwd.hpp"

namespace pellimor {

// The gib and splat templates objects copy at run time. A template missing from the
// resources stays null.
class gameplay_gameobjects : public generic_singleton<gameplay_gameobjects> {
 public:
  static constexpr const char* c_folder = "gameobjects/";

  std::vector<const engine::object_template*> m_polyp_gibs;
  std::vector<const engine::object_template*> m_fatberg_gibs;
  std::vector<const engine::object_template*> m_bloody_generic_gibs;
  std::vector<const engine::object_template*> m_unbloody_generic_gibs;
  const engine::object_template* m_louse_gib = nullptr;
  const engine::object_template* m_tick_gib = nullptr;
  const engine::object_template* m_egg_larvae = nullptr;
  std::vector<const engine::object_template*> m_blood_splats;
  std::vector<const engine::object_template*> m_cream_splats;

  void awake() override;
  // "gameobjects/<filename>"; null (and one log line) when it is not there.
  const engine::object_template* load(const std::string& filename) const;
};

}  // namespace pellimor
