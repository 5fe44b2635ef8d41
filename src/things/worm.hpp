#pragma once
// A worm writhing out of the wall; it squeaks when it is pulled out.
#include <vector>

#include "platform/core/routine.hpp"
#include "things/grabbable.hpp"

namespace engine {
class animation;
class audio_clip;
class audio_source;
}  // namespace engine

namespace pellimor {

class worm : public grabbable {
 public:
  std::vector<engine::audio_clip*> m_clips;         // squeaks; set in the scene
  std::vector<engine::audio_clip*> m_squirm_clips;  // set in the scene
  engine::audio_source* m_squirm_audio = nullptr;   // set in the scene
  engine::animation* m_anim = nullptr;
  engine::audio_source* m_audio = nullptr;

  void awake() override;
  void start() override;
  void start_pluck(const engine::vec3& _grab_vector, float _spread_mult, float _force_mult) override;

  engine::routine play_start();
};

}  // namespace pellimor
