/*
 * Checks physics materials from the JSON file to the bounce they produce. Each test that needs
 * files writes them into a temporary asset_folder, which is searched before the game's own assets,
 * and loads them by name without the extension. The bounce cases then drop a ball in a stepped
 * world, while the others look at the combine rule, the loader's cache and its errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "physics_scene.hpp"
#include "platform/io/resources.hpp"
#include "platform/physics/physics_material.hpp"
#include "platform/scene/data_error.hpp"

namespace fs = std::filesystem;
using engine::physics_material;
using engine::vec3;

namespace {

// Asset files written for one test, in a folder searched before the game's.
class asset_folder {
 public:
  // The folder name joins the process id and a running number, so neither parallel test processes
  // nor several folders in one process collide. The old search roots are saved before the new one
  // is put in front, so the destructor can restore them exactly.
  asset_folder() {
    static int n = 0;
    m_root = fs::temp_directory_path() / ("pellimor_phys_assets_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    fs::create_directories(m_root / "physics_materials");
    m_saved = engine::resources::roots();
    engine::resources::add_root_front(m_root);
  }
  ~asset_folder() {
    engine::resources::set_roots(m_saved);
    // The overload taking an error code does not throw on a file system error, which matters
    // because an exception leaving a destructor ends the program.
    std::error_code ec;
    fs::remove_all(m_root, ec);
  }
  // The constructor creates only physics_materials, so rel has to lie in that folder or at the
  // root. A stream that fails to open writes nothing and reports nothing.
  void write(const std::string& rel, const std::string& text) {
    std::ofstream(m_root / rel) << text;
  }
  fs::path root() const { return m_root; }

 private:
  fs::path m_root;
  std::vector<fs::path> m_saved;
};

struct bounce_case {
  const char* name;
  const char* material;  // JSON, or empty for none
  float min_rebound;
  float max_rebound;
};

class bounce : public test::physics_scene, public ::testing::WithParamInterface<bounce_case> {};

TEST_P(bounce, the_material_sets_how_high_a_ball_comes_back) {
  const auto& c = GetParam();
  asset_folder assets;
  // The floor is 1 high and centred at -0.5, so its top is at y = 0 and the ball's lowest point
  // starts 2.75 above it.
  auto& floor = box("floor", {0, -0.5f, 0}, {10, 1, 10});
  auto& b = ball("ball", {0, 3, 0}, 0.25f);
  if (*c.material) {
    // Each case has its own file name because loaded materials are cached by name.
    const std::string name = std::string("physics_materials/bounce_") + c.name;
    assets.write(name + ".json", c.material);
    auto* m = physics_material::load(name);
    ASSERT_NE(m, nullptr);
    b.get_component<engine::sphere_collider>()->set_material(m);
  }
  (void)floor;
  bool landed = false;
  float top = 0.0f;
  // 150 steps of 0.02 s make 3 s. The fall takes about 0.75 s, which leaves time for the full
  // first rebound.
  for (int i = 0; i < 150; ++i) {
    w.step();
    const float vy = body(b).velocity().y;
    const float y = b.transform().position().y - 0.25f;
    // The first upward velocity marks the landing. Heights before it are left out, or the drop
    // height itself would count as the rebound.
    if (!landed && vy > 0.0f) landed = true;
    if (landed) top = std::max(top, y);
  }
  EXPECT_GE(top, c.min_rebound);
  EXPECT_LE(top, c.max_rebound);
}

// Rebound height goes with the square of the bounciness. The floor has no material and counts as
// 0, so the average of 1 and 0 is 0.5 and gives about 0.25 × 2.75 = 0.69. The maximum, 1, returns
// close to 2.75, and the minimum, 0, gives no bounce.
INSTANTIATE_TEST_SUITE_P(
    materials, bounce,
    ::testing::Values(bounce_case{"none", "", 0.0f, 0.02f},
                      bounce_case{"bouncy_maximum", R"({"bounciness": 1, "bounce_combine": "maximum"})", 2.2f, 3.2f},
                      bounce_case{"half_by_average", R"({"bounciness": 1})", 0.4f, 1.0f},
                      bounce_case{"dead_by_minimum", R"({"bounciness": 1, "bounce_combine": "minimum"})", 0.0f, 0.02f}),
    [](const auto& i) { return std::string(i.param.name); });

// When the two sides name different modes, one mode decides for both. These cases rank them
// average, minimum, multiply, maximum from lowest to highest. In the last one multiply wins,
// giving 0.5 × 0.8 = 0.4 where minimum would give 0.5.
TEST(physics_material_combine, higher_rank_mode_wins) {
  using engine::material_combine;
  EXPECT_FLOAT_EQ(physics_material::combine(0.2f, 0.8f, material_combine::average, material_combine::average), 0.5f);
  EXPECT_FLOAT_EQ(physics_material::combine(0.2f, 0.8f, material_combine::average, material_combine::minimum), 0.2f);
  EXPECT_FLOAT_EQ(physics_material::combine(0.2f, 0.8f, material_combine::maximum, material_combine::multiply), 0.8f);
  EXPECT_FLOAT_EQ(physics_material::combine(0.5f, 0.8f, material_combine::multiply, material_combine::minimum), 0.4f);
}

TEST(physics_material_load, missing_is_null_and_loads_are_cached) {
  asset_folder assets;
  // A missing file is an ordinary result for load, which returns null, but an error for
  // load_required.
  EXPECT_EQ(physics_material::load("physics_materials/no_such_material"), nullptr);
  EXPECT_THROW(physics_material::load_required("physics_materials/no_such_material"), engine::data_error);
  assets.write("physics_materials/slick.json", R"({"dynamic_friction": 0.05, "static_friction": 0.1})");
  auto* m = physics_material::load("physics_materials/slick");
  ASSERT_NE(m, nullptr);
  EXPECT_FLOAT_EQ(m->m_dynamic_friction, 0.05f);
  // Members left out of the file keep their defaults, here no bounce and averaged friction.
  EXPECT_FLOAT_EQ(m->m_bounciness, 0.0f);
  EXPECT_EQ(m->m_friction_combine, engine::material_combine::average);
  // The second load returns the same pointer, so a change made through it is seen by every holder
  // of the material.
  EXPECT_EQ(physics_material::load("physics_materials/slick"), m);
}

struct bad_material {
  const char* name;
  const char* text;
};

class bad_materials : public ::testing::TestWithParam<bad_material> {};

TEST_P(bad_materials, are_data_errors_naming_the_file) {
  asset_folder assets;
  const std::string rel = std::string("physics_materials/bad_") + GetParam().name;
  assets.write(rel + ".json", GetParam().text);
  try {
    physics_material::load(rel);
    // FAIL returns from the test at once, so a load that wrongly succeeds cannot slip through
    // unnoticed.
    FAIL() << "no error";
  } catch (const engine::data_error& e) {
    EXPECT_NE(std::string(e.what()).find(rel + ".json"), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(files, bad_materials,
                         ::testing::Values(bad_material{"not_json", "{bounciness: "},
                                           bad_material{"unknown_member", R"({"bounce": 1})"},
                                           bad_material{"bad_combine", R"({"bounce_combine": "most"})"},
                                           bad_material{"negative", R"({"dynamic_friction": -1})"},
                                           bad_material{"not_an_object", "[1, 2]"}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
