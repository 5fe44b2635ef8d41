#pragma once
// A giant louse on the wall. Grabbed, cut or burned it panics and screams; it lasts as long as
// its scream (less 0.1 s) under the instruments. It skitters quietly all the while.
#include <vector>

#include "platform/core/routine.hpp"
#include "things/grabbable.hpp"

namespace engine {
class animation;
class audio_clip;
class audio_source;
}  // namespace engine

namespace pellimor {

class louse : public grabbable {
 public:
  engine::animation* m_anim = nullptr;
  engine::audio_source* m_audio = nullptr;
  std::vector<engine::audio_clip*> m_squirm_clips;  // set in the scene
  engine::audio_source* m_squirm_audio = nullptr;   // set in the scene

  void awake() override;
  void start() override;
  using thing::on_damaged;
  void on_damaged() override;
  void on_snap_back() override;

  engine::routine play_start();
};

}  // namespace pellimor
