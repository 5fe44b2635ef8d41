#pragma once
#include <string>
#include <vector>

namespace engine {

class transform;
class scene_object;

// A loaded scene: its name, its place in the build list and its root objects in order.
class scene {
 public:
  scene(std::string name, int build_index) : m_name(std::move(name)), m_build_index(build_index) {}
  const std::string& name() const { return m_name; }
  int build_index() const { return m_build_index; }
  bool is_persistent() const { return m_persistent; }
  const std::vector<transform*>& roots() const { return m_roots; }
  std::vector<scene_object*> root_objects() const;

 private:
  friend class world;
  std::string m_name;
  int m_build_index;
  bool m_persistent = false;
  std::vector<transform*> m_roots;
};

}  // namespace engine
