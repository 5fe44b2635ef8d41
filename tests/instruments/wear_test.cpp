// The cutter's blade and the laser's beam treat every kind as its record says: they drain the
// health of what they can end, tell the kinds that wince, and answer on the crosshair whether
// they work on it.
#include <string>

#include <gtest/gtest.h>

#include "frame/help_lib.hpp"
#include "frame/instrument_table.hpp"
#include "frame/kinds.hpp"
#include "instruments/crosshair_ui.hpp"
#include "instruments_fixture.hpp"
#include "platform/physics/rigid_body.hpp"
#include "spy_thing.hpp"

namespace {

using pellimor::crosshair_answer;
using pellimor::kind_of;
using pellimor::kind_record;
using pellimor::thing_type;
using pellimor::wear_end;
using pellimor::wear_rule;
using pellimor::wear_wince;
using test::instrument_level;

struct worn {
  bool drained;
  int winces;
  crosshair_answer answer;
};

// Half a second of fire on a spy of the kind, with health to spare.
worn wear(int instrument_id, const kind_record& k) {
  instrument_level level;
  level.take_up(instrument_id);
  level.step();
  auto& spy = test::make_spy(level, std::string(k.name),
                             instrument_level::floor(0.0f, 1.4f) + engine::vec3(0, 0.1f, 0));
  level.step();
  spy.m_rigidbody->set_is_kinematic(true);  // loose kinds too stay under the aim
  spy.m_hp = 5.0f;
  level.aim_at(spy.transform().position());
  level.fire(true);
  level.step(25);
  return {spy.m_hp < 5.0f, spy.m_damages, pellimor::crosshair_ui::get()->shown()};
}

void expect_worn_as_recorded(int instrument_id, crosshair_answer otherwise) {
  for (int v = 0; v < pellimor::c_kind_count; ++v) {
    const kind_record& k = kind_of(static_cast<thing_type>(v));
    const wear_rule& r = pellimor::effect_of(instrument_id, k.kind).wear;
    SCOPED_TRACE(std::string(k.name));
    const worn w = wear(instrument_id, k);
    EXPECT_EQ(w.drained, r.end != wear_end::none);
    EXPECT_EQ(w.winces > 0, r.wince == wear_wince::while_alive || r.wince == wear_wince::every_frame);
    EXPECT_EQ(w.answer, r.works ? crosshair_answer::working : otherwise);
  }
}

TEST(wear, the_blade_drains_tells_and_answers_every_kind_as_its_record_says) {
  expect_worn_as_recorded(3, crosshair_answer::refused);
}

TEST(wear, the_beam_drains_tells_and_answers_every_kind_as_its_record_says) {
  expect_worn_as_recorded(4, crosshair_answer::none);
}

}  // namespace
