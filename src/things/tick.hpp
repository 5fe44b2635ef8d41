#pragma once
// A bloated tick with its head in the wall. Grabbed, cut or burned it squirms (at double speed
// from then on) and squeals.
#include "platform/core/routine.hpp"
#include "things/grabbable.hpp"

namespace engine {
class animation;
class audio_source;
}  // namespace engine

namespace pellimor {

class tick : public grabbable {
 public:
  engine::animation* m_anim = nullptr;
  engine::audio_source* m_audio = nullptr;

  void awake() override;
  void start() override;
  using thing::on_damaged;
  void on_damaged() override;
  void on_snap_back() override;

  engine::routine play_start();
};

}  // namespace pellimor
