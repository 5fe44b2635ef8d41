/*
 * Holds the values a shader is drawn with, builds them from JSON and hands them to OpenGL.
 * from_json picks the shader, whose render state and default properties come first, then lets the
 * JSON members override them. Properties sit in one list keyed by numeric id: setters go through
 * get_or_add, getters through find, and apply walks the list to set uniforms and bind textures.
 * load and shared_from_json keep what they build in two process-wide caches and hand out plain
 * pointers, which stay valid until clear_cache.
 */
#include "platform/render/material.hpp"

#include <map>

#include <glm/gtc/type_ptr.hpp>

#include "platform/io/resources.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/procedural_texture.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/data_error.hpp"

namespace engine {
namespace {
using json = nlohmann::json;

// Keyed by resource path. The map owns the materials through unique_ptr, so pointers handed out
// earlier survive the adding of other entries.
std::map<std::string, std::unique_ptr<material>>& file_cache() {
  static std::map<std::string, std::unique_ptr<material>> c;
  return c;
}
std::map<std::string, std::unique_ptr<material>>& inline_cache() {
  static std::map<std::string, std::unique_ptr<material>> c;
  return c;
}

// Resolved once during static initialisation, so the shorthand accessors further down need no name
// lookup per call.
const int color_id = shader::property_to_id("_Color");
const int main_tex_id = shader::property_to_id("_MainTex");

// Throws, so parsing stops at the first error and callers need no return after it. An empty member
// name leaves the member part out of the message.
[[noreturn]] void bad(const std::string& where, const std::string& member, const std::string& msg) {
  throw data_error(where + ": material" + (member.empty() ? std::string() : " member \"" + member + "\"") + ": " + msg);
}

// Alpha is 1 when absent. "#ff8000" gives 255 / 255 = 1, 128 / 255 (about 0.502), 0 and alpha 1.
// Array numbers are passed on without clamping, so values above 1 are accepted.
color parse_color(const json& j, const std::string& where, const std::string& key) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') bad(where, key, "expected \"#rrggbb\" or \"#rrggbbaa\"");
    auto byte = [&](std::size_t at) {
      std::size_t used = 0;
      int v = 0;
      try {
        v = std::stoi(s.substr(at, 2), &used, 16);
      } catch (...) {
        used = 0;
      }
      // stoi stops quietly at a character it cannot use, so "1g" would read as 1. The count of
      // characters used exposes that, and it is 0 when stoi throws.
      if (used != 2) bad(where, key, "bad hex digits in \"" + s + "\"");
      return static_cast<float>(v) / 255.0f;
    };
    return color(byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f);
  }
  if (!j.is_array() || (j.size() != 3 && j.size() != 4)) bad(where, key, "expected a colour [r, g, b(, a)]");
  for (auto& x : j)
    if (!x.is_number()) bad(where, key, "expected numbers");
  return color(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f);
}

// A single number fills both axes: 2 gives (2, 2).
vec2 parse_vec2(const json& j, const std::string& where, const std::string& key) {
  if (j.is_number()) return vec2(j.get<float>());
  if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
    bad(where, key, "expected [x, y]");
  return vec2(j[0].get<float>(), j[1].get<float>());
}

}  // namespace

// The shader is dereferenced at once, so the "vertex_lit" fallback must exist.
material::material(engine::shader* s) : m_shader(s ? s : shader::find("vertex_lit")) {
  m_state = m_shader->default_state();
  add_defaults();
}

material::material(const std::string& shader_name) : material(shader::find(shader_name)) {}

// Shader and texture pointers are copied, not what they point to: both materials share those
// objects, while later changes to properties or state stay separate.
material::material(const material& other)
    : m_name(other.m_name), m_shader(other.m_shader), m_state(other.m_state), m_properties(other.m_properties) {}

// Adds only ids not present yet, which is how values set earlier survive a change of shader.
void material::add_defaults() {
  for (const auto& d : m_shader->defaults()) {
    if (find(d.id)) continue;
    property& p = get_or_add(d.id, d.kind);
    p.value = d.value;
  }
}

// Null changes nothing. The render state is replaced outright, so blend, cull, depth or queue
// settings made earlier are lost and must be set again after this call.
void material::set_shader(engine::shader* s) {
  if (!s) return;
  m_shader = s;
  m_state = s->default_state();
  add_defaults();
}

const material::property* material::find(int id) const {
  for (const auto& p : m_properties)
    if (p.id == id) return &p;
  return nullptr;
}

// Keeps each id at most once in the list. The reference points into the vector, so it is good only
// until another property is added. A change of kind keeps the old value, texture, scale and
// offset.
material::property& material::get_or_add(int id, property_kind kind) {
  for (auto& p : m_properties)
    if (p.id == id) {
      if (p.kind != kind && kind == property_kind::texture)
        p.st_id = shader::property_to_id(shader::property_name(id) + "_ST");
      p.kind = kind;
      return p;
    }
  property p;
  p.id = id;
  p.kind = kind;
  // Looked up here so that apply does no string work per draw: "_MainTex" stores the id of
  // "_MainTex_ST".
  p.st_id = kind == property_kind::texture ? shader::property_to_id(shader::property_name(id) + "_ST") : -1;
  m_properties.push_back(p);
  return m_properties.back();
}

