// Component types of the animation module, as scene files name them.
#include "platform/anim/animation.hpp"
#include "platform/scene/registry.hpp"

namespace engine {
namespace {

const registration<animation> animation_type("animation", [](auto& f) {
  // Clips load while the scene is read, so a missing clip names the scene, object and member.
  f.custom("m_clips", [](animation& a, const json& j, const load_context& c) {
    field_io<std::vector<std::string>>::read(j, a.m_clips, c);
    for (auto& name : a.m_clips) {
      try {
        animation_clip::load(name);
      } catch (const data_error& e) {
        c.fail(e.what());
      }
    }
  });
  f.custom("m_clip", [](animation& a, const json& j, const load_context& c) {
    field_io<std::string>::read(j, a.m_clip, c);
    if (a.m_clip.empty()) return;
    try {
      animation_clip::load(a.m_clip);
    } catch (const data_error& e) {
      c.fail(e.what());
    }
  });
  f.field("m_play_automatically", &animation::m_play_automatically);
});

}  // namespace
}  // namespace engine
