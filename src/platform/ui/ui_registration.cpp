// Component types of the interface, as scene files name them, and their fields.
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/render/camera.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/registry.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/canvas_scaler.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/raw_image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"

namespace engine::ui {
namespace {

// Enumerations are written by name ("radial_360") or by number.
template <class E> E enum_value(const json& j, std::initializer_list<std::pair<const char*, E>> names,
                                const load_context& c) {
  // A number is a position in the list, not the enumerator's own value: with the anchors below, 4
  // gives middle_center. A number outside the list, such as -1 or 9 there, falls through to the
  // error at the end, and so does a fractional one like 4.0, which is not an integer to the
  // parser.
  if (j.is_number_integer()) {
    int i = j.get<int>();
    if (i >= 0 && i < static_cast<int>(names.size())) return (names.begin() + i)->second;
  } else if (j.is_string()) {
    // Names match exactly, case included, and the first match wins.
    for (auto& [n, v] : names)
      if (j.get<std::string>() == n) return v;
  }
  // Only unmatched input gets here. There is no value left to return after the error, so fail must
  // not come back.
  std::string list;
  // The separator goes before every name but the first, which gives "wrap, overflow" for a list of
  // those two.
  for (auto& [n, v] : names) list += (list.empty() ? "" : ", ") + std::string(n);
  c.fail("expected one of " + list);
}

// Builds a reader that assigns straight to a member, for enumerations that need no setter;
// enum_value above serves those that go through one. The order of the names is part of the scene
// format, because scenes may hold positions: putting a new name anywhere but at the end changes
// what the existing numbers mean.
template <class T, class E>
std::function<void(T&, const json&, const load_context&)> enum_field(E T::*member,
                                                                      std::initializer_list<std::pair<const char*, E>> names) {
  // The array behind an initializer_list ends with the caller's full expression, while the
  // returned reader runs later, whenever a scene is loaded. The reader therefore owns a copy of
  // the pairs; the name pointers in it are string literals and stay valid.
  std::vector<std::pair<const char*, E>> copy(names);
  return [member, copy](T& obj, const json& j, const load_context& c) {
    E v{};
    // The starting value of v may itself be one of the listed enumerators, so a separate flag has
    // to tell whether anything matched.
    bool found = false;
    if (j.is_number_integer() && j.get<int>() >= 0 && j.get<int>() < static_cast<int>(copy.size())) {
      v = copy[static_cast<std::size_t>(j.get<int>())].second;
      found = true;
    }
    for (auto& [n, e] : copy)
      if (j.is_string() && j.get<std::string>() == n) {
        v = e;
        found = true;
      }
    if (!found) {
      std::string list;
      for (auto& [n, e] : copy) list += (list.empty() ? "" : ", ") + std::string(n);
      c.fail("expected one of " + list);
    }
    obj.*member = v;
  };
}

// A sprite by resource path ("sprites/logo", or just "logo"); null for none.
texture* read_sprite(const json& j, const load_context& c) {
  // An explicit null is valid and clears the sprite; it is not an error.
  if (j.is_null()) return nullptr;
  if (!j.is_string()) c.fail("expected a sprite path");
  std::string path = j.get<std::string>();
  // Only a bare name gets the prefix. Once there is a slash the path is used as written, so
  // "icons/logo" does not become "sprites/icons/logo".
  if (path.find('/') == std::string::npos) path = "sprites/" + path;
  try {
    // A data_error from loading is reported again through the context, so that it fails in the
    // same way as a malformed value. Other exceptions pass through unchanged.
    return texture::load(path);
  } catch (const data_error& e) {
    c.fail(e.what());
  }
}

// The first entry spells out std::pair so that the element type can be deduced; the others convert
// to it. At namespace scope the backing array lives as long as the list, so the alignment reader
// can use it without a copy. Positions count row by row from 0, upper_left, to 8, lower_right.
const auto anchors = {std::pair{"upper_left", text_anchor::upper_left},     {"upper_center", text_anchor::upper_center},
                      {"upper_right", text_anchor::upper_right},            {"middle_left", text_anchor::middle_left},
                      {"middle_center", text_anchor::middle_center},        {"middle_right", text_anchor::middle_right},
                      {"lower_left", text_anchor::lower_left},              {"lower_center", text_anchor::lower_center},
                      {"lower_right", text_anchor::lower_right}};

// The fields that image, raw_image and text have in common. G must derive from graphic, since the
// member pointers belong to that base.
template <class G> void graphic_fields(field_table<G>& f) {
  f.field("m_color", &graphic::m_color);
  f.field("m_raycast_target", &graphic::m_raycast_target);
}

// The object is constructed during static initialization. The strings are the keys used in scene
// files, so a member can be renamed freely, but changing its string breaks scenes that use the old
// one.
const registration<rect_transform> rect_type("rect_transform", [](auto& f) {
  f.field("m_anchor_min", &rect_transform::m_anchor_min);
  f.field("m_anchor_max", &rect_transform::m_anchor_max);
  f.field("m_pivot", &rect_transform::m_pivot);
  f.field("m_anchored_position", &rect_transform::m_anchored_position);
  f.field("m_size_delta", &rect_transform::m_size_delta);
});

const registration<canvas> canvas_type("canvas", [](auto& f) {
  f.custom("m_render_mode", enum_field(&canvas::m_render_mode, {{"screen_space_overlay", render_mode::screen_space_overlay},
                                                                {"screen_space_camera", render_mode::screen_space_camera}}));
  f.field("m_render_camera", &canvas::m_render_camera);
  f.field("m_sort_order", &canvas::m_sort_order);
});

const registration<canvas_scaler> scaler_type("canvas_scaler", [](auto& f) {
  f.custom("m_ui_scale_mode", enum_field(&canvas_scaler::m_ui_scale_mode,
                                         {{"constant_pixel_size", scale_mode::constant_pixel_size},
                                          {"scale_with_screen_size", scale_mode::scale_with_screen_size}}));
  f.field("m_scale_factor", &canvas_scaler::m_scale_factor);
  f.field("m_reference_resolution", &canvas_scaler::m_reference_resolution);
  f.field("m_match_width_or_height", &canvas_scaler::m_match_width_or_height);
});

const registration<canvas_group> group_type("canvas_group", [](auto& f) {
  f.field("m_alpha", &canvas_group::m_alpha);
  f.field("m_interactable", &canvas_group::m_interactable);
  f.field("m_blocks_raycasts", &canvas_group::m_blocks_raycasts);
  f.field("m_ignore_parent_groups", &canvas_group::m_ignore_parent_groups);
});

const registration<image> image_type_reg("image", [](auto& f) {
  graphic_fields(f);
  f.custom("m_sprite", [](image& i, const json& j, const load_context& c) { i.m_sprite = read_sprite(j, c); });
  f.custom("m_type", enum_field(&image::m_type, {{"simple", image_type::simple}, {"filled", image_type::filled}}));
  f.custom("m_fill_method", enum_field(&image::m_fill_method, {{"horizontal", fill_method::horizontal},
                                                               {"vertical", fill_method::vertical},
                                                               {"radial_360", fill_method::radial_360}}));
  f.field("m_fill_origin", &image::m_fill_origin);
  f.field("m_fill_amount", &image::m_fill_amount);
  f.field("m_fill_clockwise", &image::m_fill_clockwise);
  f.field("m_preserve_aspect", &image::m_preserve_aspect);
});

const registration<raw_image> raw_image_type("raw_image", [](auto& f) {
  graphic_fields(f);
  // A sprite path ("sprites/x"), a render target's name ("2d_low"), or
  // {"name", "width", "height"} to make or find a named target.
  f.custom("m_texture", [](raw_image& r, const json& j, const load_context& c) {
    // Cleared first, so that null means no texture and a lookup put off until later leaves none in
    // the meantime.
    r.m_texture = nullptr;
    if (j.is_null()) return;
    // The slash alone tells a sprite from a render target. The short form that read_sprite accepts
    // does not work here: "logo" is taken as a target's name.
    if (j.is_string() && j.get<std::string>().find('/') != std::string::npos) {
      r.m_texture = read_sprite(j, c);
      return;
    }
    std::string name;
    // Zero stands for a size that was not given.
    int w = 0, h = 0;
    if (j.is_string()) {
      name = j.get<std::string>();
    } else if (j.is_object() && j.contains("name") && j["name"].is_string()) {
      name = j["name"].get<std::string>();
      w = j.value("width", 0);
      h = j.value("height", 0);
    } else {
      c.fail("expected a sprite path, a render target name or {\"name\", \"width\", \"height\"}");
    }
    // Both sizes must be positive to get the target at once. With a width of 320 and no height, h
    // stays 0 and the name is looked up later like a plain string.
    if (w > 0 && h > 0) {
      r.m_texture = render_texture::named(name, w, h);
      return;
    }
    // The camera that renders into it may come later in the scene.
    raw_image* target = &r;
    // The callback outlives this call, so it holds its own copies of the name and the context. It
    // keeps only a pointer to the component, which must still exist at the same address when the
    // callback runs.
    c.defer([target, name, c] {
      target->m_texture = render_texture::named(name);
      if (!target->m_texture) c.fail("no render target named \"" + name + "\"");
    });
  });
  f.field("m_uv_rect", &raw_image::m_uv_rect);
});

const registration<text> text_type("text", [](auto& f) {
  graphic_fields(f);
  f.custom("m_text", [](text& t, const json& j, const load_context& c) {
    std::string s;
    field_io<std::string>::read(j, s, c);
    t.set_text(s);
  });
  f.custom("m_font_size", [](text& t, const json& j, const load_context& c) {
    int s = 14;
    field_io<int>::read(j, s, c);
    // Checked before the setter is called; the maximum itself is accepted.
    if (s <= 0 || s > text::c_max_font_size)
      c.fail("a font size from 1 to " + std::to_string(text::c_max_font_size) + ", not " + std::to_string(s));
    t.set_font_size(s);
  });
  f.custom("m_alignment", [](text& t, const json& j, const load_context& c) { t.set_alignment(enum_value(j, anchors, c)); });
  f.custom("m_line_spacing", [](text& t, const json& j, const load_context& c) {
    float s = 1;
    field_io<float>::read(j, s, c);
    // Written as a negated comparison to catch NaN, which fails every ordered comparison and would
    // slip past a plain "greater than" test. Negative spacing within the limit is allowed.
    if (!(std::fabs(s) <= text::c_max_line_spacing))
      c.fail("a line spacing from -" + std::to_string(static_cast<int>(text::c_max_line_spacing)) + " to " +
             std::to_string(static_cast<int>(text::c_max_line_spacing)) + " (lines apart, in line heights)");
    t.set_line_spacing(s);
  });
  f.custom("m_horizontal_overflow", [](text& t, const json& j, const load_context& c) {
    // The temporary list is enough here, because enum_value finishes reading it before the
    // expression ends.
    t.set_horizontal_overflow(enum_value(j, {std::pair{"wrap", horizontal_wrap::wrap}, {"overflow", horizontal_wrap::overflow}}, c));
  });
  f.custom("m_vertical_overflow", [](text& t, const json& j, const load_context& c) {
    t.set_vertical_overflow(enum_value(j, {std::pair{"truncate", vertical_wrap::truncate}, {"overflow", vertical_wrap::overflow}}, c));
  });
  f.custom("m_best_fit", [](text& t, const json& j, const load_context& c) {
    bool on = false;
    field_io<bool>::read(j, on, c);
    // The setter takes the flag and the minimum size together, so the current minimum is handed
    // back to keep this field from overwriting it. The reader of m_min_font_size does the same
    // with the flag.
    t.set_best_fit(on, t.min_font_size());
  });
  f.custom("m_min_font_size", [](text& t, const json& j, const load_context& c) {
    int s = 10;
    field_io<int>::read(j, s, c);
    // Held to the same limits as m_font_size but not compared with it.
    if (s <= 0 || s > text::c_max_font_size)
      c.fail("a minimum font size from 1 to " + std::to_string(text::c_max_font_size) + ", not " + std::to_string(s));
    t.set_best_fit(t.best_fit(), s);
  });
});

const registration<button> button_type("button", [](auto& f) {
  f.field("m_interactable", &button::m_interactable);
  f.field("m_target_graphic", &button::m_target_graphic);
  f.field("m_normal_color", &button::m_normal_color);
  f.field("m_highlighted_color", &button::m_highlighted_color);
  f.field("m_pressed_color", &button::m_pressed_color);
  f.field("m_disabled_color", &button::m_disabled_color);
  f.field("m_on_click", &button::m_on_click);
});

const registration<slider> slider_type("slider", [](auto& f) {
  f.field("m_min_value", &slider::m_min_value);
  f.field("m_max_value", &slider::m_max_value);
  f.field("m_whole_numbers", &slider::m_whole_numbers);
  f.field("m_value", &slider::m_value);
  // By number, 0 and 1 are the horizontal directions, 2 and 3 the vertical ones.
  f.custom("m_direction", enum_field(&slider::m_direction, {{"left_to_right", slider_direction::left_to_right},
                                                            {"right_to_left", slider_direction::right_to_left},
                                                            {"bottom_to_top", slider_direction::bottom_to_top},
                                                            {"top_to_bottom", slider_direction::top_to_bottom}}));
  f.field("m_fill_rect", &slider::m_fill_rect);
  f.field("m_handle_rect", &slider::m_handle_rect);
  f.field("m_interactable", &slider::m_interactable);
  f.field("m_on_value_changed", &slider::m_on_value_changed);
});

}  // namespace
}  // namespace engine::ui
