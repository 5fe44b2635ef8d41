/*
 * Feeds simulated fingers and a mouse to the UI event system and checks which elements hear which
 * events, and in what order. Each frame() call queues input and steps the world once; probe
 * components log what reaches them, and take() returns a log and empties it, so an expectation
 * covers the events since the previous take() on that element. The number after the colon tells
 * the pointers apart: a finger has its touch id, the mouse has -1. The last test uses its own
 * world to check how window points reach a canvas drawn into a render target.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/render/camera.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "ui_fixture.hpp"

using engine::vec2;
using engine::input::touch_phase;
using V = std::vector<std::string>;
namespace ctl = engine::input::control;

namespace {

// Added to the elements whose events a test reads. "badge", "pane", "cover" and "curtain" go
// without it, so take() cannot be used on them.
const nlohmann::json probe = {{"type", "ui_probe"}};

struct pointer_events : test::ui_world {
  void SetUp() override {
    // The base SetUp installs the input feed; without it the input queued by frame() would not be
    // delivered.
    test::ui_world::SetUp();
    // Window 1280 x 720: "left" covers x 240..440, "right" 840..1040, y 260..460 both.
    w.load_scene_json(
        {{"objects",
          {{{"name", "ui"},
            {"components", {{{"type", "canvas"}}}},
            {"children",
             {test::element("left", {-300, 0}, {200, 200}, {probe}),
              test::element("right", {300, 0}, {200, 200}, {probe}),
              test::element("over_left", {-200, 0}, {100, 100}, {probe}),
              {{"name", "deco"},
               {"components", {{{"type", "rect_transform"}, {"m_size_delta", {1280, 720}}},
                               {{"type", "image"}, {"m_raycast_target", false}}}}},
              {{"name", "glass"},
               {"components", {{{"type", "canvas_group"}, {"m_blocks_raycasts", false}}}},
               {"children", {test::element("pane", {0, 0}, {1280, 720})}}},
              {{"name", "hidden"}, {"active", false}, {"children", {test::element("cover", {0, 0}, {1280, 720})}}}}}},
           {{"name", "front"},
            {"components", {{{"type", "canvas"}, {"m_sort_order", 5}}}},
            {"children", {test::element("badge", {300, 0}, {50, 50})}}},
           {{"name", "off"},
            {"components", {{{"type", "canvas"}, {"m_sort_order", 9}, {"enabled", false}}}},
            {"children", {test::element("curtain", {0, 0}, {1280, 720})}}}}}});
  }
  // Keeps the order of the hits, so comparing with a list checks which element lies on top as well
  // as which ones are hit.
  static V names(vec2 at) {
    V out;
    for (auto& h : engine::ui::event_system::raycast_all(at)) out.push_back(h.target->game_object().name());
    return out;
  }
};

TEST_F(pointer_events, raycast_finds_the_topmost_targets_first) {
  struct {
    vec2 at;
    V hits;
  } cases[] = {
      {{340, 360}, {"left"}},
      {{420, 360}, {"over_left", "left"}},
      {{940, 360}, {"badge", "right"}},  // a higher sort order lies on top
      {{900, 300}, {"right"}},
      {{640, 360}, {}},                  // decoration, glass, hidden and disabled canvases let it through
      {{239, 360}, {}},
  };
  for (auto& c : cases) EXPECT_EQ(names(c.at), c.hits) << c.at.x << "," << c.at.y;
}

TEST_F(pointer_events, each_finger_keeps_its_own_press_and_drag) {
  ctl::set_devices(true, false, true);
  // Finger 2 lands at x 900, left of "badge" (915..965), so "right" is the topmost element under
  // it.
  frame([] {
    touch(1, touch_phase::began, {340, 360});
    touch(2, touch_phase::began, {900, 360});
  });
  EXPECT_EQ(take("/ui/left"), (V{"enter:1", "down:1"}));
  EXPECT_EQ(take("/ui/right"), (V{"enter:2", "down:2"}));

  // A move of 30 pixels starts the drag, and the first drag event follows in the same frame.
  frame([] { touch(1, touch_phase::moved, {370, 360}); });
  EXPECT_EQ(take("/ui/left"), (V{"begin_drag:1", "drag:1"}));
  EXPECT_EQ(find<test::ui_probe>("/ui/left")->last.delta, vec2(30, 0));
  EXPECT_EQ(engine::input::pointer_position(), vec2(370, 360)) << "the first finger is the primary pointer";

  frame([] { touch(2, touch_phase::moved, {905, 360}); });
  EXPECT_TRUE(take("/ui/right").empty()) << "5 pixels is no drag yet";
  EXPECT_EQ(engine::input::pointer_position(), vec2(370, 360));

  // Since the drag never began, the release still counts as a click. The exit follows because a
  // lifted finger no longer hovers over anything.
  frame([] { touch(2, touch_phase::ended, {905, 360}); });
  EXPECT_EQ(take("/ui/right"), (V{"up:2", "click:2", "exit:2"}));
  EXPECT_TRUE(take("/ui/left").empty());

  // Finger 1 drags over the other element and lifts there: its press stays with "left".
  frame([] { touch(1, touch_phase::moved, {900, 360}); });
  // Hover and drag part ways here: "left" loses the hover yet still receives the drag, while
  // "right" gets only the enter.
  EXPECT_EQ(take("/ui/left"), (V{"exit:1", "drag:1"}));
  EXPECT_EQ(take("/ui/right"), (V{"enter:1"}));
  frame([] { touch(1, touch_phase::ended, {900, 360}); });
  // No second exit: finger 1 already left this element in the frame before.
  EXPECT_EQ(take("/ui/left"), (V{"up:1", "end_drag:1"}));
  EXPECT_EQ(take("/ui/right"), (V{"exit:1"})) << "no click: the press was elsewhere";
}

TEST_F(pointer_events, the_mouse_hovers_and_clicks) {
  ctl::set_devices(true, true, false);
  // x 340 is inside "left" but short of "over_left", which starts at 390.
  frame([] { ctl::mouse_move({340, 360}, {0, 0}); });
  EXPECT_EQ(take("/ui/left"), (V{"enter:-1"}));
  // Press and release go into separate frames; the log is read after both, so it holds all three
  // events.
  frame([] { ctl::mouse_button(0, true); });
  frame([] { ctl::mouse_button(0, false); });
  EXPECT_EQ(take("/ui/left"), (V{"down:-1", "up:-1", "click:-1"}));
  // x 420 lies in both elements. They are siblings, so the one on top takes the hover and "left"
  // gets an exit although the mouse is still within its rectangle.
  frame([] { ctl::mouse_move({420, 360}, {80, 0}); });
  EXPECT_EQ(take("/ui/over_left"), (V{"enter:-1"}));
  EXPECT_EQ(take("/ui/left"), (V{"exit:-1"}));
  EXPECT_EQ(engine::ui::event_system::hovered(-1), engine::world::instance().find("/ui/over_left"));
}

TEST_F(pointer_events, a_press_and_release_within_one_frame_clicks) {
  // A phone's quick tap, or a click between two browser frames: down and up in one batch.
  ctl::set_devices(true, true, true);
  frame([] {
    touch(4, touch_phase::began, {340, 360});
    touch(4, touch_phase::ended, {340, 360});
  });
  // Only the press is seen in this frame; the release from the same batch is held over to the next
  // one, so code that polls once a frame can see the button down.
  EXPECT_EQ(take("/ui/left"), (V{"enter:4", "down:4"}));
  // Nothing is injected, but the step is needed to deliver the release held over.
  frame([] {});
  EXPECT_EQ(take("/ui/left"), (V{"up:4", "click:4", "exit:4"}));
  frame([] {});
  EXPECT_TRUE(take("/ui/left").empty());
  EXPECT_TRUE(engine::input::touches().empty());

  frame([] {
    // y 300 is below "badge" (335..385), so the press reaches "right" itself.
    ctl::mouse_move({940, 300}, {0, 0});
    ctl::mouse_button(0, true);
    ctl::mouse_button(0, false);
  });
  EXPECT_TRUE(engine::input::get_mouse_button(0)) << "held for the frame of its press";
  EXPECT_EQ(take("/ui/right"), (V{"enter:-1", "down:-1"}));
  frame([] {});
  EXPECT_TRUE(engine::input::get_mouse_button_up(0));
  // Unlike the finger above, the mouse gets no exit after its click: it still hovers over the
  // element.
  EXPECT_EQ(take("/ui/right"), (V{"up:-1", "click:-1"}));
}

TEST_F(pointer_events, a_pressed_element_that_goes_away_is_forgotten) {
  ctl::set_devices(true, false, true);
  frame([] { touch(3, touch_phase::began, {340, 360}); });
  EXPECT_EQ(engine::ui::event_system::pressed(3), engine::world::instance().find("/ui/left"));
  engine::destroy(*engine::world::instance().find("/ui/left"));
  // x 380 is still where "left" was and short of "over_left" at 390, so no other probe lies under
  // the finger.
  frame([] { touch(3, touch_phase::moved, {380, 360}); });
  EXPECT_EQ(engine::ui::event_system::pressed(3), nullptr);
  frame([] { touch(3, touch_phase::ended, {380, 360}); });
  EXPECT_TRUE(take("/ui/right").empty());
}

TEST_F(pointer_events, an_inactive_handler_hears_nothing) {
  ctl::set_devices(true, false, true);
  frame([] { touch(1, touch_phase::began, {900, 360}); });
  // Drops the enter and down events, so that whatever the log holds at the end came after the
  // object was switched off.
  take("/ui/right");
  engine::world::instance().find("/ui/right")->set_active(false);
  frame([] { touch(1, touch_phase::ended, {900, 360}); });
  auto* right = engine::world::instance().find("/ui/right")->get_component<test::ui_probe>();
  EXPECT_TRUE(right->events.empty());
}

// A canvas drawn by a camera into a 1024 x 576 target that is shown over the whole window.
TEST(camera_canvas, window_points_map_proportionally_onto_the_target) {
  engine::headless_world w{{.frame_time = 0.02}};
  auto& cam_object = w.create("2d_camera");
  auto* cam = cam_object.add_component<engine::camera>();
  // The camera holds a plain pointer to this target, and the test owns it.
  auto target = std::make_unique<engine::render_texture>(1024, 576);
  cam->m_target_texture = target.get();
  w.load_scene_json({{"objects",
                      {{{"name", "ui"},
                        {"components", {{{"type", "canvas"}, {"m_render_mode", "screen_space_camera"}}}},
                        {"children", {test::element("box", {0, 0}, {100, 100})}}}}}});
  auto* c = engine::world::instance().find("/ui")->get_component<engine::ui::canvas>();
  c->set_render_camera(cam);
  // The target is 0.8 times the window in both directions: 640 * 0.8 = 512 and 360 * 0.8 = 288.
  EXPECT_EQ(c->window_to_target({640, 360}), vec2(512, 288));
  // The box is 100 wide around x 512, so it covers target x 462..562. Window x 700 gives 560, just
  // inside; 710 gives 568, just outside.
  EXPECT_EQ(engine::ui::event_system::raycast_all({640 + 60, 360}).size(), 1u);  // target x 560
  EXPECT_TRUE(engine::ui::event_system::raycast_all({640 + 70, 360}).empty());   // target x 568
  cam->set_enabled(false);
  EXPECT_TRUE(engine::ui::event_system::raycast_all({640, 360}).empty()) << "its camera draws nothing";
  // Locals are destroyed in reverse order, so the target goes before the world. Clearing the
  // pointer keeps the camera from holding a dead target while the world shuts down.
  cam->m_target_texture = nullptr;
}

}  // namespace
