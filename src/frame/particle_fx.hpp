#pragma once
#include <string>

#include "frame/generic_singleton.hpp"
#include "platform/io/object_template_fwd.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {

// Particle effects: four templates that callers copy, and seven live copies made at load
// time and shared by the instruments. A missing effect leaves its field null.
class particle_fx : public generic_singleton<particle_fx> {
 public:
  static constexpr const char* c_folder = "particles/";

  const engine::object_template* m_blood_fountain = nullptr;
  const engine::object_template* m_blood_explosion = nullptr;
  const engine::object_template* m_fatberg_explosion = nullptr;
  const engine::object_template* m_cream_explosion = nullptr;
  engine::scene_object* m_cutter_blood_clone = nullptr;
  engine::scene_object* m_cutter_fatberg_clone = nullptr;
  engine::scene_object* m_cutter_cream_clone = nullptr;
  engine::scene_object* m_laser_smoke_clone = nullptr;
  engine::scene_object* m_laser_spark_clone = nullptr;
  engine::scene_object* m_flusher_splash_clone = nullptr;
  engine::scene_object* m_smoke_explosion_clone = nullptr;

  void awake() override;
  // "particles/<filename>"; null (and one log line) when it is not there.
  const engine::object_template* load(const std::string& filename) const;
  // A new copy at the scene root on every call; null when the effect is missing.
  engine::scene_object* load_and_clone(const std::string& filename) const;
};

}  // namespace pellimor
