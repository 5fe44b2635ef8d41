/*
 * Finds shaders by name, builds their GL programs and looks up their uniforms. shader::find()
 * tries the built-in sources, then a JSON file, and caches the result for the run, so the pointers
 * it returns stay valid. None of that touches GL: use() compiles and links on the first call in
 * each context, and location() gives answers only after that has succeeded. All shaders share one
 * table that turns property names into ids.
 */
#include "platform/render/shader.hpp"

#include <map>
#include <memory>
#include <unordered_map>

#include "platform/core/log.hpp"
#include "platform/io/file_read.hpp"
#include "platform/io/resources.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/gpu.hpp"
#include "platform/render/shader_sources.hpp"
#include "platform/scene/data_error.hpp"

namespace engine {
namespace {

// The two members mirror each other: names[id] is the text whose entry in ids holds that id.
// Nothing is ever removed, so an id stays good for the run and ids run from 0 without gaps.
struct property_names {
  std::unordered_map<std::string, int> ids;
  std::vector<std::string> names;
};
property_names& names() {
  static property_names p;
  return p;
}

// The order must match the enum builtin, because build() uses the enum value as the index here.
const char* builtin_names[shader::builtin_count] = {
    "u_model", "u_view_proj", "u_normal_matrix", "u_camera_pos", "u_fog", "u_fog_color", "u_ambient",
    "u_light_count", "u_light_pos", "u_light_color", "u_light_spot", "u_additive"};

// Returns 0 after logging the compiler's message, so that build() can test the result like any GL
// id.
GLuint compile(GLenum type, const char* src, const std::string& name) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char buf[2048];
    glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
    log::error("shader \"" + name + "\" does not compile: " + buf);
    glDeleteShader(s);
    return 0;
  }
  return s;
}

void add_default(std::vector<shader_property>& out, const char* name, property_kind kind, vec4 v = vec4(0)) {
  out.push_back({shader::property_to_id(name), kind, v});
}

// The name alone picks the set, so a new built-in shader with other properties needs its own
// branch here. A float sits in x of the vec4.
std::vector<shader_property> defaults_for(const std::string& name) {
  std::vector<shader_property> d;
  const vec4 white(1.0f);
  if (name == "dither") {
    add_default(d, "_MainTex", property_kind::texture);
    add_default(d, "_ColorDepth", property_kind::floating, vec4(32, 0, 0, 0));
    add_default(d, "_DitherStrength", property_kind::floating, vec4(1, 0, 0, 0));
    add_default(d, "_DitherScale", property_kind::floating, vec4(1, 0, 0, 0));
    return d;
  }
  if (name.starts_with("compose_")) {
    for (const char* layer : {"_MainTex", "_Layer1", "_Layer2", "_Layer3"}) add_default(d, layer, property_kind::texture);
    add_default(d, "_DitherGrid", property_kind::vector, vec4(1, 1, 1, 1));
    // Full strength at 32 levels: matrix values 0 to 15 become thresholds 1/32 to 31/32, and
    // colours are scaled by 31 and back.
    add_default(d, "_DitherLevels", property_kind::vector, vec4(1.0f / 16, 1.0f / 32, 31, 1.0f / 31));
    add_default(d, "_Veil", property_kind::vector, vec4(0.0f));
    return d;
  }
  add_default(d, "_Color", property_kind::color, white);
  add_default(d, "_MainTex", property_kind::texture);
  if (name == "vertex_lit" || name == "vertex_lit_untextured") add_default(d, "_Emission", property_kind::floating);
  return d;
}

[[noreturn]] void bad_file(const std::string& file, const std::string& msg) { throw data_error(file + ": shader: " + msg); }

