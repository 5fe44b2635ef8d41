// Camera scripts in both text forms, and the camera that plays one move at a time.
#include <clocale>
#include <string>

#include <gtest/gtest.h>

#include "frame/clip_names.hpp"
#include "frame/help_lib.hpp"
#include "platform/core/math.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/data_error.hpp"
#include "platform/scene/world.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/language_strings.hpp"
#include "story/cam_data_json_array.hpp"
#include "story/cinematic_camera.hpp"
#include "story/cinematic_data.hpp"
#include "story/cinematic_line_form.hpp"
#include "story_world.hpp"

namespace {

using pellimor::camera_move_data;
using pellimor::cinematic_line_form;

// Builds one move of eleven lines with no final line feed. The irregular parts are deliberate
// input for the parser: extra colons in the heading, a space before a colon, missing spaces after
// commas and a carriage return. The fov text goes in verbatim, so a caller can try other spellings
// of the number.
std::string block(int index, const std::string& fov = "60.5") {
  return "shot " + std::to_string(index) + ": anything: goes\n" + "dialogue_index: " + std::to_string(index) + "\n" +
         "position_a: 1, 2.5, -3\n" + "rotation_a: 0, 0.7071068, 0, 0.7071068\n" + "fov_a: " + fov + "\n" +
         "position_b : 4,5,6 \r\n" + "rotation_b:0,0,0,1\n" + "fov_b: 30\n" + "duration: 2.25\n" +
         "doctor_anim: 3\n" + "patient_anim: 1";
}

TEST(line_form, eleven_lines_per_move_with_or_without_a_final_line_feed) {
  // The first block has no final line feed, so the one added here only joins the two. The second
  // carries index 4 instead of 1 to show that the number is read from the text and not counted.
  const std::string two = block(0) + "\n" + block(4);  // 22 lines
  auto moves = cinematic_line_form::cinematic_file_data_to_camera_move_data(two);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(cinematic_line_form::cinematic_file_data_to_camera_move_data(two + "\n").size(), 2u)
      << "23 lines whose last is empty";
  EXPECT_EQ(moves[1].dialogue_index, 4);
  // This line was written "position_b : 4,5,6 \r\n", so the match shows that the space before the
  // colon and the trailing space and carriage return do no harm.
  EXPECT_EQ(moves[1].position_b, engine::vec3(4, 5, 6));
  EXPECT_FLOAT_EQ(moves[0].rotation_a.y, 0.7071068f);
  EXPECT_FLOAT_EQ(moves[0].rotation_a.w, 0.7071068f);
  EXPECT_FLOAT_EQ(moves[0].duration, 2.25f);
  EXPECT_EQ(moves[0].doctor_anim, 3);
  EXPECT_EQ(moves[0].patient_anim, 1);

  // The three texts split into 24, 21 and 12 lines. One empty line at the end is allowed, but a
  // second one, a missing line or a line with content beyond a multiple of eleven has to be
  // refused.
  for (const std::string& bad : {two + "\n\n", two.substr(0, two.rfind('\n')), block(0) + "\nextra"})
    EXPECT_THROW(cinematic_line_form::cinematic_file_data_to_camera_move_data(bad), engine::data_error);
}

TEST(line_form, numbers_read_with_a_decimal_point_whatever_the_locale) {
  const char* old = std::setlocale(LC_ALL, nullptr);
  // Copied into a string because the pointer from setlocale may refer to storage that a later
  // setlocale call overwrites.
  const std::string saved = old ? old : "C";
  // A locale that writes 60,5 where one exists on the machine.
  const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "de_DE") ||
                      std::setlocale(LC_ALL, "fr_FR.UTF-8");
  // Parsed while the other locale is in force. If none of the three is installed, setlocale
  // returns null and changes nothing, so the same check still runs under the current locale.
  auto moves = cinematic_line_form::cinematic_file_data_to_camera_move_data(block(0, "60.5"));
  // Restored ahead of the ASSERT, which returns from the test when it fails and would otherwise
  // leave the locale changed for the tests that follow.
  std::setlocale(LC_ALL, saved.c_str());
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_FLOAT_EQ(moves[0].fov_a, 60.5f) << (german ? "under a comma locale" : "in the C locale");
  EXPECT_FLOAT_EQ(cinematic_line_form::string_to_float(" +1e-1 "), 0.1f);
  // A decimal comma has to be an error: a parser that stopped at the comma would quietly return
  // 60.
  EXPECT_THROW(cinematic_line_form::string_to_float("60,5"), engine::data_error);
  EXPECT_THROW(cinematic_line_form::line_to_vector3("p: 1, 2"), engine::data_error);
  // The value is the text between the first and second colon, so whatever follows a second colon
  // is dropped.
  EXPECT_EQ(cinematic_line_form::line_to_int("dialogue_index: 12: ignored"), 12);
}

