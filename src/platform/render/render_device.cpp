#include "platform/render/render_device.hpp"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <glm/gtc/type_ptr.hpp>
#include <stb_image_write.h>

#include "platform/app/launch_options.hpp"
#include "platform/core/log.hpp"
#include "platform/display/display.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/gpu.hpp"
#include "platform/render/layer_coverage.hpp"
#include "platform/render/light.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/render_hooks.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/screen_blit.hpp"
#include "platform/render/shader.hpp"
#include "platform/scene/scene_object.hpp"

namespace engine {
namespace {
render_device*& current_device() {
  static render_device* d = nullptr;
  return d;
}
const subsystem_registration<render_device> k_render_device(100);

constexpr int max_lights = 4;
const int k_main_tex = shader::property_to_id("_MainTex");

bool is_fullscreen_shader(const shader* s) {
  return s && (s->name() == "blit" || s->name() == "dither");
}
}  // namespace

render_device* render_device::current() { return current_device(); }

bool render_device::start(const launch_options& options) {
  m_window = display::control::window();
  if (!m_window) return false;
  SDL_GLContext ctx = SDL_GL_CreateContext(m_window);
  if (!ctx) {
    log::error(std::string("render: cannot make an OpenGL ES 3.0 context: ") + SDL_GetError());
    return false;
  }
  m_context = ctx;
  SDL_GL_MakeCurrent(m_window, ctx);
  gpu::context_created();
  // Runs driven by a fixed frame time go as fast as they can.
  SDL_GL_SetSwapInterval(options.headless || options.fixed_frame_time > 0 ? 0 : (display::vsync() > 0 ? 1 : 0));
  const char* renderer_name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  log::info(std::string("render: ") + (renderer_name ? renderer_name : "unknown renderer"));
  GLuint vao = 0;
  glGenVertexArrays(1, &vao);
  m_fullscreen_vao = vao;
  m_blit_material = new material(shader::find("blit"));
  m_compose_material = new material(shader::find("compose_4_dither"));
  GLuint buffer = 0;
  glGenVertexArrays(1, &vao);
  glGenBuffers(1, &buffer);
  m_compose_vao = vao;
  m_compose_vbo = buffer;
  glBindVertexArray(vao);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  int depth_bits = 0;
  SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth_bits);
  m_window_has_depth = depth_bits > 0;
  m_screenshot = options.screenshot;
  // Counted from 1 on the command line, from 0 here.
  m_screenshot_frame = options.screenshot_frame >= 1 ? options.screenshot_frame - 1
                                                     : (options.frames > 0 ? options.frames - 1 : -1);
  m_screenshot_at_quit = !m_screenshot.empty() && m_screenshot_frame < 0;
  m_screenshot_done = false;
  m_frames = 0;
  update_window_size();
  current_device() = this;
  return true;
}

void render_device::shutdown() {
  if (current_device() == this) current_device() = nullptr;
  if (!m_context) return;
  if (m_fullscreen_vao) {
    GLuint vao = m_fullscreen_vao;
    glDeleteVertexArrays(1, &vao);
    m_fullscreen_vao = 0;
  }
  if (m_compose_vao) {
    GLuint vao = m_compose_vao, buffer = m_compose_vbo;
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &buffer);
    m_compose_vao = m_compose_vbo = 0;
  }
  delete m_blit_material;
  m_blit_material = nullptr;
  delete m_compose_material;
  m_compose_material = nullptr;
  for (void* f : m_frame_fences) glDeleteSync(static_cast<GLsync>(f));
  m_frame_fences.clear();
  gpu::context_destroyed();
  SDL_GL_MakeCurrent(m_window, nullptr);
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_context));
  m_context = nullptr;
}

void render_device::update_window_size() {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(m_window, &w, &h);
  // The drawable size is in pixels and can differ from the window size on high-density displays;
  // the window size is just the fallback. The floor of 1 below avoids an empty viewport or buffer.
  if (w <= 0 || h <= 0) SDL_GetWindowSize(m_window, &w, &h);
  m_window_width = std::max(w, 1);
  m_window_height = std::max(h, 1);
}

void render_device::invalidate_state() { m_cache.valid = false; }

void render_device::neutral_state() {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // The calls above bypass set_state, so the cache no longer describes the context.
  m_cache.valid = false;
}