// The JSON type picks the kind. [0.5, 0.2, 0.1] is a colour that gets alpha 1, and four plain
// numbers are also a colour, which is why a vector needs its own object form.
shader_property file_property(const std::string& file, const std::string& key, const nlohmann::json& v) {
  const int id = shader::property_to_id(key);
  const auto number = [&](const nlohmann::json& x) {
    if (!x.is_number()) bad_file(file, "property \"" + key + "\": expected numbers");
    return x.get<float>();
  };
  if (v.is_number()) return {id, property_kind::floating, vec4(number(v), 0, 0, 0)};
  if (v.is_array() && (v.size() == 3 || v.size() == 4))
    return {id, property_kind::color, vec4(number(v[0]), number(v[1]), number(v[2]), v.size() == 4 ? number(v[3]) : 1.0f)};
  if (v.is_object() && v.size() == 1 && v.contains("vector") && v["vector"].is_array() && v["vector"].size() == 4) {
    const auto& x = v["vector"];
    return {id, property_kind::vector, vec4(number(x[0]), number(x[1]), number(x[2]), number(x[3]))};
  }
  if (v == "texture" || v == "black_texture") return {id, property_kind::texture, vec4(0), v == "black_texture"};
  bad_file(file, "property \"" + key +
                     "\": expected a float, a colour [r, g, b(, a)], {\"vector\": [x, y, z, w]}, \"texture\" or "
                     "\"black_texture\"");
}

}  // namespace

// A missing JSON file gives nullptr, but one that exists and is wrong throws, so a typo inside it
// is not mistaken for an unknown shader name.
std::unique_ptr<shader> shader::from_file(const std::string& name) {
  const std::string path = "shaders/" + name;
  const auto found = resources::find(path, ".json");
  if (!found) return nullptr;
  const std::string file = found->string();
  const auto doc = resources::load_json(path);
  if (!doc || !doc->is_object()) bad_file(file, "expected an object");
  std::string glsl[2], defines;
  bool lit = false;
  std::vector<shader_property> defaults;
  for (auto it = doc->begin(); it != doc->end(); ++it) {
    const std::string& key = it.key();
    const auto& v = it.value();
    if (key.starts_with("__")) continue;
    if (key == "vertex" || key == "fragment") {
      if (!v.is_string()) bad_file(file, "\"" + key + "\": expected the path of a GLSL file");
      const std::string body = v.get<std::string>();
      const auto at = resources::find(body, "");
      if (!at) bad_file(file, "\"" + key + "\": no file \"" + body + "\"");
      io::file_text text = io::read_file(*at, io::limits::c_text_asset);
      if (!text) throw data_error(text.error);
      // The comparison serves as the index: false is 0 for the vertex body, true is 1 for the
      // fragment body.
      glsl[key == "fragment"] = std::move(text.text);
    } else if (key == "lit") {
      if (!v.is_boolean()) bad_file(file, "\"lit\": expected true or false");
      lit = v.get<bool>();
    } else if (key == "defines") {
      if (!v.is_object()) bad_file(file, "\"defines\": expected an object of names and integers");
      for (auto d = v.begin(); d != v.end(); ++d) {
        if (!d.value().is_number_integer()) bad_file(file, "define \"" + d.key() + "\": expected an integer");
        // {"WET": 1} becomes the line "#define WET 1". The lines are collected and joined in after
        // the loop, so the order of members in the file does not matter.
        defines += "#define " + d.key() + " " + std::to_string(d.value().get<long long>()) + "\n";
      }
    } else if (key == "properties") {
      if (!v.is_object()) bad_file(file, "\"properties\": expected an object");
      for (auto p = v.begin(); p != v.end(); ++p) defaults.push_back(file_property(file, p.key(), p.value()));
    } else {
      bad_file(file, "unknown member \"" + key + "\"");
    }
  }
  for (const char* stage : {"vertex", "fragment"})
    if (!doc->contains(stage)) bad_file(file, std::string("no \"") + stage + "\" member");
  // The header has to come first because GLSL wants #version before anything else. The defines
  // precede the lighting code and the body so that both can see them, and light_vertex() must be
  // declared before the body calls it.
  std::string vertex = std::string(scene_vertex_header()) + defines + (lit ? lighting_chunk() : "") + glsl[0];
  std::string fragment = std::string(fragment_header()) + defines + glsl[1];
  return std::unique_ptr<shader>(new shader(name, std::move(vertex), std::move(fragment), lit, std::move(defaults)));
}