TEST(json_form, positions_need_three_numbers_and_orientations_four) {
  // The valid base text for the cases below. position_a has a fourth number and rotation_a a
  // fifth, so the one text also covers surplus values.
  const std::string ok = R"({"array": [{"dialogue_index": 2, "position_a": [1, 2, 3, 99], "rotation_a": [0, 0, 0, 1, 7],
    "fov_a": 40, "position_b": [0, 0, 0], "rotation_b": [0, 1, 0, 0], "fov_b": 35.5, "duration": 3,
    "doctor_anim": 4, "patient_anim": 0}]})";
  auto moves = pellimor::cam_data_json_array::parse(ok, "test").to_camera_move_data();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].position_a, engine::vec3(1, 2, 3)) << "extra numbers are ignored";
  EXPECT_FLOAT_EQ(moves[0].rotation_b.y, 1.0f);
  EXPECT_FLOAT_EQ(moves[0].fov_b, 35.5f);

  std::string short_position = ok;
  // 13 is the length of the text searched for, and 12 in the next case. Changing the arrays in the
  // base text means changing these strings and lengths as well, since a failed find gives npos and
  // makes replace throw.
  short_position.replace(short_position.find("[1, 2, 3, 99]"), 13, "[1, 2]");
  // The error has to come from parse itself, before any conversion to moves is asked for.
  EXPECT_THROW(pellimor::cam_data_json_array::parse(short_position, "test"), engine::data_error);
  std::string short_rotation = ok;
  short_rotation.replace(short_rotation.find("[0, 1, 0, 0]"), 12, "[0, 1, 0]");
  EXPECT_THROW(pellimor::cam_data_json_array::parse(short_rotation, "test"), engine::data_error);
}

