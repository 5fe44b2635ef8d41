#pragma once
// A headless world (window 1280 x 720) with input injected at the start of the next frame,
// as the platform's event source would deliver it.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/world.hpp"
#include "ui_probe.hpp"

namespace test {

struct ui_world : ::testing::Test {
  engine::headless_world w{{.frame_time = 0.02}};
  std::vector<std::function<void()>> pending;

  void SetUp() override {
    w.loop().set_input_feed([this](std::uint64_t) {
      auto now = std::move(pending);
      pending.clear();
      for (auto& f : now) f();
    });
  }
  void frame(std::function<void()> inject = {}) {
    if (inject) pending.push_back(std::move(inject));
    w.step();
  }
  static void touch(int id, engine::input::touch_phase phase, engine::vec2 at) {
    engine::input::control::touch_event(id, phase, at);
  }
  template <class T> T* find(const std::string& path) {
    auto* o = engine::world::instance().find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->get_component<T>() : nullptr;
  }
  std::vector<std::string> take(const std::string& path) {
    auto* p = find<ui_probe>(path);
    if (!p) return {};
    auto out = p->events;
    p->events.clear();
    return out;
  }
};

// An element: a rectangle at an anchored position (canvas centre is 0, 0) with an image.
inline nlohmann::json element(const std::string& name, engine::vec2 at, engine::vec2 size, nlohmann::json extra = nlohmann::json::array()) {
  nlohmann::json comps = nlohmann::json::array(
      {{{"type", "rect_transform"}, {"m_anchored_position", {at.x, at.y}}, {"m_size_delta", {size.x, size.y}}},
       {{"type", "image"}}});
  for (auto& c : extra) comps.push_back(c);
  return {{"name", name}, {"components", comps}};
}

}  // namespace test
