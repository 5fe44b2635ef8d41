/*
 * Tests input in both directions: timelines that are replayed into the engine and recordings that
 * are written for replay. The replay tests parse JSON events into a script, hook its apply into
 * the frame loop as the input feed, step the world and read the global input state after each
 * step. Further tests feed in malformed timelines and expect errors that name the faulty place.
 * The recorder test closes the circle by parsing its own output as a timeline. Since key and
 * pointer state is global, that test resets it before and after each round.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_recorder.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/scene/data_error.hpp"

namespace {
namespace in = engine::input;
using nlohmann::json;

// One key's state as seen after a frame has run; the index in the returned vector equals the frame
// number, counted from 0.
struct frame_sample {
  bool held, pressed, released;
};

// Replays a timeline through the engine's frame and samples one key each frame.
std::vector<frame_sample> sample_key(const json& events, in::key k, int frames) {
  engine::headless_world w;
  auto script = in::scripted_input::from_json({{"events", events}}, "timeline");
  // The feed holds script by reference, so script has to stay alive for as long as the world is
  // stepped.
  w.loop().set_input_feed([&](std::uint64_t f) { script.apply(f); });
  std::vector<frame_sample> out;
  for (int i = 0; i < frames; ++i) {
    w.step();
    out.push_back({in::get_key(k), in::get_key_down(k), in::get_key_up(k)});
  }
  return out;
}

// Down on frame 1 and up on frame 3: the key is held on frames 1 and 2, with the pressed edge on 1
// alone and the released edge on 3 alone.
TEST(scripted_input, pressed_and_released_edges_last_one_frame) {
  auto s = sample_key(json::array({{{"frame", 1}, {"key", "w"}, {"down", true}},
                                   {{"frame", 3}, {"key", "w"}, {"down", false}}}),
                      in::key::w, 5);
  EXPECT_FALSE(s[0].held);
  EXPECT_TRUE(s[1].held && s[1].pressed && !s[1].released);
  EXPECT_TRUE(s[2].held && !s[2].pressed);
  EXPECT_TRUE(!s[3].held && s[3].released);
  EXPECT_TRUE(!s[4].held && !s[4].released);
}

// The release is put off to the next frame, so code that polls once a frame still sees the key
// held once. Frame 1 shows the press, frame 2 the release and frame 3 nothing.
TEST(scripted_input, a_key_pressed_and_released_within_one_frame_is_held_for_that_frame) {
  auto s = sample_key(json::array({{{"frame", 1}, {"key", "w"}, {"down", true}},
                                   {{"frame", 1}, {"key", "w"}, {"down", false}}}),
                      in::key::w, 4);
  EXPECT_TRUE(s[1].held && s[1].pressed && !s[1].released);
  EXPECT_TRUE(!s[2].held && !s[2].pressed && s[2].released);
  EXPECT_TRUE(!s[3].held && !s[3].released);
}

// Two frames from frame 0 cover frames 0 and 1, so the release falls on frame 2 without an event
// of its own.
TEST(scripted_input, hold_for_frames_shorthand) {
  auto s = sample_key(json::array({{{"frame", 0}, {"key", "space"}, {"frames", 2}}}), in::key::space, 4);
  EXPECT_TRUE(s[0].pressed);
  EXPECT_TRUE(s[1].held);
  EXPECT_TRUE(s[2].released);
}

TEST(scripted_input, taps_drive_the_primary_pointer) {
  // Positions in the timeline are fractions of the screen: (0.25, 0.5) of 1000 x 500 is pixel
  // (250, 250). The size is set here so that the result is known.
  engine::headless_world w({.width = 1000, .height = 500});
  auto script = in::scripted_input::from_json(
      {{"events", json::array({{{"frame", 1}, {"tap", {0.25, 0.5}}},
                               {{"frame", 2}, {"touch", 7}, {"phase", "began"}, {"x", 0.9}, {"y", 0.1}}})}},
      "timeline");
  w.loop().set_input_feed([&](std::uint64_t f) { script.apply(f); });
  // Stepping twice runs frames 0 and 1, so the state read next is that of the tap's first frame.
  w.step(2);  // frame 1: finger 0 down
  EXPECT_TRUE(in::pointer_pressed());
  EXPECT_EQ(in::pointer_position(), engine::vec2(250, 250));
  w.step();  // frame 2: second finger; the first stays primary
  EXPECT_EQ(in::touch_count(), 2);
  EXPECT_FALSE(in::pointer_pressed());
  EXPECT_EQ(in::pointer_position(), engine::vec2(250, 250));
  w.step();  // frame 3: finger 0 lifts
  EXPECT_TRUE(in::pointer_released());
  w.step();
  // The lifted finger is gone one step after its release, so index 0 now holds finger 7. An index
  // is a place in the current list, not a lasting name for a finger.
  EXPECT_EQ(in::touch_count(), 1);
  EXPECT_EQ(in::get_touch(0).finger_id, 7);
}

TEST(scripted_input, gamepad_buttons_and_axes) {
  engine::headless_world w;
  auto script = in::scripted_input::from_json(
      {{"events", json::array({{{"frame", 0}, {"pad_connected", true}},
                               {{"frame", 1}, {"pad_button", "start"}, {"down", true}},
                               {{"frame", 1}, {"pad_axis", "left_y"}, {"value", -0.5}},
                               {{"frame", 2}, {"pad_connected", false}}})}},
      "timeline");
  w.loop().set_input_feed([&](std::uint64_t f) { script.apply(f); });
  w.step(2);
  EXPECT_TRUE(in::gamepad_connected());
  EXPECT_TRUE(in::gamepad_button_down(in::pad_button::start));
  EXPECT_FLOAT_EQ(in::gamepad_axis(in::pad_axis::left_y), -0.5f);
  // No event centres the stick again; the disconnection itself has to bring the axis from -0.5
  // back to 0.
  w.step();
  EXPECT_FALSE(in::gamepad_connected());
  EXPECT_FLOAT_EQ(in::gamepad_axis(in::pad_axis::left_y), 0.0f);
}

// A device that never ends, a folder and a path that does not exist must all fail the same way,
// with the path in the message.
TEST(scripted_input, a_timeline_that_is_no_file_is_refused_by_name) {
  // /dev/zero was read until memory ran out and ended in "std::bad_alloc".
  for (const char* path : {"/dev/zero", "/", "/no/such/timeline.json"}) {
    try {
      (void)in::scripted_input::from_file(path);
      ADD_FAILURE() << path;
    } catch (const engine::data_error& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
}

TEST(scripted_input, bad_timelines_are_data_errors_naming_the_event_and_member) {
  struct bad_case {
    json event;
    // Text that the message must contain. The quotes are part of most entries, so "frame" is not
    // satisfied by a message about "frame_times".
    const char* member;
  };
  const bad_case cases[] = {
      {{{"key", "w"}}, "\"frame\""},
      {{{"frame", 1}, {"key", "not_a_key"}}, "\"key\""},
      {{{"frame", 1}, {"pad_button", "z"}}, "\"pad_button\""},
      {{{"frame", 1}, {"wiggle", true}}, "no known event kind"},
      // Members of the wrong type once ended the game with an uncaught type error.
      {{{"frame", 1}, {"key", "w"}, {"frames", "x"}}, "\"frames\""},
      {{{"frame", 1}, {"pad_button", 3}}, "\"pad_button\""},
      {{{"frame", 1}, {"pad_axis", "left_x"}, {"value", "full"}}, "\"value\""},
      {{{"frame", 1}, {"touch", 0}, {"phase", 2}}, "\"phase\""},
      {{{"frame", 1}, {"touch", 0}, {"phase", "wobbled"}}, "\"phase\""},
      {{{"frame", 1}, {"key", "w"}, {"down", "yes"}}, "\"down\""},
      {{{"frame", 1.5}, {"key", "w"}}, "\"frame\""},
      {{{"frame", -1}, {"key", "w"}}, "\"frame\""},
      {{{"frame", 1}, {"mouse_button", 7}}, "\"mouse_button\""},
      {{{"frame", 1}, {"mouse_button", 1e12}}, "\"mouse_button\""},
      {{{"frame", 1}, {"scroll", 1e300}}, "\"scroll\""},
      // Short arrays and half positions were read past their end.
      {{{"frame", 1}, {"mouse_move", {0.5}}}, "\"mouse_move\""},
      {{{"frame", 1}, {"mouse_delta", json::array()}}, "\"mouse_delta\""},
      {{{"frame", 1}, {"mouse_button", 0}, {"x", 0.5}}, "\"y\""},
      {{{"frame", 1}, {"tap", {0.5, "top"}}}, "\"tap\""},
      {{{"frame", 1}, {"key", "w"}, {"tap", {0.5, 0.5}}}, "one event is one kind"},
      // Frame times in blocks go on where the last block left off, and are no event.
      {{{"frame", 3}, {"frame_times", {0.02}}}, "must go on from frame 0"},
      {{{"frame", 0}, {"frame_times", {0.02}}, {"key", "w"}}, "\"key\""},
      {{{"frame", 0}, {"frame_times", {0.02, 11.0}}}, "\"frame_times\""},
      {{{"frame", 0}, {"frame_times", 0.02}}, "\"frame_times\""},
  };
  for (const auto& c : cases) {
    try {
      // Each case is the sole event of its timeline, so the message has to point at event 0.
      in::scripted_input::from_json({{"events", json::array({c.event})}}, "timeline.json");
      ADD_FAILURE() << "accepted " << c.event;
    } catch (const engine::data_error& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("timeline.json: event 0"), std::string::npos) << what;
      EXPECT_NE(what.find(c.member), std::string::npos) << what;
    }
  }
  // These faults sit beside the events, in the timeline's own settings, and an empty event list
  // leaves nothing else to object to.
  EXPECT_THROW(in::scripted_input::from_json({{"events", json::array()}, {"seed", -3}}, "t"), engine::data_error);
  EXPECT_THROW(in::scripted_input::from_json({{"events", json::array()}, {"fixed_frame_time", 0}}, "t"), engine::data_error);
  EXPECT_THROW(in::scripted_input::from_json({{"events", json::array()}, {"positions", "inches"}}, "t"), engine::data_error);
}

// Binary mode keeps the bytes as they were written, which the comparison of one write's prefix
// with the next relies on.
std::string read_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A recording is written once and then appended to: every periodic write keeps what the last
// one wrote (all but its closing quit) and replays to the inputs and frame times so far.
TEST(input_recorder, appends_at_each_write_and_replays_at_every_point) {
  // Zero makes the recorder store a time for each frame; a positive value is stored once for the
  // whole run.
  for (const double fixed : {0.0, 0.02}) {
    SCOPED_TRACE(fixed > 0.0 ? "fixed frame time" : "real time");
    const auto dir = std::filesystem::temp_directory_path() / ("pellimor_recorder_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "timeline.json";
    in::control::reset();
    std::vector<std::string> written;
    {
      in::input_recorder recorder(file, 11, fixed, {"--headless"});
      // Frames 0 to 1300 bring periodic writes at 600 and 1200; the explicit write after the loop
      // makes the third.
      for (std::uint64_t f = 0; f <= 1300; ++f) {
        recorder.begin_frame(f, 0.01 + 1e-5 * static_cast<double>(f));
        // The file is read between begin_frame and this frame's key event, so the copy taken at
        // frame 600 does not yet hold the press of frame 600.
        if (f % 600 == 0 && f > 0) written.push_back(read_file(file));
        // A key pressed every 100 frames and let go 50 later.
        if (f % 50 == 0) in::control::key_event(in::key::w, f % 100 == 0);
      }
      std::string why;
      ASSERT_TRUE(recorder.write(&why)) << why;
      written.push_back(read_file(file));
    }
    ASSERT_EQ(written.size(), 3u);
    for (std::size_t i = 0; i < written.size(); ++i) {
      const std::string& text = written[i];
      if (i > 0) {
        const std::string& last = written[i - 1];
        // Cuts off the last event, the closing quit, which the next write replaces. What remains
        // must be an exact prefix of the next text.
        const std::string kept = last.substr(0, last.rfind(",\n  {\"frame\""));
        EXPECT_EQ(text.compare(0, kept.size(), kept), 0) << "write " << i << " did not keep what write " << i - 1 << " wrote";
      }
      // With exceptions turned off a broken text gives a discarded value, so the assertion below
      // can show the end of the file instead.
      const json doc = json::parse(text, nullptr, false);
      ASSERT_FALSE(doc.is_discarded()) << text.substr(text.size() > 200 ? text.size() - 200 : 0);
      const auto replay = in::scripted_input::from_json(doc, "timeline.json");
      const std::uint64_t last_frame = i < 2 ? 600 * (i + 1) : 1300;
      EXPECT_EQ(replay.last_frame(), last_frame);
      EXPECT_EQ(replay.seed(), std::optional<std::uint64_t>(11));
      // Presses at 0, 100, ... and releases at 50, 150, ... heard before this write (a periodic
      // write comes before its frame's input).
      const std::size_t keys = (i < 2 ? last_frame - 1 : last_frame) / 50 + 1;
      // The one event beyond the keys is the closing quit.
      ASSERT_EQ(replay.events().size(), keys + 1);
      for (std::size_t k = 0; k < keys; ++k) {
        EXPECT_EQ(replay.events()[k].frame, 50 * k);
        EXPECT_EQ(replay.events()[k].down, k % 2 == 0);
      }
      if (fixed > 0.0) {
        EXPECT_EQ(replay.fixed_frame_time(), std::optional<double>(fixed));
        EXPECT_FALSE(replay.frame_time(0));
      } else {
        // The comparison is exact, so frame times must survive the trip through text without
        // rounding. Every 97th frame is sampled; frame 97, for example, lasted 0.01097 s.
        for (std::uint64_t f = 0; f <= last_frame; f += 97) EXPECT_EQ(replay.frame_time(f), 0.01 + 1e-5 * static_cast<double>(f));
        EXPECT_FALSE(replay.frame_time(last_frame + 1));
      }
    }
    // Frame 1300 is a multiple of 100 and leaves the key down, so without this reset it would
    // still be held in what runs next.
    in::control::reset();
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
