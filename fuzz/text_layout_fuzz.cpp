// Text laid out and drawn as the game draws it: any bytes as UTF-8 at any size, spacing,
// alignment, wrapping and best fit a scene may ask for, in rectangles of any size, some of them
// partly or wholly off the target, on a canvas drawn through the real GL path (headless).
#include <string>

#include "fuzz_support.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace {

using engine::ui::text;

struct stage {
  engine::headless_world w{{.frame_time = 0.02, .rendering = true, .width = 640, .height = 360}};
  text* label = nullptr;
  engine::ui::rect_transform* rect = nullptr;
  stage() {
    w.load_scene_json({{"objects",
                        {{{"name", "ui"},
                          {"components", {{{"type", "canvas"}}}},
                          {"children", {{{"name", "t"}, {"components", {{{"type", "rect_transform"}}, {{"type", "text"}}}}}}}}}}});
    auto* o = engine::world::instance().find("/ui/t");
    label = o->get_component<text>();
    rect = o->get_component<engine::ui::rect_transform>();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quiet_log();
  static stage s;
  if (size < 10) return 0;
  // Ten bytes of settings, the rest is the text.
  const int font_size = 1 + (data[0] | data[1] << 8) % text::c_max_font_size;
  const float spacing = static_cast<float>(static_cast<std::int8_t>(data[2])) / 127.0f * text::c_max_line_spacing;
  s.label->set_font_size(font_size);
  s.label->set_line_spacing(spacing);
  s.label->set_alignment(static_cast<engine::ui::text_anchor>(data[3] % 9));
  s.label->set_horizontal_overflow(data[4] & 1 ? engine::ui::horizontal_wrap::overflow : engine::ui::horizontal_wrap::wrap);
  s.label->set_vertical_overflow(data[4] & 2 ? engine::ui::vertical_wrap::truncate : engine::ui::vertical_wrap::overflow);
  s.label->set_best_fit((data[4] & 4) != 0, 1 + data[5] % font_size);
  s.rect->set_size_delta({static_cast<float>(data[6] % 64) * 24.0f, static_cast<float>(data[7] % 64) * 14.0f});
  // From the middle of the target to far beyond its edges.
  const float reach = data[4] & 8 ? 40000.0f : 400.0f;
  s.rect->set_anchored_position({(static_cast<float>(data[8]) - 128.0f) / 128.0f * reach,
                                 (static_cast<float>(data[9]) - 128.0f) / 128.0f * reach});
  s.label->set_text(std::string(reinterpret_cast<const char*>(data + 10), size - 10));
  s.w.step(1);
  // An animated text moves on: laid out as it was, placed anew.
  s.rect->set_anchored_position(s.rect->anchored_position() + engine::vec2(37.0f, -23.0f));
  s.w.step(1);
  return 0;
}