bool material::has_property(int id) const { return find(id) != nullptr; }

void material::set_color(int id, const color& c) { get_or_add(id, property_kind::color).value = c.to_vec4(); }
// Getters add nothing: an absent property reads as transparent black here, and below as zero, null
// or a scale of 1. The kind is not checked, so a float 0.2 read as a colour gives (0.2, 0, 0, 0).
color material::get_color(int id) const {
  auto* p = find(id);
  if (!p) return color(0, 0, 0, 0);
  return color(p->value.x, p->value.y, p->value.z, p->value.w);
}
void material::set_float(int id, float v) { get_or_add(id, property_kind::floating).value = vec4(v, 0, 0, 0); }
float material::get_float(int id) const {
  auto* p = find(id);
  return p ? p->value.x : 0.0f;
}
void material::set_vector(int id, const vec4& v) { get_or_add(id, property_kind::vector).value = v; }
vec4 material::get_vector(int id) const {
  auto* p = find(id);
  return p ? p->value : vec4(0.0f);
}

// Texture properties keep their offset and scale when the texture changes.
void material::set_texture(int id, texture* t) { get_or_add(id, property_kind::texture).tex = t; }
texture* material::get_texture(int id) const {
  auto* p = find(id);
  return p ? p->tex : nullptr;
}
void material::set_texture_offset(int id, const vec2& offset) { get_or_add(id, property_kind::texture).offset = offset; }
vec2 material::get_texture_offset(int id) const {
  auto* p = find(id);
  return p ? p->offset : vec2(0.0f);
}
void material::set_texture_scale(int id, const vec2& scale) { get_or_add(id, property_kind::texture).scale = scale; }
vec2 material::get_texture_scale(int id) const {
  auto* p = find(id);
  return p ? p->scale : vec2(1.0f);
}

color material::get_color() const { return get_color(color_id); }
void material::set_color(const color& c) { set_color(color_id, c); }
texture* material::main_texture() const { return get_texture(main_tex_id); }
// Only "_MainTex" counts: a material with some other texture but no main one still gets the
// untextured variant, if its shader has one.
engine::shader* material::drawn_shader() const {
  if (!m_shader) return nullptr;
  engine::shader* u = m_shader->untextured();
  return u && !main_texture() ? u : m_shader;
}
void material::set_main_texture(texture* t) { set_texture(main_tex_id, t); }
vec2 material::main_texture_offset() const { return get_texture_offset(main_tex_id); }
void material::set_main_texture_offset(const vec2& o) { set_texture_offset(main_tex_id, o); }

// Uniforms go to the current program, so s must be in use before the call. Properties the program
// lacks (location below 0) are skipped and take no texture unit.
void material::apply(engine::shader& s) const {
  int unit = 0;
  for (const auto& p : m_properties) {
    const int loc = s.location(p.id);
    if (p.kind == property_kind::texture) {
      if (loc < 0) continue;
      // The unit must be selected before gl_id, which binds to whichever unit is active.
      glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
      texture* t = p.tex ? p.tex : texture::white();
      t->gl_id();  // binds it, uploading first when needed
      glUniform1i(loc, unit);
      const int st = s.location(p.st_id);
      if (st >= 0) glUniform4f(st, p.scale.x, p.scale.y, p.offset.x, p.offset.y);
      ++unit;
      continue;
    }
    if (loc < 0) continue;
    if (p.kind == property_kind::floating)
      glUniform1f(loc, p.value.x);
    else
      glUniform4fv(loc, 1, glm::value_ptr(p.value));
  }
  // Later code that binds a texture without choosing a unit then works on unit 0, not on the last
  // one used here.
  glActiveTexture(GL_TEXTURE0);
}