int shader::property_to_id(const std::string& name) {
  auto& p = names();
  if (auto it = p.ids.find(name); it != p.ids.end()) return it->second;
  int id = static_cast<int>(p.names.size());
  p.names.push_back(name);
  p.ids.emplace(name, id);
  return id;
}

// An id out of range gives an empty string. The reference points into a vector, so use it before
// property_to_id() adds another name.
const std::string& shader::property_name(int id) {
  static const std::string none;
  auto& p = names();
  return id >= 0 && id < static_cast<int>(p.names.size()) ? p.names[static_cast<std::size_t>(id)] : none;
}

shader::shader(const shader_source& src)
    : m_name(src.name), m_vertex(src.vertex), m_fragment(src.fragment), m_state(src.state), m_lit(src.lit),
      m_defaults(defaults_for(src.name)) {}

shader::shader(std::string name, std::string vertex, std::string fragment, bool lit, std::vector<shader_property> defaults)
    : m_name(std::move(name)), m_vertex(std::move(vertex)), m_fragment(std::move(fragment)), m_lit(lit),
      m_defaults(std::move(defaults)) {}

shader* shader::find(const std::string& name) {
  static std::map<std::string, std::unique_ptr<shader>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second.get();
  // Built-in names win, so a file of the same name is never read.
  const shader_source* src = find_shader_source(name);
  if (!src) {
    // The game's own shaders are files; the engine knows none of them.
    auto file = from_file(name);
    // A miss is not cached; the next call looks for the file again.
    if (!file) return nullptr;
    return (cache[name] = std::move(file)).get();
  }
  auto* s = new shader(*src);
  // The entry is cached before find() calls itself for the untextured variant, so each shader is
  // made once however the names refer to each other.
  cache[name].reset(s);
  if (src->untextured) s->m_untextured = find(src->untextured);
  return s;
}

shader* shader::untextured() const { return m_untextured; }

bool shader::build() {
  m_program = 0;
  // Uniform locations belong to one linked program and mean nothing in the next.
  m_locations.clear();
  // Both stages are compiled before either result is checked, so one run logs the errors of both.
  GLuint vs = compile(GL_VERTEX_SHADER, m_vertex.c_str(), m_name);
  GLuint fs = compile(GL_FRAGMENT_SHADER, m_fragment.c_str(), m_name);
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // GL only marks an attached shader for deletion, so the program keeps working and the stages go
  // when it goes.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char buf[2048];
    glGetProgramInfoLog(p, sizeof buf, nullptr, buf);
    log::error("shader \"" + m_name + "\" does not link: " + buf);
    glDeleteProgram(p);
    return false;
  }
  m_program = p;
  for (int b = 0; b < builtin_count; ++b) {
    // Arrays are looked up by their first element.
    std::string n = builtin_names[b];
    if (b == u_light_pos || b == u_light_color || b == u_light_spot) n += "[0]";
    // A uniform the program does not use gets -1, which GL ignores when a value is set on it.
    m_builtin[b] = glGetUniformLocation(p, n.c_str());
  }
  return true;
}

bool shader::use() {
  const std::uint32_t gen = gpu::generation();
  if (m_generation != gen) {
    // A new context: whatever was built before is gone with the old one.
    m_generation = gen;
    m_failed = false;
    m_program = 0;
  }
  // A failure is remembered until the context changes, so a broken shader logs its error once and
  // not on every draw.
  if (!m_program && !m_failed) m_failed = !build();
  if (!m_program) return false;
  glUseProgram(m_program);
  return true;
}

int shader::location(int property_id) {
  if (!m_program || property_id < 0) return -1;
  // The table grows on demand: id 7 on an empty table makes 8 entries, all -2. After the lookup an
  // entry holds a location, or -1 if the program lacks the uniform, and GL is not asked again.
  if (property_id >= static_cast<int>(m_locations.size())) m_locations.resize(static_cast<std::size_t>(property_id) + 1, -2);
  int& loc = m_locations[static_cast<std::size_t>(property_id)];
  if (loc == -2) loc = glGetUniformLocation(m_program, property_name(property_id).c_str());
  return loc;
}

}  // namespace engine