// Each intro's script: a move for the first line, indices in order and within the dialogue,
// clips within the tables, and the line form saying the same as the JSON form.
TEST(camera_scripts, the_five_intros_in_both_forms) {
  story_test::story_world s;
  // A scene with a single language_strings component is enough for language_strings::get() to
  // return an instance with the dialogue tables.
  s.w().load_scene_json({{"objects", {{{"name", "l"}, {"components", {{{"type", "language_strings"}}}}}}}});
  auto* lang = pellimor::language_strings::get();
  ASSERT_NE(lang, nullptr);
  // The order has to match s_patient_clips, since the same level index picks the dialogue here and
  // the patient's clips below.
  const pellimor::language_table* intros[5] = {&lang->m_lvl_1_intro_dialogue, &lang->m_lvl_2_intro_dialogue,
                                               &lang->m_lvl_3_intro_dialogue, &lang->m_lvl_4_intro_dialogue,
                                               &lang->m_lvl_5_intro_dialogue};
  for (int level = 0; level < 5; ++level) {
    SCOPED_TRACE("level " + std::to_string(level + 1));
    const std::string name = "level_" + std::to_string(level + 1) + "_cinematic_data";
    const auto json = pellimor::cinematic_data::load_json(name);
    const auto lines = pellimor::cinematic_data::load(name);
    const int line_count = static_cast<int>((*intros[level])[pellimor::help_lib::get_current_language()].size());
    ASSERT_FALSE(json.empty());
    // Stops the test when the counts differ, because the loop below indexes both lists with the
    // same i.
    ASSERT_EQ(json.size(), lines.size());
    // A line without a move keeps the shot before it, and the first line has no earlier shot to
    // keep.
    EXPECT_EQ(json.front().dialogue_index, 0);
    const auto& patient = *pellimor::help_lib::s_patient_clips[static_cast<std::size_t>(level)];
    for (std::size_t i = 0; i < json.size(); ++i) {
      const auto& a = json[i];
      const auto& b = lines[i];
      if (i > 0) {
        // Strictly rising: a line may be skipped, but two moves for the same line are not allowed.
        EXPECT_GT(a.dialogue_index, json[i - 1].dialogue_index);
      }
      EXPECT_LT(a.dialogue_index, line_count);
      EXPECT_GT(a.duration, 0.0f);
      // The clip numbers index the tables directly. The table sizes are cast to int so that the
      // comparison stays signed and a negative number is left for the checks against 0 below.
      EXPECT_LT(a.doctor_anim, static_cast<int>(pellimor::help_lib::s_doctor_clips.size()));
      EXPECT_LT(a.patient_anim, static_cast<int>(patient.size()));
      EXPECT_GE(a.doctor_anim, 0);
      EXPECT_GE(a.patient_anim, 0);
      EXPECT_EQ(a.dialogue_index, b.dialogue_index);
      EXPECT_EQ(a.doctor_anim, b.doctor_anim);
      EXPECT_EQ(a.patient_anim, b.patient_anim);
      EXPECT_FLOAT_EQ(a.duration, b.duration);
      EXPECT_FLOAT_EQ(a.fov_a, b.fov_a);
      EXPECT_FLOAT_EQ(a.fov_b, b.fov_b);
      for (int k = 0; k < 3; ++k) {
        EXPECT_FLOAT_EQ(a.position_a[k], b.position_a[k]);
        EXPECT_FLOAT_EQ(a.position_b[k], b.position_b[k]);
      }
      for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(a.rotation_a[k], b.rotation_a[k]);
        EXPECT_FLOAT_EQ(a.rotation_b[k], b.rotation_b[k]);
      }
      // The start orientation has to be a unit quaternion to within 0.001, so digits lost in
      // writing it as text are tolerated but a mistyped component is not.
      EXPECT_NEAR(glm::length(engine::vec4(a.rotation_a.x, a.rotation_a.y, a.rotation_a.z, a.rotation_a.w)), 1.0f, 1e-3f);
    }
  }
}

// A world whose clock moves 0.1 s per step, holding one object with both a camera and the
// cinematic camera that drives it. The tests call on_update themselves after stepping, so the pose
// they read belongs to the current time.
struct camera_fixture : ::testing::Test {
  story_test::story_world s{0.1};
  pellimor::cinematic_camera* cam = nullptr;
  void SetUp() override {
    s.w().load_scene_json({{"objects", {{{"name", "3d_camera"},
                                         {"components", {{{"type", "camera"}}, {{"type", "cinematic_camera"}}}}}}}});
    cam = pellimor::help_lib::find_object<pellimor::cinematic_camera>();
    // A fatal failure in SetUp makes the framework skip the test body, so the tests use cam and
    // its camera without checking them again.
    ASSERT_NE(cam, nullptr);
    ASSERT_NE(cam->m_cam, nullptr);
  }
};

