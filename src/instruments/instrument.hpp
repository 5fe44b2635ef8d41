#pragma once
// What the level controller asks of the instrument in hand. Each of the five instruments is a
// scene singleton deriving from instrument_component<T, id> below (through held_instrument,
// which gives it its slide and runs its use only once it has arrived); the controller reaches them
// by identifier through instrument::find, which is null for the empty hand (0) and for an
// instrument the level does not have, so an empty hand simply skips every call.
#include <array>

#include "frame/generic_singleton.hpp"
#include "frame/instrument_table.hpp"

namespace pellimor {

class instrument {
 public:
  virtual ~instrument() = default;

  // A switch starts and this instrument is in hand: it starts to move out (called first).
  virtual void switch_instrument_out() = 0;
  // A switch starts and this instrument was requested (called second); the flag is set when
  // the hand was empty.
  virtual void switch_instrument_in(bool _current_instrument_is_nothing) = 0;
  // Every play-state frame while it is in hand and no switch is under way or starting.
  virtual void instrument_state_update() = 0;
  // The game pauses with it in hand, or the on-screen pause button was touched.
  virtual void on_game_pause() = 0;
  // The level fades out with it in hand.
  virtual void stop_all_sounds_and_particles() = 0;

  // The live instrument with this id in the instrument table, or null.
  static instrument* find(int _instrument_id);
  // Called by instrument_component when an instrument is created and destroyed.
  static void attach(int _instrument_id, instrument* _instrument);
  static void detach(int _instrument_id);

 private:
  static inline std::array<instrument*, c_instrument_count + 1> s_instruments{};
};

// The scene singleton of T, registered under its id in the instrument table.
// An instrument that overrides awake or on_destroy calls this base's version first.
template <class T, int InstrumentId>
class instrument_component : public generic_singleton<T>, public instrument {
  static_assert(is_instrument(InstrumentId));

 public:
  static constexpr int c_instrument_id = InstrumentId;

  void awake() override {
    generic_singleton<T>::awake();
    instrument::attach(InstrumentId, this);
  }
  void on_destroy() override {
    instrument::detach(InstrumentId);
    generic_singleton<T>::on_destroy();
  }
};

}  // namespace pellimor
