#pragma once
// A throbbing cluster of parasite eggs fixed to the wall; cut or burned open it bursts into
// larvae and cream.
#include <vector>

#include "things/cuttable.hpp"

namespace engine {
class animation;
class audio_clip;
class audio_source;
}  // namespace engine

namespace pellimor {

class egg_sack : public cuttable {
 public:
  std::vector<engine::animation*> m_anims;
  std::vector<engine::audio_clip*> m_squirm_clips;  // set in the scene
  engine::audio_source* m_squirm_audio = nullptr;   // set in the scene

  void awake() override;
  void start() override;
};

}  // namespace pellimor