void render_device::set_state(const render_state& s) {
  // With an invalid cache nothing is known about the context, so the full state is sent whatever
  // the old values say.
  const bool all = !m_cache.valid;
  const render_state& c = m_cache.state;
  if (all || s.blend != c.blend) {
    if (s.blend == blend_mode::opaque) {
      glDisable(GL_BLEND);
    } else {
      glEnable(GL_BLEND);
      // Both modes scale the source by its alpha; additive keeps the destination whole. A source
      // of 0.8 with alpha 0.5 over 0.4 gives 0.6 blended and 0.8 additive.
      glBlendFunc(GL_SRC_ALPHA, s.blend == blend_mode::additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }
  }
  if (all || s.cull != c.cull) {
    if (s.cull == cull_mode::off) {
      glDisable(GL_CULL_FACE);
    } else {
      glEnable(GL_CULL_FACE);
      glCullFace(s.cull == cull_mode::back ? GL_BACK : GL_FRONT);
    }
  }
  if (all || s.depth_write != c.depth_write) glDepthMask(s.depth_write ? GL_TRUE : GL_FALSE);
  if (all || s.depth_test != c.depth_test) {
    if (s.depth_test) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
  }
  m_cache.state = s;
  m_cache.valid = true;
}

void render_device::bind_target(render_texture* target) {
  if (target) {
    target->note_content_changed();
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer());
    glViewport(0, 0, target->width(), target->height());
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m_window_width, m_window_height);
  }
}

void render_device::set_lights(shader& s, const draw_item& item) {
  const int count_loc = s.builtin_location(shader::u_light_count);
  // A shader without the count uniform takes no lights, so the search is skipped.
  if (count_loc < 0) return;
  // The strongest few lights that reach the draw's bounds.
  const light* chosen[max_lights];
  // chosen and score are parallel and sorted strongest first; n counts the filled entries.
  float score[max_lights];
  int n = 0;
  for (const light* l : light::all_lights()) {
    if (!l->is_active_and_enabled() || l->m_intensity <= 0.0f) continue;
    float sc;
    if (l->m_type == light_type::directional) {
      // The large factor puts directional lights ahead of others of ordinary intensity, whose
      // score cannot exceed that intensity.
      sc = 1e6f * l->m_intensity;
    } else {
      // Distance to the surface of the bounding sphere, negative when the light is inside. A light
      // 5 units from the centre of a sphere of radius 2 has d = 3, and with intensity 2 it scores
      // 2 / (1 + 9) = 0.2.
      const float d = glm::length(l->transform().position() - item.centre) - item.radius;
      if (d > l->m_range) continue;
      const float dd = std::max(d, 0.0f);
      sc = l->m_intensity / (1.0f + dd * dd);
    }
    // Starts behind the last entry and moves up past weaker lights. Equal scores stop the walk, so
    // the earlier light stays ahead.
    int at = n < max_lights ? n : max_lights;
    while (at > 0 && score[at - 1] < sc) --at;
    // The list is full of lights at least as strong, so this one is dropped.
    if (at >= max_lights) continue;
    // The new last slot, or the weakest entry to overwrite when the list is full: with n = 4 and
    // at = 1, entries 2 and 1 move to 3 and 2, and the old entry 3 is lost.
    const int last = std::min(n, max_lights - 1);
    for (int k = last; k > at; --k) {
      chosen[k] = chosen[k - 1];
      score[k] = score[k - 1];
    }
    chosen[at] = l;
    score[at] = sc;
    if (n < max_lights) ++n;
  }
  vec4 pos[max_lights], col[max_lights], spot[max_lights];
  for (int i = 0; i < n; ++i) {
    const light& l = *chosen[i];
    const auto& t = l.transform();
    const vec3 fwd = t.forward();
    // w tells the two kinds apart: 0 marks a direction towards the light, 1 a position.
    if (l.m_type == light_type::directional)
      pos[i] = vec4(-fwd, 0.0f);
    else
      pos[i] = vec4(t.position(), 1.0f);
    // Intensity is multiplied into the colour, which frees w for the range, kept above zero.
    col[i] = vec4(l.m_color.r * l.m_intensity, l.m_color.g * l.m_intensity, l.m_color.b * l.m_intensity, std::max(l.m_range, 1e-3f));
    // Spots store the cosine of half their angle: 60 degrees gives about 0.866. Other lights get
    // -2, below any cosine, so a cone test against it passes in every direction.
    spot[i] = l.m_type == light_type::spot
                  ? vec4(fwd, std::cos(math::clamp(l.m_spot_angle, 1.0f, 179.0f) * 0.5f * math::deg2rad))
                  : vec4(0, 0, 1, -2.0f);
  }
  // Sent even when zero, because the program would otherwise keep the count of its previous draw.
  glUniform1i(count_loc, n);
  if (n > 0) {
    glUniform4fv(s.builtin_location(shader::u_light_pos), n, glm::value_ptr(pos[0]));
    glUniform4fv(s.builtin_location(shader::u_light_color), n, glm::value_ptr(col[0]));
    glUniform4fv(s.builtin_location(shader::u_light_spot), n, glm::value_ptr(spot[0]));
  }
}

