/*
 * Adds the asset catalogue components to a headless world whose resource root holds only a handful
 * of files, and checks which fields get filled. The fixture writes those files under the world's
 * data folder and points the resource loader there, so the tests know exactly what is present.
 * Loading happens while the component is being added, so a test that reads the log has to start
 * its capture first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "frame/gameplay_gameobjects.hpp"
#include "frame/gameplay_physics_materials.hpp"
#include "frame/help_lib.hpp"
#include "frame/particle_fx.hpp"
#include "frame/sound_clips.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/core/log.hpp"
#include "platform/io/resources.hpp"
#include "platform/physics/physics_material.hpp"

using pellimor::gameplay_gameobjects;
using pellimor::particle_fx;

namespace {

// A resource root of our own, with a few of the assets present.
struct catalogues : ::testing::Test {
  engine::headless_world w;
  std::vector<std::filesystem::path> old_roots = engine::resources::roots();
  // Built from the world's data folder, so it has to stay declared after w: members are
  // initialised in the order of declaration.
  std::filesystem::path root = std::filesystem::path(w.data_dir()) / "assets";

  void SetUp() override {
    put("gameobjects/polyp_gib_1", R"({"name": "polyp_gib_1"})");
    put("gameobjects/cream_splat_0", R"({"name": "cream_splat_0"})");
    put("particles/blood_fountain", R"({"name": "blood_fountain"})");
    put("physics_materials/flush_phys_mat", R"({"dynamic_friction": 0.05, "bounciness": 0.1})");
    put_wav("sounds/laser_beam", 800);
    put_wav("sounds/baby_cry_8", 400);
    put("particles/laser_smoke", R"({"name": "laser_smoke", "children": [{"name": "puff"}]})");
    engine::resources::set_roots({root});
    // Anything cached under the earlier roots could otherwise answer for a file that this root
    // lacks. TearDown clears again for the same reason, the other way round.
    engine::resources::clear_cache();
  }
  void TearDown() override {
    engine::resources::set_roots(old_roots);
    engine::resources::clear_cache();
  }
  // A silent mono 16-bit WAV of the given length.
  void put_wav(const std::string& path, int frames) {
    auto file = root / (path + ".wav");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(frames) * 2;
    out << "RIFF";
    // The RIFF size counts what follows it: 36 bytes of headers and the samples. 800 frames of 2
    // bytes make 1600, so 1636 is written.
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    // Format 1 is plain PCM, followed by one channel, 8000 frames a second, 16000 bytes a second,
    // 2 bytes a frame and 16 bits a sample.
    u16(1);
    u16(1);
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    out << std::string(bytes, '\0');
  }
  void put(const std::string& path, const std::string& text) {
    auto file = root / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
};

TEST_F(catalogues, missing_assets_leave_their_fields_empty_with_one_line_each) {
  engine::log::capture log;
  auto* g = w.create("catalogue").add_component<gameplay_gameobjects>();
  // A missing asset keeps its place as a null entry, so the one that was found still sits at index
  // 1.
  ASSERT_EQ(g->m_polyp_gibs.size(), 3u);
  EXPECT_EQ(g->m_polyp_gibs[0], nullptr);
  ASSERT_NE(g->m_polyp_gibs[1], nullptr);
  EXPECT_EQ(g->m_polyp_gibs[1]->path, "gameobjects/polyp_gib_1");
  EXPECT_NE(g->m_cream_splats[0], nullptr);
  EXPECT_EQ(g->m_tick_gib, nullptr);
  EXPECT_EQ(pellimor::gameplay_gameobjects::get(), g);
  EXPECT_TRUE(log.contains("gameobjects/polyp_gib_0"));
  EXPECT_TRUE(log.contains("gameobjects/egg_larvae_0"));
  EXPECT_FALSE(log.contains("gameobjects/polyp_gib_1"));
  // 21 templates, 2 present.
  EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 19);
}

TEST_F(catalogues, particle_copies_are_made_at_load_and_on_every_clone) {
  auto* p = w.create("particles").add_component<particle_fx>();
  EXPECT_EQ(pellimor::particle_fx::get(), p);
  EXPECT_NE(p->m_blood_fountain, nullptr);
  EXPECT_EQ(p->m_blood_explosion, nullptr);
  ASSERT_NE(p->m_laser_smoke_clone, nullptr);
  // The copy made at load stands at the scene root, not under the catalogue's object.
  EXPECT_EQ(p->m_laser_smoke_clone->transform().parent(), nullptr);
  EXPECT_EQ(p->m_cutter_blood_clone, nullptr);

  auto* a = p->load_and_clone("laser_smoke");
  auto* b = p->load_and_clone("laser_smoke");
  ASSERT_NE(a, nullptr);
  EXPECT_NE(a, b);
  EXPECT_NE(a, p->m_laser_smoke_clone);
  // The "puff" child shows that the whole hierarchy is cloned, not only the top object.
  EXPECT_EQ(a->transform().child_count(), 1);
  EXPECT_EQ(p->load_and_clone("no_such_effect"), nullptr);
}

TEST_F(catalogues, physics_materials_load_by_name_and_a_missing_one_stays_empty) {
  engine::log::capture log;
  auto* m = w.create("materials").add_component<pellimor::gameplay_physics_materials>();
  EXPECT_EQ(m->m_debris, nullptr);
  ASSERT_NE(m->m_flush, nullptr);
  EXPECT_FLOAT_EQ(m->m_flush->m_dynamic_friction, 0.05f);
  EXPECT_TRUE(log.contains("physics_materials/debris_phys_mat"));
  EXPECT_FALSE(log.contains("flush_phys_mat"));
}

TEST_F(catalogues, sound_clips_load_by_name_and_missing_ones_stay_empty) {
  engine::log::capture log;
  auto* s = w.create("sounds").add_component<pellimor::sound_clips>();
  EXPECT_EQ(pellimor::sound_clips::get(), s);
  ASSERT_NE(s->m_laser_beam, nullptr);
  // 800 frames at 8000 a second are 0.1 s.
  EXPECT_FLOAT_EQ(s->m_laser_beam->length(), 0.1f);
  ASSERT_EQ(s->m_baby_cries.size(), 3u);
  EXPECT_EQ(s->m_baby_cries[0], nullptr);
  // The file is baby_cry_8 but its index is 1: the list position is not the number in the name.
  EXPECT_NE(s->m_baby_cries[1], nullptr);
  EXPECT_EQ(s->m_cutter_flesh_impacts.size(), 3u);
  EXPECT_EQ(s->m_servo_motor, nullptr);
  EXPECT_TRUE(log.contains("sounds/servo_motor"));
  EXPECT_TRUE(log.contains("sounds/instrument_refused"));  // the last one is still tried
  EXPECT_FALSE(log.contains("sounds/laser_beam"));
}

}  // namespace