std::unique_ptr<material> material::from_json(const json& j, const std::string& where) {
  if (!j.is_object()) bad(where, "", "expected an object");
  engine::shader* s = nullptr;
  if (j.contains("shader")) {
    if (!j["shader"].is_string()) bad(where, "shader", "expected a shader name");
    s = shader::find(j["shader"].get<std::string>());
    if (!s) bad(where, "shader", "unknown shader \"" + j["shader"].get<std::string>() + "\"");
  }
  // Built before the members are read, because the constructor loads the shader's state and
  // defaults and would otherwise have nothing to be overridden.
  auto m = std::make_unique<material>(s);
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    const json& v = it.value();
    if (key == "shader" || key.empty()) continue;
    if (key == "name") {
      if (v.is_string()) m->set_name(v.get<std::string>());
      continue;
    }
    if (key == "blend") {
      std::string b = v.is_string() ? v.get<std::string>() : "";
      if (b == "opaque") m->m_state.blend = blend_mode::opaque;
      else if (b == "alpha") m->m_state.blend = blend_mode::alpha;
      else if (b == "additive") m->m_state.blend = blend_mode::additive;
      else bad(where, key, "expected \"opaque\", \"alpha\" or \"additive\"");
      // Blended materials stop writing depth and move to the transparent queue unless the JSON
      // says otherwise: {"blend": "alpha", "queue": 2500} keeps 2500 but turns depth_write off.
      // Asking j for the key makes this independent of the order of members.
      if (m->m_state.blend != blend_mode::opaque && !j.contains("depth_write")) m->m_state.depth_write = false;
      if (m->m_state.blend != blend_mode::opaque && !j.contains("queue")) m->m_state.queue = render_state::queue_transparent;
      continue;
    }
    if (key == "cull") {
      std::string c = v.is_string() ? v.get<std::string>() : "";
      if (c == "back") m->m_state.cull = cull_mode::back;
      else if (c == "front") m->m_state.cull = cull_mode::front;
      else if (c == "off") m->m_state.cull = cull_mode::off;
      else bad(where, key, "expected \"back\", \"front\" or \"off\"");
      continue;
    }
    if (key == "depth_write" || key == "depth_test") {
      if (!v.is_boolean()) bad(where, key, "expected true or false");
      (key == "depth_write" ? m->m_state.depth_write : m->m_state.depth_test) = v.get<bool>();
      continue;
    }
    if (key == "queue") {
      if (!v.is_number_integer()) bad(where, key, "expected an integer");
      m->m_state.queue = v.get<int>();
      continue;
    }
    if (key[0] != '_') bad(where, key, "unknown member (properties start with \"_\")");
    if (key.size() > 1 && key[1] == '_') continue;  // "__" comments
    const int id = shader::property_to_id(key);
    // The JSON type picks the property kind. An array is read as a colour, so a plain vector needs
    // the {"vector": [...]} form; null makes a texture property without a texture, which apply
    // draws as white.
    if (v.is_number()) {
      m->set_float(id, v.get<float>());
    } else if (v.is_array() || (v.is_string() && !v.get<std::string>().empty() && v.get<std::string>()[0] == '#')) {
      m->set_color(id, parse_color(v, where, key));
    } else if (v.is_null()) {
      m->set_texture(id, nullptr);
    } else if (v.is_string()) {
      m->set_texture(id, texture::load(v.get<std::string>()));
    } else if (v.is_object()) {
      if (v.contains("vector")) {
        const json& x = v["vector"];
        if (!x.is_array() || x.size() != 4) bad(where, key, "a vector needs four numbers");
        m->set_vector(id, vec4(x[0].get<float>(), x[1].get<float>(), x[2].get<float>(), x[3].get<float>()));
        continue;
      }
      texture* t = nullptr;
      if (v.contains("path")) {
        if (!v["path"].is_string()) bad(where, key, "\"path\" must be a resource path");
        t = texture::load(v["path"].get<std::string>());
      } else if (v.contains("generator")) {
        // The whole object is passed on, since the generator's settings sit beside "generator".
        t = procedural_texture::get(v, where + ": material member \"" + key + "\"");
      } else {
        bad(where, key, "a texture needs a \"path\" or a \"generator\"");
      }
      m->set_texture(id, t);
      if (v.contains("tiling")) m->set_texture_scale(id, parse_vec2(v["tiling"], where, key + ".tiling"));
      if (v.contains("offset")) m->set_texture_offset(id, parse_vec2(v["offset"], where, key + ".offset"));
    } else {
      bad(where, key, "expected a number, a colour or a texture");
    }
  }
  return m;
}

material* material::load(const std::string& path) {
  auto& c = file_cache();
  if (auto it = c.find(path); it != c.end()) return it->second.get();
  auto file = resources::find(path, ".json");
  if (!file) throw data_error("material \"" + path + "\" not found (" + path + ".json)");
  auto j = resources::load_json(path);
  if (!j) throw data_error(file->string() + ": cannot be read");
  auto m = from_json(*j, file->string());
  if (m->name().empty()) m->set_name(path);
  auto* raw = m.get();
  // Stored only once parsing has succeeded, so a path that failed is tried again on the next call.
  c[path] = std::move(m);
  return raw;
}

material* material::shared_from_json(const json& j, const std::string& where) {
  auto& c = inline_cache();
  // dump writes object members in sorted key order, so their order in the source does not matter,
  // but 1 and 1.0 give different text and thus two materials.
  std::string key = j.dump();
  if (auto it = c.find(key); it != c.end()) return it->second.get();
  auto m = from_json(j, where);
  auto* raw = m.get();
  c[key] = std::move(m);
  return raw;
}

// One instance for all callers, so a change to it shows wherever it is used. It sits outside both
// caches and survives clear_cache.
material* material::default_material() {
  static material* m = [] {
    auto* d = new material(shader::find("vertex_lit"));  // lives for the run
    d->set_name("default");
    return d;
  }();
  return m;
}

// Destroys the cached materials, so pointers from load and shared_from_json must not be used
// afterwards.
void material::clear_cache() {
  file_cache().clear();
  inline_cache().clear();
}

}  // namespace engine
