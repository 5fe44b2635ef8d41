// Faults in the game's render data are data errors that name the file and the path asked for.
#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/io/resources.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/shader.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/data_error.hpp"
#include "platform/scene/world.hpp"

namespace {
using json = nlohmann::json;

// Runs fn and returns the message of the data_error it throws, or an empty string if it throws
// nothing. Callers search the result for a non-empty text, so a missing error fails their check.
// Other exception types are not caught and fail the test by themselves.
std::string error_of(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const engine::data_error& e) {
    return e.what();
  }
  return "";
}

// The fault has to come out of load itself, since nothing here draws or reads pixels afterwards.
TEST(render_data, missing_files_name_their_path) {
  EXPECT_NE(error_of([] { engine::texture::load("sprites/no_such_texture"); }).find("sprites/no_such_texture"), std::string::npos);
  EXPECT_NE(error_of([] { engine::material::load("materials/no_such_material"); }).find("materials/no_such_material"),
            std::string::npos);
}

TEST(render_data, bad_scene_members_are_data_errors) {
  struct row {
    const char* name;
    json component;  // on an object "thing"
    // Text the message must contain: the offending value where there is one to quote, otherwise
    // the key of the faulty member, as with segments or m_type.
    const char* expected;
  };
  // Each row carries a single fault, so the text found in the message can only be about that one.
  // To cover a new kind of bad data, add a row; the loop builds the scene around it.
  const row rows[] = {
      {"missing material", {{"type", "mesh_renderer"}, {"m_material", "materials/no_such_material"}}, "materials/no_such_material"},
      {"missing texture in an inline material",
       {{"type", "mesh_renderer"}, {"m_material", {{"shader", "unlit"}, {"_MainTex", "sprites/no_such_sprite"}}}},
       "sprites/no_such_sprite"},
      {"unknown shader", {{"type", "mesh_renderer"}, {"m_material", {{"shader", "glossy_chrome"}}}}, "glossy_chrome"},
      {"unknown texture generator",
       {{"type", "mesh_renderer"}, {"m_material", {{"_MainTex", {{"generator", "marble"}}}}}}, "marble"},
      {"missing mesh file", {{"type", "mesh_renderer"}, {"m_mesh", "meshes/no_such_mesh"}}, "meshes/no_such_mesh"},
      {"bad generator parameter", {{"type", "mesh_renderer"}, {"m_mesh", {{"generator", "sphere"}, {"segments", 1}}}}, "segments"},
      {"unknown light type", {{"type", "light"}, {"m_type", "laser"}}, "m_type"},
      {"render target without a name", {{"type", "camera"}, {"m_target_texture", {{"height", 480}}}}, "m_target_texture"},
      {"unknown render target", {{"type", "screen_blit"}, {"m_texture", {{"render_texture", "4d_low"}}}}, "4d_low"},
  };
  for (const row& r : rows) {
    // A new world for each row, so whatever a failed load left behind cannot affect the next one.
    engine::headless_world w;
    // In nlohmann's brace syntax a list made up of pairs led by a string becomes an object, and
    // other lists become arrays. The extra braces therefore make objects and components arrays of
    // one element each.
    json doc = {{"objects", {{{"name", "thing"}, {"components", {r.component}}}}}};
    // The document is built in memory; the second argument is the name the error has to report as
    // its file.
    const std::string e = error_of([&] { w.load_scene_json(doc, "scenes/bad.json"); });
    EXPECT_NE(e.find(r.expected), std::string::npos) << r.name << ": " << e;
    EXPECT_NE(e.find("bad.json"), std::string::npos) << r.name << ": " << e;
  }
}

// Here the fault is in the object's template member instead of one of its components, and only the
// template's path is looked for in the message.
TEST(render_data, missing_particle_effect_template_names_its_path) {
  engine::headless_world w;
  json doc = {{"objects", {{{"name", "fx"}, {"template", "particles/no_such_effect"}}}}};
  const std::string e = error_of([&] { w.load_scene_json(doc, "scenes/bad.json"); });
  EXPECT_NE(e.find("particles/no_such_effect"), std::string::npos) << e;
}

// Two renderers with equal descriptions start on one shared material. Asking a for its own through
// material() must give a copy, so that recolouring it and moving its texture leaves b as loaded.
TEST(render_data, renderer_material_copy_is_private) {
  engine::headless_world w;
  json doc = {{"objects",
               {{{"name", "a"}, {"components", {{{"type", "mesh_renderer"}, {"m_mesh", {{"generator", "box"}}},
                                                 {"m_material", {{"shader", "vertex_lit"}, {"_Color", {1, 0, 0, 1}}}}}}}},
                {{"name", "b"}, {"components", {{{"type", "mesh_renderer"}, {"m_mesh", {{"generator", "box"}}},
                                                 {"m_material", {{"shader", "vertex_lit"}, {"_Color", {1, 0, 0, 1}}}}}}}}}}};
  w.load_scene_json(doc);
  auto* a = engine::find_object("/a")->get_component<engine::mesh_renderer>();
  auto* b = engine::find_object("/b")->get_component<engine::mesh_renderer>();
  // Compared before the first material() call, because that call is what gives a its own copy.
  ASSERT_EQ(a->shared_material(), b->shared_material());  // equal descriptions share one
  ASSERT_EQ(a->shared_mesh(), b->shared_mesh());
  engine::material* own = a->material();
  own->set_color(engine::color(0, 1, 0, 1));
  own->set_texture_offset("_MainTex", engine::vec2(0, 0.25f));
  // A second call returns the same copy, so the changes made through own are not lost.
  EXPECT_EQ(a->material(), own);
  EXPECT_EQ(b->shared_material()->get_color(), engine::color(1, 0, 0, 1));
  EXPECT_EQ(own->get_color("_Color"), engine::color(0, 1, 0, 1));
  // Set by name above and read by id here: both must reach the same property.
  EXPECT_EQ(own->get_texture_offset(engine::shader::property_to_id("_MainTex")), engine::vec2(0, 0.25f));
  EXPECT_EQ(b->shared_material()->main_texture_offset(), engine::vec2(0, 0));
}