TEST_F(camera_fixture, a_move_is_linear_in_time_with_a_normalised_blend_of_orientations) {
  camera_move_data m;
  m.position_a = {0, 0, 0};
  m.position_b = {2, 4, -6};
  m.rotation_a = engine::math::identity;
  // A wide turn is needed here, as for a small angle the normalised blend and the true spherical
  // one nearly coincide and the last comparison would prove nothing.
  m.rotation_b = engine::math::angle_axis(170.0f, {0, 1, 0});
  m.fov_a = 60;
  m.fov_b = 30;
  m.duration = 2.0f;
  cam->set_next_camera_move(m);
  // Setting and starting are separate calls: the pose changes only once start_camera_move has been
  // called.
  EXPECT_EQ(cam->m_cam_transform->position(), engine::vec3(0)) << "setting a move does not move the camera";
  cam->start_camera_move();
  s.step(5);  // 0.5 s of 2
  cam->on_update();
  // 0.5 s of 2 s is a quarter, so y is 4 * 0.25 = 1 and the field of view is 60 - 30 * 0.25 =
  // 52.5.
  EXPECT_NEAR(cam->m_cam_transform->position().y, 1.0f, 1e-4f);
  EXPECT_NEAR(cam->m_cam->m_field_of_view, 52.5f, 1e-3f);
  // A quarter of the time is a quarter of the way along the chord between the orientations,
  // not a quarter of the angle.
  const engine::quat q = cam->m_cam_transform->rotation();
  const float t = 0.25f;
  // The constructor takes w first. The start is the identity and the turn is about y, so x and z
  // stay 0. With w going from 1 to 0.087 and y from 0 to 0.996, a quarter of the way gives about
  // (0.772, 0.249) before normalising.
  const engine::quat chord = glm::normalize(engine::quat(m.rotation_a.w + (m.rotation_b.w - m.rotation_a.w) * t, 0,
                                                         m.rotation_b.y * t, 0));
  // The absolute value is taken because q and -q are the same orientation.
  EXPECT_NEAR(std::abs(glm::dot(q, chord)), 1.0f, 1e-5f);
  // The blend has turned about 35.8 degrees and the spherical one 42.5, a gap of some 6.7 degrees,
  // so a change to slerp would fail here.
  EXPECT_GT(engine::math::angle(q, engine::math::slerp(m.rotation_a, m.rotation_b, t)), 5.0f);

  // Two more seconds make 2.5 s for a move of 2 s, so this tests that the blend stops at its end
  // and does not run on past it.
  s.step(20);
  cam->on_update();
  EXPECT_NEAR(cam->m_cam_transform->position().z, -6.0f, 1e-4f) << "it rests at the end pose";
  EXPECT_NEAR(cam->m_cam->m_field_of_view, 30.0f, 1e-3f);
}

TEST_F(camera_fixture, identical_poses_keep_the_camera_still_and_a_reset_restarts_the_move) {
  camera_move_data m;
  m.position_a = m.position_b = {1, 1, 1};
  m.rotation_a = m.rotation_b = engine::math::angle_axis(30.0f, {1, 0, 0});
  m.fov_a = m.fov_b = 40;
  m.duration = 3;
  cam->set_next_camera_move(m);
  cam->start_camera_move();
  // Five rounds of 0.7 s make 3.5 s, so the last one falls after the 3 s move has ended and the
  // still pose is checked there too.
  for (int i = 0; i < 5; ++i) {
    s.step(7);
    cam->on_update();
    EXPECT_NEAR(glm::length(cam->m_cam_transform->position() - engine::vec3(1)), 0.0f, 1e-5f);
    EXPECT_NEAR(engine::math::angle(cam->m_cam_transform->rotation(), m.rotation_a), 0.0f, 0.05f);
  }
  m.position_b = {1, 1, 4};
  cam->set_next_camera_move(m);
  // 4 s is longer than the 3 s move, so without the reset the camera would rest at z = 4. After
  // the reset no time has passed, and the next update puts it back at z = 1.
  s.step(40);
  cam->reset_start_time();
  cam->on_update();
  EXPECT_NEAR(cam->m_cam_transform->position().z, 1.0f, 1e-4f);
}

}  // namespace
