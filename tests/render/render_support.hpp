#pragma once
// Small helpers for the drawing tests: a world that draws, cameras aimed along +z, flat
// coloured quads, and pixel reads from render targets.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/graphics.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_generator.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/scene/scene_object.hpp"

namespace render_test {

using rgba = std::array<int, 4>;

inline rgba pixel(engine::render_texture& t, int x, int y) {
  const auto& px = t.read_back();
  std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(t.width()) + static_cast<std::size_t>(x)) * 4;
  return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

inline std::string str(const rgba& c) {
  return "(" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " + std::to_string(c[2]) + ")";
}

inline bool near_rgb(const rgba& a, const rgba& b, int tolerance) {
  for (int i = 0; i < 3; ++i)
    if (std::abs(a[static_cast<std::size_t>(i)] - b[static_cast<std::size_t>(i)]) > tolerance) return false;
  return true;
}

// A drawing world with a small window.
class drawing : public ::testing::Test {
 protected:
  engine::headless_world w{{.frame_time = 0.02, .rendering = true, .width = 320, .height = 180}};

  void SetUp() override { ASSERT_TRUE(engine::graphics::available()) << "no GL context (SDL_VIDEODRIVER=offscreen?)"; }

  // A camera at the origin looking along +z into the target.
  engine::camera& make_camera(engine::render_texture* target, engine::color background = {0, 0, 0, 1},
                              const std::string& name = "camera") {
    auto* c = w.create(name).add_component<engine::camera>();
    c->m_target_texture = target;
    c->m_background = background;
    c->m_field_of_view = 90.0f;
    return *c;
  }

  // A flat quad facing the camera, centred at (x, y, z), unlit unless another material is given.
  engine::mesh_renderer& make_quad(float x, float y, float z, float size, engine::color c,
                                   engine::material* mat = nullptr, int layer = 0) {
    auto& o = w.create("quad");
    o.set_layer(layer);
    o.transform().set_position({x, y, z});
    auto* mr = o.add_component<engine::mesh_renderer>();
    mr->set_shared_mesh(engine::mesh_generator::shared(
        {{"generator", "plane"}, {"size", {size, size}}, {"rotation", {-90, 0, 0}}, {"color", {c.r, c.g, c.b, c.a}}},
        "test quad"));
    mr->m_material = mat ? mat : unlit();
    return *mr;
  }

  engine::material* unlit() {
    if (!m_unlit) m_unlit = std::make_unique<engine::material>("unlit");
    return m_unlit.get();
  }

 private:
  std::unique_ptr<engine::material> m_unlit;
};

}  // namespace render_test
