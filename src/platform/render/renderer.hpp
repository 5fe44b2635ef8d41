#pragma once
// The base of everything a camera draws (mesh_renderer, line_renderer, particle_system).
// Its object's layer decides which cameras see it; disabling the component hides it.
#include <memory>
#include <vector>

#include "platform/render/bounds.hpp"
#include "platform/scene/component.hpp"

namespace engine {

class material;
class render_list;
struct camera_view;

class renderer : public component {
 public:
  // Scene field "m_material": a material path ("materials/wall") or an inline material.
  engine::material* m_material = nullptr;

  ~renderer() override;

  // The material shared with other renderers.
  engine::material* shared_material() const { return m_material; }
  void set_shared_material(engine::material* m);
  // This renderer's own copy of its material, made on first call; changes to it touch no other
  // renderer. The renderer owns the copy and frees it when it is destroyed.
  engine::material* material();
  bool has_material_instance() const { return m_instance != nullptr; }

  // World-space bounds of what it draws.
  virtual engine::bounds bounds() const = 0;
  // Adds this frame's draws for one camera.
  virtual void collect(render_list& list, const camera_view& view) = 0;

  void on_enable() override;
  void on_disable() override;
  // Enabled renderers on active objects.
  static const std::vector<renderer*>& all_renderers();

 protected:
  std::unique_ptr<engine::material> m_instance;
};

}  // namespace engine