void render_device::draw_list(render_list& list) {
  const camera_view& view = list.view();
  const render_settings& env = render_settings::active();
  const vec2 fog = env.m_fog && env.m_fog_end > env.m_fog_start
                       ? vec2(env.m_fog_start, 1.0f / (env.m_fog_end - env.m_fog_start))
                       : vec2(0.0f, 0.0f);
  shader* current = nullptr;
  const material* applied = nullptr;
  for (const draw_item& item : list.items()) {
    shader* s = item.mat->drawn_shader();
    if (!s) continue;
    if (s != current) {
      if (!s->use()) continue;
      current = s;
      applied = nullptr;
      // Per-camera values, once per program switch.
      if (int l = s->builtin_location(shader::u_view_proj); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(view.view_projection));
      if (int l = s->builtin_location(shader::u_camera_pos); l >= 0) glUniform3fv(l, 1, glm::value_ptr(view.position));
      if (int l = s->builtin_location(shader::u_fog); l >= 0) glUniform2f(l, fog.x, fog.y);
      if (int l = s->builtin_location(shader::u_fog_color); l >= 0) glUniform3f(l, env.m_fog_color.r, env.m_fog_color.g, env.m_fog_color.b);
      if (int l = s->builtin_location(shader::u_ambient); l >= 0) glUniform3f(l, env.m_ambient.r, env.m_ambient.g, env.m_ambient.b);
    }
    set_state(item.mat->state());
    if (item.mat != applied) {
      item.mat->apply(*s);
      applied = item.mat;
      if (int l = s->builtin_location(shader::u_additive); l >= 0)
        glUniform1f(l, item.mat->state().blend == blend_mode::additive ? 1.0f : 0.0f);
    }
    if (int l = s->builtin_location(shader::u_model); l >= 0) glUniformMatrix4fv(l, 1, GL_FALSE, glm::value_ptr(item.model));
    if (int l = s->builtin_location(shader::u_normal_matrix); l >= 0) {
      const glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(item.model)));
      glUniformMatrix3fv(l, 1, GL_FALSE, glm::value_ptr(nm));
    }
    if (s->lit()) set_lights(*s, item);
    item.geometry->draw(item.index_count, item.first_index);
  }
  glBindVertexArray(0);
}

bool render_device::folds_into_composition(const render_texture* target) const {
  if (!target || target != m_fold_target || m_folded_dither || m_effects.size() != 1) return false;
  const material* m = m_effects[0]->render_image_material();
  return m && m->get_shader() && m->get_shader()->name() == "dither";
}

