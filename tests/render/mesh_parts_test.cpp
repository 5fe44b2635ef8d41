// A mesh in parts (a level's wall in chunks along its path) draws only the parts in view and
// inside the fog, and the picture is the one the whole mesh gives.
#include <algorithm>
#include <vector>

#include "platform/render/render_list.hpp"
#include "platform/render/render_settings.hpp"
#include "render_support.hpp"

namespace {

using namespace render_test;
using engine::color;
using engine::vec3;

const color k_fog{0.2f, 0.1f, 0.05f, 1.0f};
constexpr float k_fog_end = 9.0f;

// A straight tube from z = -10 to z = 50, a part every two units, each ring its own shade.
struct parted_tube : drawing {
  engine::mesh_renderer* tube = nullptr;
  engine::camera* cam = nullptr;
  engine::render_texture target{96, 64};

  void SetUp() override {
    drawing::SetUp();
    auto* env = w.create("render_settings").add_component<engine::render_settings>();
    env->m_fog = true;
    env->m_fog_color = k_fog;
    env->m_fog_start = 1.0f;
    env->m_fog_end = k_fog_end;
    cam = &make_camera(&target, k_fog);
    tube = w.create("wall").add_component<engine::mesh_renderer>();
    tube->set_shared_mesh(engine::mesh_generator::shared(
        {{"generator", "tube"},
         {"points", {{0, 0, -10}, {0, 0, 50}}},
         {"radius", 1.5},
         {"segments", 12},
         {"rings_per_unit", 2},
         {"caps", true},
         {"chunk_length", 2},
         {"colors", {{0, 1, 0.2, 0.2, 1}, {0.3, 0.2, 1, 0.2, 1}, {0.6, 0.2, 0.2, 1, 1}, {1, 1, 1, 0.2, 1}}}},
        "parted tube"));
    tube->m_material = unlit();
  }

  void place(vec3 at, vec3 euler) {
    cam->transform().set_position(at);
    cam->transform().set_rotation(engine::math::euler(euler));
  }

  // The index runs the renderer hands the camera.
  std::vector<engine::draw_item> collected() {
    engine::camera_view view;
    view.set(*cam, cam->view_matrix(), cam->projection_matrix());
    engine::render_list list;
    list.begin(view);
    tube->collect(list, view);
    return list.items();
  }

  std::vector<std::uint8_t> picture() {
    w.step(1);
    return target.read_back();
  }
};

bool drawn(const std::vector<engine::draw_item>& items, const engine::mesh::part& p) {
  return std::any_of(items.begin(), items.end(), [&](const engine::draw_item& d) {
    return static_cast<std::uint32_t>(d.first_index) <= p.first_index &&
           p.first_index + p.index_count <= static_cast<std::uint32_t>(d.first_index + d.index_count);
  });
}

TEST_F(parted_tube, draws_what_the_whole_tube_shows_and_leaves_out_what_the_fog_hides) {
  const engine::mesh& m = *tube->shared_mesh();
  ASSERT_EQ(m.parts().size(), 32u);  // thirty chunks and two caps
  struct pose {
    vec3 at, euler;
  };
  for (const pose& p : {pose{{0, 0, 0}, {0, 0, 0}}, pose{{0, 0, 30}, {0, 180, 0}}, pose{{0.5f, 0, 20}, {0, 90, 0}},
                        pose{{0, 0.3f, 44}, {-20, 10, 0}}, pose{{0, 0, -8}, {0, 180, 0}}}) {
    SCOPED_TRACE("camera at z " + std::to_string(p.at.z) + ", turned " + std::to_string(p.euler.y));
    place(p.at, p.euler);
    const auto items = collected();
    std::size_t kept = 0;
    for (const auto& part : m.parts()) {
      const bool in = drawn(items, part);
      kept += in;
      // A part lying past the fog's end by more than its own size is not drawn.
      float nearest = 1e9f;
      for (std::uint32_t v = part.first_vertex; v < part.first_vertex + part.vertex_count; ++v)
        nearest = std::min(nearest, glm::length(m.vertices()[v] - p.at));
      if (nearest > k_fog_end + glm::length(part.bounds.size())) {
        EXPECT_FALSE(in) << "a part " << nearest << " units away";
      }
    }
    EXPECT_LT(kept, m.parts().size() / 3);
    // Drawn in parts, the picture is the whole tube's, pixel for pixel.
    const auto parted = picture();
    const auto parts = m.parts();
    tube->shared_mesh()->edit_parts().clear();
    const auto whole = picture();
    tube->shared_mesh()->edit_parts() = parts;
    EXPECT_TRUE(parted == whole);
  }
}

TEST_F(parted_tube, without_a_background_of_the_fogs_colour_the_far_parts_stay) {
  // The far wall shows against another colour: only the frustum culls.
  cam->m_background = color(0, 0, 0, 1);
  place({0, 0, 0}, {0, 0, 0});
  const auto items = collected();
  const engine::mesh& m = *tube->shared_mesh();
  EXPECT_TRUE(drawn(items, m.parts()[24]));  // z 38 to 40
  EXPECT_TRUE(drawn(items, m.parts()[31]));  // the far cap
  EXPECT_FALSE(drawn(items, m.parts()[0]));  // behind the camera
}

}  // namespace