// The game's shaders are files the engine reads by name; a fault in one names the file.
TEST(render_data, a_shader_file_is_read_by_name_and_its_faults_name_the_file) {
  engine::headless_world w;
  const std::filesystem::path root = std::filesystem::path(w.data_dir()) / "shader_assets";
  // An ofstream does not create directories, so this has to come before the first put.
  std::filesystem::create_directories(root / "shaders");
  // The stream is a temporary, so the file is flushed and closed by the end of the statement and
  // is complete when the shader lookup reads it.
  const auto put = [&](const std::string& path, const std::string& text) { std::ofstream(root / path) << text; };
  put("shaders/plain.vert", "void main() { gl_Position = u_view_proj * u_model * vec4(a_position, 1.0); }\n");
  put("shaders/plain.frag", "void main() { o_color = vec4(1.0); }\n");
  // One property of each form: a number, a list of three, a texture name and an explicit vector.
  // The checks on defaults below follow these four.
  put("shaders/test_plain.json",
      R"({"vertex": "shaders/plain.vert", "fragment": "shaders/plain.frag",
          "properties": {"_Gloss": 0.5, "_Tint": [0, 1, 0], "_Mask": "black_texture", "_Grid": {"vector": [1, 2, 3, 4]}}})");
  struct row {
    const char* name;
    const char* text;
    const char* expected;
  };
  // Each name is also the file's name, and each description has one fault. For the truncated JSON
  // only the file name is expected, which leaves the parser's wording open.
  const row rows[] = {
      {"test_no_body", R"({"vertex": "shaders/plain.vert", "fragment": "shaders/missing.frag"})", "no file \"shaders/missing.frag\""},
      {"test_one_body", R"({"vertex": "shaders/plain.vert"})", "no \"fragment\" member"},
      {"test_unknown", R"({"vertex": "shaders/plain.vert", "fragment": "shaders/plain.frag", "blend": "alpha"})",
       "unknown member \"blend\""},
      {"test_bad_define", R"({"vertex": "shaders/plain.vert", "fragment": "shaders/plain.frag", "defines": {"WET": "yes"}})",
       "define \"WET\""},
      {"test_bad_property", R"({"vertex": "shaders/plain.vert", "fragment": "shaders/plain.frag", "properties": {"_Gloss": [1]}})",
       "property \"_Gloss\""},
      {"test_not_json", "{\"vertex\": ", "test_not_json.json"},
  };
  for (const auto& r : rows) put(std::string("shaders/") + r.name + ".json", r.text);
  // The roots are shared by the whole process, so they are saved here and put back at the end;
  // otherwise later tests would search this directory too.
  const auto old_roots = engine::resources::roots();
  engine::resources::add_root_front(root);

  const engine::shader* plain = engine::shader::find("test_plain");
  ASSERT_NE(plain, nullptr);
  // The same pointer for the same name shows that the second lookup reuses the first result.
  EXPECT_EQ(plain, engine::shader::find("test_plain")) << "read once";
  EXPECT_FALSE(plain->lit());
  std::map<std::string, engine::shader_property> defaults;
  // Keyed by name so that the checks do not depend on the order in which the shader lists its
  // defaults.
  for (const auto& p : plain->defaults()) defaults[engine::shader::property_name(p.id)] = p;
  // Checked first because operator[] on the map would quietly insert an empty entry for a missing
  // property.
  ASSERT_EQ(defaults.size(), 4u);
  EXPECT_EQ(defaults["_Gloss"].kind, engine::property_kind::floating);
  EXPECT_FLOAT_EQ(defaults["_Gloss"].value.x, 0.5f);
  EXPECT_EQ(defaults["_Tint"].kind, engine::property_kind::color);
  // The file gives only three components; the alpha is filled in as 1.
  EXPECT_EQ(defaults["_Tint"].value, engine::vec4(0, 1, 0, 1));
  EXPECT_EQ(defaults["_Mask"].kind, engine::property_kind::texture);
  EXPECT_TRUE(defaults["_Mask"].black_texture);
  EXPECT_EQ(defaults["_Grid"].value, engine::vec4(1, 2, 3, 4));
  // A name without a file is no data error but a null result; only a file that exists and is
  // faulty throws, as the loop below checks.
  EXPECT_EQ(engine::shader::find("test_no_such_shader"), nullptr);

  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const std::string what = error_of([&] { engine::shader::find(r.name); });
    // Two checks per row: the message names the shader's own file, and it says what is wrong in
    // it.
    EXPECT_NE(what.find(std::string(r.name) + ".json"), std::string::npos) << what;
    EXPECT_NE(what.find(r.expected), std::string::npos) << what;
  }
  engine::resources::set_roots(old_roots);
}

}  // namespace
