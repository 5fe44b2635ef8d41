#pragma once
// A grabbable of the kind it is made with that notes what the instruments do to it.
#include <string>

#include "instruments_fixture.hpp"
#include "things/grabbable.hpp"

namespace test {

class spy_thing : public pellimor::grabbable {
 public:
  explicit spy_thing(pellimor::thing_type kind) { m_thing_type = kind; }

  int m_plucks = 0;
  int m_snap_backs = 0;
  int m_damages = 0;
  int m_flushes = 0;
  engine::vec3 m_pluck_vector{0.0f};
  float m_spread = -1.0f;
  float m_force = -1.0f;

  void start_pluck(const engine::vec3& v, float spread, float force) override {
    ++m_plucks;
    m_pluck_vector = v;
    m_spread = spread;
    m_force = force;
    grabbable::start_pluck(v, spread, force);
  }
  void start_flush() override {
    ++m_flushes;
    grabbable::start_flush();
  }
  void on_snap_back() override { ++m_snap_backs; }
  using grabbable::on_damaged;
  void on_damaged() override { ++m_damages; }
};

// A 0.2 box with a rigid body on the wall (or loose, for kinds that start plucked), of the kind
// named ("tick"), called "tick_spy".
spy_thing& make_spy(instrument_level& level, const std::string& kind, const engine::vec3& pos);

}  // namespace test
