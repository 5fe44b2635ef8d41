#pragma once
#include <functional>
#include <string>

#include "platform/core/routine.hpp"

namespace engine {

class scene_object;
class transform;
class collider;
class render_texture;
class material;

// The base of every behaviour placed on a scene object. The engine calls the hooks below in
// the frame order: fixed steps, update, routines, late update, render.
class component {
 public:
  component() = default;
  component(const component&) = delete;
  component& operator=(const component&) = delete;
  virtual ~component() = default;

  scene_object& game_object() const { return *m_object; }
  engine::transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return m_enabled; }
  void set_enabled(bool value);
  bool is_active_and_enabled() const;
  bool is_destroyed() const { return m_destroy_pending; }
  // The registered type name, or empty for components made in code only.
  const std::string& type_name() const { return m_type_name; }

  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void late_update() {}
  virtual void fixed_update() {}
  virtual void on_enable() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_trigger_enter(collider&) {}
  virtual void on_trigger_exit(collider&) {}
  // Image effects: called after the component's camera rendered, from src into dst.
  virtual bool has_render_image() const { return false; }
  virtual void on_render_image(render_texture& src, render_texture& dst);
  // An effect whose on_render_image only copies through one full-screen material names it, so
  // that the renderer may fold that copy into the pass that shows the picture.
  virtual material* render_image_material() const { return nullptr; }

  // Routines and delayed calls run only while the object is active.
  routine_id start_routine(routine r);
  void stop_routine(routine_id id);
  void stop_all_routines();
  bool is_routine_running(routine_id id) const;
  void invoke(std::function<void()> fn, float delay);
  void invoke_repeating(std::function<void()> fn, float delay, float interval);
  void cancel_invoke();
  bool is_invoking() const;

  template <class T> T* get_component() const;

 private:
  friend class scene_object;
  friend class world;
  scene_object* m_object = nullptr;
  std::string m_type_name;
  bool m_enabled = true;
  bool m_awoken = false;
  bool m_started = false;
  bool m_start_queued = false;
  bool m_destroy_pending = false;
};

}  // namespace engine
