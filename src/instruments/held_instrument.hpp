#pragma once
// What the five instruments do alike in the hand: the slide in when taken up and out when put
// away (instrument_switch), and the use, which runs only once the slide has arrived. An
// instrument adds its own work through the hooks: its use each frame, what it does on its way
// out and once it is stowed. One that overrides awake, start or on_destroy calls this base's
// version first.
#include "instruments/instrument.hpp"
#include "instruments/instrument_switch.hpp"

namespace pellimor {

template <class T, int InstrumentId>
class held_instrument : public instrument_component<T, InstrumentId>, public instrument_switch {
 public:
  void start() override { stow(this->transform()); }
  void update() override {
    switch (step(this->transform())) {
      case result::moving_out: on_moving_out(); break;
      case result::stowed: on_stowed(); break;
      default: break;
    }
  }

  void switch_instrument_in(bool _current_instrument_is_nothing) final { switch_in(_current_instrument_is_nothing); }
  void switch_instrument_out() final { switch_out(); }
  void instrument_state_update() final {
    if (ready()) on_instrument_state_update();
  }

 protected:
  held_instrument(const engine::vec3& stowed, const engine::vec3& working) : instrument_switch(stowed, working) {}

  // Every play-state frame in hand, once it has arrived.
  virtual void on_instrument_state_update() = 0;
  // Every frame of the leg out but the last.
  virtual void on_moving_out() {}
  // The frame it comes to rest behind the camera.
  virtual void on_stowed() {}
};

}  // namespace pellimor