void render_device::render_camera(camera& cam) {
  render_texture* target = cam.m_target_texture;
  const int tw = target ? target->width() : m_window_width;
  const int th = target ? target->height() : m_window_height;

  m_effects.clear();
  for (const auto& c : cam.game_object().components())
    if (c.get() != &cam && c->has_render_image() && c->is_active_and_enabled()) m_effects.push_back(c.get());
  // The dither of the picture that the composition shows first is applied by the composition
  // itself, so the camera draws straight into its target.
  if (folds_into_composition(target)) {
    m_folded_dither = m_effects[0]->render_image_material();
    m_effects.clear();
  }

  // A picture that would come out the same stays as it is (an interface that did not change),
  // and so does one its camera holds (the paused game's view).
  m_redraw_area = {};
  if (m_keeping_enabled && target && m_effects.empty() && (holds_picture(cam, *target) || keeps_picture(cam, *target))) {
    ++m_pictures_kept;
    return;
  }
  m_drew = true;

  // With image effects, or onto a window without a depth buffer, the scene is drawn into a
  // temporary target first.
  const bool via_temporary = !m_effects.empty() || (!target && !m_window_has_depth);
  render_texture* scene_target = target;
  if (via_temporary) {
    scene_target = render_texture::get_temporary(tw, th, true);
    if (cam.m_clear_flags != camera_clear::solid_color && target) blit(*target, scene_target, nullptr);
  }
  bind_target(scene_target);
  if (via_temporary && !target && cam.m_clear_flags != camera_clear::solid_color) {
    // Keep what the window shows under a camera that does not clear.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, scene_target->framebuffer());
    glBlitFramebuffer(0, 0, tw, th, 0, 0, tw, th, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    bind_target(scene_target);
  }
  glDepthMask(GL_TRUE);
  m_cache.valid = false;
  const bool partial = !m_redraw_area.empty() && !via_temporary;
  if (partial) {
    ++m_pictures_redrawn_in_part;
    glEnable(GL_SCISSOR_TEST);
    glScissor(m_redraw_area.x0, m_redraw_area.y0, m_redraw_area.x1 - m_redraw_area.x0, m_redraw_area.y1 - m_redraw_area.y0);
  }
  // Only a target that has a depth buffer has one to clear.
  const bool has_depth = scene_target ? scene_target->has_depth() : m_window_has_depth;
  const GLbitfield depth_bit = has_depth ? GL_DEPTH_BUFFER_BIT : 0;
  if (cam.m_clear_flags == camera_clear::solid_color) {
    glClearColor(cam.m_background.r, cam.m_background.g, cam.m_background.b, cam.m_background.a);
    glClear(GL_COLOR_BUFFER_BIT | depth_bit);
  } else if (cam.m_clear_flags == camera_clear::depth_only && depth_bit) {
    glClear(depth_bit);
  }
  glFrontFace(GL_CW);  // front faces turn clockwise on screen, as the meshes are written

  m_view.set(cam, cam.view_matrix(), cam.projection_matrix());
  m_list.begin(m_view);
  for (renderer* r : renderer::all_renderers()) {
    if (!r->is_active_and_enabled()) continue;
    if (!((cam.m_culling_mask >> static_cast<unsigned>(r->game_object().layer())) & 1u)) continue;
    r->collect(m_list, m_view);
  }
  m_list.sort();
  draw_list(m_list);

  // What the picture holds beyond transparent: all of it after a clear to a visible colour, a
  // clear that keeps what was there, or anything drawn in 3D; otherwise what the overlays say.
  layer_coverage drawn;
  if (cam.m_clear_flags != camera_clear::solid_color || cam.m_background.a > 0.0f || !m_list.items().empty()) drawn.fill();
  neutral_state();
  run_camera_overlays(cam, tw, th, drawn);
  invalidate_state();
  if (partial) glDisable(GL_SCISSOR_TEST);

  if (via_temporary) {
    render_texture* src = scene_target;
    for (std::size_t i = 0; i < m_effects.size(); ++i) {
      const bool last = i + 1 == m_effects.size();
      render_texture* dst = last && target ? target : render_texture::get_temporary(tw, th, false);
      m_effects[i]->on_render_image(*src, *dst);
      render_texture::release_temporary(src);
      src = dst;
    }
    if (!target) {
      blit(*src, nullptr, nullptr);
      render_texture::release_temporary(src);
    }
    invalidate_state();
  }
  if (target) {
    if (!m_effects.empty()) drawn.fill();
    target->set_drawn_area(drawn);
    remember_picture(cam, *target);
  }
}

bool render_device::holds_picture(const camera& cam, const render_texture& target) const {
  if (!cam.m_hold_picture) return false;
  // Only a picture this camera drew into this very target, still there, can be held.
  for (const auto& [c, pic] : m_pictures)
    if (c == &cam)
      return pic.target == &target && pic.version == target.content_version() && target.gpu_valid() &&
             pic.width == target.width() && pic.height == target.height();
  return false;
}

bool render_device::keeps_picture(camera& cam, render_texture& target) {
  // A camera with renderers in view draws them: their motion is not tracked.
  for (renderer* r : renderer::all_renderers())
    if (r->is_active_and_enabled() && ((cam.m_culling_mask >> static_cast<unsigned>(r->game_object().layer())) & 1u))
      return false;
  const picture* p = nullptr;
  for (auto& [c, pic] : m_pictures)
    if (c == &cam) p = &pic;
  const bool same = p && p->target == &target && p->version == target.content_version() && target.gpu_valid() &&
                    p->width == target.width() && p->height == target.height() &&
                    p->clear == static_cast<int>(cam.m_clear_flags) && p->mask == cam.m_culling_mask &&
                    p->background[0] == cam.m_background.r && p->background[1] == cam.m_background.g &&
                    p->background[2] == cam.m_background.b && p->background[3] == cam.m_background.a;
  // Asked every time, so that the overlays prepare what they are about to draw.
  pixel_rect area;
  const bool changed = camera_overlays_changed(cam, target.width(), target.height(), area);
  // The picture is still what this camera drew last: only the part that changed is drawn again.
  if (same && changed && !area.empty() && !(area == pixel_rect{0, 0, target.width(), target.height()})) m_redraw_area = area;
  return same && !changed;
}

void render_device::remember_picture(camera& cam, render_texture& target) {
  picture p;
  p.target = &target;
  p.version = target.content_version();
  p.width = target.width();
  p.height = target.height();
  p.clear = static_cast<int>(cam.m_clear_flags);
  p.background[0] = cam.m_background.r;
  p.background[1] = cam.m_background.g;
  p.background[2] = cam.m_background.b;
  p.background[3] = cam.m_background.a;
  p.mask = cam.m_culling_mask;
  // Cameras that are gone are forgotten.
  const auto& alive = camera::all_cameras();
  std::erase_if(m_pictures, [&](auto& e) { return std::find(alive.begin(), alive.end(), e.first) == alive.end(); });
  for (auto& [c, pic] : m_pictures)
    if (c == &cam) {
      pic = p;
      return;
    }
  m_pictures.emplace_back(&cam, p);
}

void render_device::compose(const window_composition& comp) {
  static const int layer_ids[window_composition::max_layers] = {
      k_main_tex, shader::property_to_id("_Layer1"), shader::property_to_id("_Layer2"), shader::property_to_id("_Layer3")};
  material* m = m_compose_material;
  for (int i = 0; i < window_composition::max_layers; ++i) m->set_texture(layer_ids[i], i < comp.count ? comp.layers[i] : nullptr);
  if (m_folded_dither) {
    // The dither effect's settings as the composition's constants (see the compose shader).
    const float strength = std::clamp(m_folded_dither->get_float("_DitherStrength"), 0.0f, 1.0f);
    const float scale = std::max(m_folded_dither->get_float("_DitherScale"), 1.0f);
    const float levels = std::max(m_folded_dither->get_float("_ColorDepth") - 1.0f, 1.0f);
    m->set_vector("_DitherGrid", vec4(static_cast<float>(comp.layers[0]->width()), static_cast<float>(comp.layers[0]->height()),
                                      1.0f / scale, 1.0f / scale));
    m->set_vector("_DitherLevels", vec4(strength / 16.0f, 0.5f * (1.0f - strength) + strength / 32.0f, levels, 1.0f / levels));
  }

  // The top picture's veil, laid over the whole window.
  const render_texture::veil_colour veil = comp.layers[comp.count - 1]->veil(m_frames);
  m->set_vector("_Veil", vec4(veil.r, veil.g, veil.b, veil.a));

  // The cells some layer over the base covers; a layer that cannot say covers all of them.
  layer_coverage over;
  for (int i = 1; i < comp.count; ++i) {
    const layer_coverage* a = comp.layers[i]->drawn_area();
    if (!a) {
      over.fill();
      break;
    }
    over |= *a;
  }
  // Cell edges on whole window pixels, the same edges for both sets, so that together they
  // cover every pixel once.
  const auto edge = [](int i, int cells, int size) {
    return 2.0f * static_cast<float>(static_cast<long long>(i) * size / cells) / static_cast<float>(size) - 1.0f;
  };
  const auto add = [](std::vector<float>& out, float x0, float y0, float x1, float y1) {
    out.insert(out.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
  };
  m_base_rects.clear();
  m_layered_rects.clear();
  for (int r = 0; r < layer_coverage::c_rows; ++r) {
    const float y0 = edge(r, layer_coverage::c_rows, m_window_height), y1 = edge(r + 1, layer_coverage::c_rows, m_window_height);
    for (int c = 0; c < layer_coverage::c_columns;) {
      const bool covered = over.covered(c, r);
      int end = c + 1;
      while (end < layer_coverage::c_columns && over.covered(end, r) == covered) ++end;
      add(covered ? m_layered_rects : m_base_rects, edge(c, layer_coverage::c_columns, m_window_width), y0,
          edge(end, layer_coverage::c_columns, m_window_width), y1);
      c = end;
    }
  }
  bind_target(nullptr);
  neutral_state();
  const bool veiled = veil.a > 0.0f || veil.r > 0.0f || veil.g > 0.0f || veil.b > 0.0f;
  draw_compose_rects(1, veiled, m_base_rects);
  draw_compose_rects(comp.count, veiled, m_layered_rects);
  glBindVertexArray(0);
  invalidate_state();
}

void render_device::draw_compose_rects(int layers, bool veiled, const std::vector<float>& rects) {
  // Both programs draw every frame, a part with no rectangles as a triangle of no area: the
  // software rasteriser compiles a program when it first draws, so both are ready (and their
  // memory taken) from the first composed frame on, not when the interface first leaves a cell
  // free in the middle of play.
  static const std::vector<float> nothing(6, 0.0f);
  const std::vector<float>& drawn = rects.empty() ? nothing : rects;
  // By veil, dither and layer count, as the programs are named.
  static shader* const shaders[2][2][window_composition::max_layers] = {
      {{shader::find("compose_1"), shader::find("compose_2"), shader::find("compose_3"), shader::find("compose_4")},
       {shader::find("compose_1_dither"), shader::find("compose_2_dither"), shader::find("compose_3_dither"),
        shader::find("compose_4_dither")}},
      {{shader::find("compose_1_veil"), shader::find("compose_2_veil"), shader::find("compose_3_veil"),
        shader::find("compose_4_veil")},
       {shader::find("compose_1_dither_veil"), shader::find("compose_2_dither_veil"), shader::find("compose_3_dither_veil"),
        shader::find("compose_4_dither_veil")}}};
  shader* s = shaders[veiled ? 1 : 0][m_folded_dither ? 1 : 0][std::clamp(layers, 1, window_composition::max_layers) - 1];
  if (!s || !s->use()) return;
  m_compose_material->apply(*s);
  glBindVertexArray(m_compose_vao);
  glBindBuffer(GL_ARRAY_BUFFER, m_compose_vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(drawn.size() * sizeof(float)), drawn.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(drawn.size() / 2));
}

void render_device::blit(texture& src, render_texture* dst, material* mat) {
  material* m = mat ? mat : m_blit_material;
  shader* s = m->get_shader();
  if (!is_fullscreen_shader(s)) {
    static bool warned = false;
    if (!warned) log::warning("render: a full-screen pass needs the \"blit\" or \"dither\" shader; copying plainly");
    warned = true;
    m = m_blit_material;
    s = m->get_shader();
  }
  bind_target(dst);
  neutral_state();
  if (!s->use()) return;
  texture* previous = m->get_texture(k_main_tex);
  m->set_texture(k_main_tex, &src);
  m->apply(*s);
  m->set_texture(k_main_tex, previous);
  glBindVertexArray(m_fullscreen_vao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

std::vector<std::uint8_t> render_device::capture_window(int& width, int& height) {
  width = m_window_width;
  height = m_window_height;
  std::vector<std::uint8_t> px(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  // The caller's framebuffer is put back afterwards, so a capture can happen in the middle of
  // other drawing.
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Rows are written without padding, which matches the width * height * 4 buffer. The first row
  // is the bottom of the picture.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return px;
}

bool render_device::screenshot_due() const {
  if (m_screenshot.empty() || m_screenshot_done) return false;
  return m_screenshot_at_quit ? display::quit_requested() : static_cast<long long>(m_frames) == m_screenshot_frame;
}

void render_device::maybe_screenshot() {
  if (!screenshot_due()) return;
  m_screenshot_done = true;
  int w = 0, h = 0;
  auto px = capture_window(w, h);
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  std::vector<std::uint8_t> flipped(px.size());
  for (int y = 0; y < h; ++y)
    std::copy_n(px.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row), row,
                flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(h - 1 - y) * row));
  if (stbi_write_png(m_screenshot.c_str(), w, h, 4, flipped.data(), static_cast<int>(row)))
    log::info("screenshot: " + m_screenshot);
  else
    log::error("screenshot: cannot write " + m_screenshot);
}

void render_device::render() {
  if (!m_context) return;
  m_presented = false;
  // Nobody sees a minimised or hidden window.
  if ((SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) || display::is_hidden()) return;
  SDL_GL_MakeCurrent(m_window, static_cast<SDL_GLContext>(m_context));
  update_window_size();
  m_drew = false;
  render_texture::release_idle_temporaries();

  // A window composed in one opaque pass is fully overwritten: nothing to clear.
  window_composition comp;
  const bool composed = m_composition_enabled && query_window_composition(m_window_width, m_window_height, comp);
  m_last_composed = composed;
  m_fold_target = composed ? comp.layers[0] : nullptr;
  m_folded_dither = nullptr;
  if (!composed) {
    bind_target(nullptr);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | (m_window_has_depth ? GL_DEPTH_BUFFER_BIT : 0));
  }
  m_cache.valid = false;

  m_cameras.assign(camera::all_cameras().begin(), camera::all_cameras().end());
  std::stable_sort(m_cameras.begin(), m_cameras.end(), [](const camera* a, const camera* b) { return a->m_depth < b->m_depth; });
  for (camera* c : m_cameras)
    if (c->is_active_and_enabled()) render_camera(*c);

  // A composition of pictures that all stayed as they were, with nothing drawn over it that
  // changed, would show the very frame the window shows: nothing is drawn or presented.
  composition_record record;
  if (composed) {
    record.size[0] = m_window_width;
    record.size[1] = m_window_height;
    record.count = comp.count;
    for (int i = 0; i < comp.count; ++i) {
      record.layers[i] = comp.layers[i];
      record.versions[i] = comp.layers[i]->content_version();
    }
    record.dither = m_folded_dither;
    const render_texture::veil_colour veil = comp.layers[comp.count - 1]->veil(m_frames);
    record.veil[0] = veil.r;
    record.veil[1] = veil.g;
    record.veil[2] = veil.b;
    record.veil[3] = veil.a;
  }
  const bool overlays_changed = screen_overlays_changed(m_window_width, m_window_height);
  if (composed && m_keeping_enabled && !m_drew && !overlays_changed && record == m_shown && !screenshot_due()) {
    ++m_frames;
    ++m_frames_unchanged;
    return;
  }
  m_shown = composed ? record : composition_record{};

  bind_target(nullptr);
  neutral_state();
  if (composed) {
    // Whatever lay under the composition (screen blits) would be covered by it.
    compose(comp);
  } else {
    // Lower order first, enable order within an order (insertion sort: the list is tiny and
    // this allocates nothing).
    m_blits.assign(screen_blit::all_blits().begin(), screen_blit::all_blits().end());
    for (std::size_t i = 1; i < m_blits.size(); ++i)
      for (std::size_t k = i; k > 0 && m_blits[k - 1]->m_order > m_blits[k]->m_order; --k) std::swap(m_blits[k - 1], m_blits[k]);
    for (auto* b : m_blits)
      if (b->m_texture && b->is_active_and_enabled()) blit(*b->m_texture, nullptr, nullptr);
  }
  bind_target(nullptr);
  neutral_state();
  run_screen_overlays(m_window_width, m_window_height);
  invalidate_state();

  maybe_screenshot();
  ++m_frames;
  SDL_GL_SwapWindow(m_window);
  m_presented = true;
  // An off-screen surface's swap flushes nothing: a threaded software rasteriser then queues
  // frame after frame, holding every buffer they stream (hundreds of megabytes within seconds).
  glFlush();
  limit_frames_in_flight();
}

void render_device::limit_frames_in_flight() {
#ifdef __EMSCRIPTEN__
  // The browser presents the frame when the callback returns and paces the next one itself;
  // WebGL allows no wait on a fence from the page's own thread.
  return;
#endif
  // Nothing else makes the game wait for the rasteriser (an off-screen swap does not, and a
  // picture read by a later pass is only ordered after it, not waited for), so without a limit
  // a frame's draws are queued while earlier frames are still being drawn, each holding its
  // binned triangles: tens of megabytes that come and go with the machine's load.
  m_frame_fences.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  while (m_frame_fences.size() > c_frames_in_flight) {
    auto fence = static_cast<GLsync>(m_frame_fences.front());
    glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000);
    glDeleteSync(fence);
    m_frame_fences.erase(m_frame_fences.begin());
  }
}

}  // namespace engine
