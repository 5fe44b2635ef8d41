/*
 * Turns JSON descriptions into live scene objects. Each public entry point opens a world batch,
 * builds the tree with build, runs the queued references and then closes the batch, so objects are
 * awoken with their references filled in. build expands an object's template, checks its keys,
 * creates it with its pose and components, and recurses into its children. All objects of one call
 * share one queue of deferred lookups. Any fault is thrown as a data_error that names its place,
 * and the batch is closed on that path as well.
 */
#include "platform/scene/scene_loader.hpp"

#include <functional>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/readable.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/world.hpp"

namespace engine {
namespace {
using json = nlohmann::json;

// A function-local static, so a generator can be registered during static initialisation.
std::map<std::string, scene_generator>& generators() {
  static std::map<std::string, scene_generator> g;
  return g;
}

json merge_objects(const json& base, const json& over, const std::string& file, int depth);

// A string member for matching and messages; anything else reads as the fallback.
std::string text_of(const json& j, const char* key, const std::string& fallback) {
  if (!j.is_object()) return fallback;
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}
// Two objects that both lack the key do not match.
bool same_member(const json& a, const json& b, const char* key) {
  return a.is_object() && b.is_object() && a.contains(key) && b.contains(key) && a[key] == b[key];
}

// Pairs components by type, using each base component at most once. With base [light, mesh,
// light], two light overrides go to positions 0 and 2, and a third is appended.
json merge_components(const json& base, const json& over) {
  json out = base.is_array() ? base : json::array();
  std::vector<bool> used(out.size(), false);
  for (auto& c : over) {
    bool merged = false;
    if (c.is_object() && c.contains("type")) {
      for (std::size_t i = 0; i < out.size(); ++i) {
        if (used[i] || !same_member(out[i], c, "type")) continue;
        // Fields the override leaves out keep the base's value. A field it gives is replaced
        // whole, arrays included.
        for (auto it = c.begin(); it != c.end(); ++it) out[i][it.key()] = it.value();
        used[i] = true;
        merged = true;
        break;
      }
    }
    if (!merged) {
      out.push_back(c);
      // Marked as used so that a later override of the same type is appended as well and does not
      // merge into this one.
      used.push_back(true);
    }
  }
  return out;
}

json merge_children(const json& base, const json& over, const std::string& file, int depth) {
  json out = base.is_array() ? base : json::array();
  for (auto& c : over) {
    bool merged = false;
    // An entry that names its own template is a new child, even if a base child has the same name.
    if (c.is_object() && c.contains("name") && !c.contains("template")) {
      for (auto& existing : out) {
        if (same_member(existing, c, "name")) {
          // The existing child may still hold an unexpanded "template" key. The merge keeps it, so
          // build expands it later with these overrides laid over the result.
          existing = merge_objects(existing, c, file, depth);
          merged = true;
          break;
        }
      }
    }
    if (!merged) out.push_back(c);
  }
  return out;
}

// Values in over win, and plain keys such as "position" are replaced whole. The "template" key of
// over is skipped because base is already that template's content; copying it would make build
// expand it again.
json merge_objects(const json& base, const json& over, const std::string& file, int depth) {
  json out = base;
  for (auto it = over.begin(); it != over.end(); ++it) {
    if (it.key() == "components")
      out["components"] = merge_components(base.value("components", json::array()), it.value());
    else if (it.key() == "children")
      out["children"] = merge_children(base.value("children", json::array()), it.value(), file, depth);
    else if (it.key() != "template")
      out[it.key()] = it.value();
  }
  return out;
}

// Gives code that has no load_context at hand the same message format.
[[noreturn]] void fail(const std::string& file, const std::string& object, const std::string& member,
                       const std::string& message) {
  load_context c;
  c.file = file;
  c.object_path = object;
  c.member = member;
  c.fail(message);
}

// Sets only the parts the object gives, as local values. The context is copied so that errors can
// name the member being read.
void apply_pose(scene_object& o, const json& j, const load_context& c) {
  load_context mc = c;
  if (j.contains("position")) {
    mc.member = "position";
    vec3 p;
    field_io<vec3>::read(j["position"], p, mc);
    o.transform().set_local_position(p);
  }
  if (j.contains("rotation")) {
    mc.member = "rotation";
    quat r;
    field_io<quat>::read(j["rotation"], r, mc);
    o.transform().set_local_rotation(r);
  }
  if (j.contains("scale")) {
    mc.member = "scale";
    vec3 s;
    // A single number scales evenly: 2 means (2, 2, 2).
    if (j["scale"].is_number())
      s = vec3(j["scale"].get<float>());
    else
      field_io<vec3>::read(j["scale"], s, mc);
    o.transform().set_local_scale(s);
  }
}

// Objects below objects, templates' children included: a template that holds itself (or one
// that holds it) would otherwise build until the stack runs out.
constexpr int c_max_object_depth = 64;
// Every object's path repeats its parents' names.
constexpr std::size_t c_max_name_bytes = 1000;

// Builds one object and everything below it. The path grows by "/" and the name at each level and
// is what error messages show. References are only queued here; the caller must run the queue
// after the whole tree exists.
scene_object& build(const json& in, scene* s, transform* parent, const std::string& file,
                    const std::string& parent_path, std::vector<std::function<void()>>& deferred, int depth = 0) {
  // The top object has depth 0, so 65 levels are allowed and the next one fails.
  if (depth > c_max_object_depth)
    fail(file, parent_path, "children",
         "objects nest more than " + std::to_string(c_max_object_depth) + " deep (a template that holds itself?)");
  // Expansion comes before the checks, so a name or any other key may come from the template.
  json j = expand_template_instance(in, file);
  if (!j.is_object()) fail(file, parent_path + "/?", "", "an object must be a JSON object");
  if (!j.contains("name") || !j["name"].is_string()) fail(file, parent_path + "/?", "name", "missing name");
  std::string name = j["name"].get<std::string>();
  if (name.size() > c_max_name_bytes)
    fail(file, parent_path + "/?", "name", "a name of " + std::to_string(name.size()) + " bytes; at most " +
                                               std::to_string(c_max_name_bytes) + " are read");
  std::string path = parent_path + "/" + name;
  static const char* object_members[] = {"name", "active", "layer", "tag", "position", "rotation",
                                         "scale", "components", "children", "template"};
  // Checked before the object is created, so a misspelt key stops the load instead of being
  // ignored.
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    if (!k.empty() && k[0] == '_') continue;
    bool ok = false;
    for (auto* kk : object_members) ok = ok || k == kk;
    if (!ok) fail(file, path, k, "unknown member of an object");
  }
  auto& w = world::instance();
  scene_object& o = w.create_object(name, s);
  // The parent is set before the pose, because the pose is local to it.
  if (parent) o.transform().set_parent(parent, false);
  load_context ctx;
  ctx.file = file;
  ctx.object_path = path;
  ctx.object = &o;
  // Copies of this context made for single members still point at the same queue.
  ctx.deferred = &deferred;
  apply_pose(o, j, ctx);
  if (j.contains("layer")) {
    if (!j["layer"].is_number_integer()) fail(file, path, "layer", "expected an integer 0..31");
    int layer = j["layer"].get<int>();
    if (layer < 0 || layer > 31) fail(file, path, "layer", "expected an integer 0..31");
    o.set_layer(layer);
  }
  if (j.contains("tag")) {
    if (!j["tag"].is_string()) fail(file, path, "tag", "expected a string");
    o.set_tag(j["tag"].get<std::string>());
  }
  if (j.contains("active")) {
    if (!j["active"].is_boolean()) fail(file, path, "active", "expected true or false");
    o.set_active(j["active"].get<bool>());
  }
  if (j.contains("components")) {
    if (!j["components"].is_array()) fail(file, path, "components", "expected an array");
    for (auto& cj : j["components"]) {
      if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
        fail(file, path, "components", "each component needs a \"type\"");
      std::string type = cj["type"].get<std::string>();
      // The type name in the file must match a registered one exactly.
      const auto* info = component_registry::instance().find(type);
      if (!info) fail(file, path, type, "unknown component type");
      auto comp = info->create();
      component* raw = comp.get();
      // Fields are read before the component is attached so that awake sees them.
      bool enabled = true;
      for (auto it = cj.begin(); it != cj.end(); ++it) {
        const std::string& member = it.key();
        if (member == "type" || (!member.empty() && member[0] == '_')) continue;
        if (member == "enabled") {
          if (!it.value().is_boolean()) fail(file, path, type + ".enabled", "expected true or false");
          enabled = it.value().get<bool>();
          continue;
        }
        load_context mc = ctx;
        mc.member = type + "." + member;
        bool known = false;
        // Errors raised through the context already contain the file name and pass unchanged, so
        // the place is not printed twice. Others are thrown again with the file, object and member
        // in front.
        try {
          known = info->read_member(*raw, member, it.value(), mc);
        } catch (const data_error& e) {
          // Faults found deeper down (an asset path, a mesh description) get the member's place.
          if (std::string(e.what()).find(file) != std::string::npos) throw;
          mc.fail(e.what());
        }
        if (!known) fail(file, path, type + "." + member, "unknown field");
      }
      // This looks at the merged component, so a template can supply a required member for its
      // instances.
      for (const auto& member : info->required)
        if (!cj.contains(member)) fail(file, path, type + "." + member, "missing; every " + type + " must give it");
      o.add_component(std::move(comp), type);
      // The raw pointer was taken before ownership moved into the object, which now keeps the
      // component alive.
      if (!enabled) raw->set_enabled(false);
    }
  }
  if (j.contains("children")) {
    if (!j["children"].is_array()) fail(file, path, "children", "expected an array");
    // Children are built after their parent's components are attached and queue their references
    // in the same list.
    for (auto& child : j["children"]) build(child, s, &o.transform(), file, path, deferred, depth + 1);
  }
  return o;
}

// Runs in the order queued. The first reference that cannot be resolved throws, and those after it
// are not run.
void run_deferred(std::vector<std::function<void()>>& deferred) {
  for (std::size_t i = 0; i < deferred.size(); ++i) deferred[i]();
  deferred.clear();
}
}  // namespace

// Returns the object with its template's content merged beneath it, or a plain copy if it names
// none. A template whose root is itself an instance is expanded first, so the outermost keys win.
json expand_template_instance(const json& object, const std::string& file, int depth) {
  if (!object.is_object() || !object.contains("template")) return object;
  const std::string name = text_of(object, "name", "?");
  // Depths 0 to 16 are expanded, so a chain of 17 templates loads. A template that leads back to
  // itself through its root also ends here.
  if (depth > 16) fail(file, name, "template", "templates nest too deeply");
  if (!object["template"].is_string()) fail(file, name, "template", "expected a resource path");
  std::string path = object["template"].get<std::string>();
  const object_template* t = nullptr;
  try {
    t = resources::load_template(path);
  } catch (const data_error& e) {
    fail(file, name, "template", e.what());
  }
  if (!t) fail(file, name, "template", "template \"" + readable(path) + "\" not found");
  // Passing the template's own path makes faults inside it name that file and not the one using
  // it.
  json base = expand_template_instance(t->data, path, depth + 1);
  return merge_objects(base, object, file, depth);
}

// Without a parent the object is created with a null scene; with one it joins the parent's scene.
scene_object& instantiate_json(const json& object, const std::string& file, transform* parent) {
  auto& w = world::instance();
  std::vector<std::function<void()>> deferred;
  w.begin_batch();
  scene* s = parent ? parent->game_object().owner_scene() : nullptr;
  scene_object* made = nullptr;
  try {
    made = &build(object, s, parent, file, parent ? parent->path() : "", deferred);
    // This must come before end_batch, or objects could be awoken with references still null.
    run_deferred(deferred);
  } catch (...) {
    w.end_batch();
    throw;
  }
  w.end_batch();
  return *made;
}

scene_object& instantiate(const object_template& t, transform* parent) {
  return instantiate_json(t.data, t.path, parent);
}

scene_object& instantiate(const object_template& t, const vec3& position, const quat& rotation,
                          transform* parent) {
  json j = t.data;
  auto& w = world::instance();
  std::vector<std::function<void()>> deferred;
  w.begin_batch();
  scene* s = parent ? parent->game_object().owner_scene() : nullptr;
  scene_object* made = nullptr;
  try {
    made = &build(j, s, parent, t.path, parent ? parent->path() : "", deferred);
    // Replaces the position and rotation the template gave its root, while its scale stays. Done
    // inside the batch so that awake sees the final pose.
    made->transform().set_position(position);
    made->transform().set_rotation(rotation);
    run_deferred(deferred);
  } catch (...) {
    w.end_batch();
    throw;
  }
  w.end_batch();
  return *made;
}

void build_scene(scene& s, const json& doc_in, const std::string& file) {
  json doc = doc_in;
  if (doc.is_object() && doc.contains("generator")) {
    if (!doc["generator"].is_string()) fail(file, "", "generator", "expected the name of a scene generator");
    std::string g = doc["generator"].get<std::string>();
    auto it = generators().find(g);
    if (it == generators().end()) fail(file, "", "generator", "unknown scene generator \"" + g + "\"");
    // The generator's result replaces the whole document and must pass the same "objects" check as
    // a written one.
    doc = it->second(doc, file);
  }
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
    fail(file, "", "objects", "a scene needs an \"objects\" array");
  auto& w = world::instance();
  std::vector<std::function<void()>> deferred;
  w.begin_batch();
  try {
    // One queue serves all roots, so the first object can refer to the last.
    for (auto& o : doc["objects"]) build(o, &s, nullptr, file, "", deferred);
    run_deferred(deferred);
  } catch (...) {
    w.end_batch();
    throw;
  }
  w.end_batch();
}

// Registering a name again replaces the earlier generator.
void register_scene_generator(const std::string& name, scene_generator g) { generators()[name] = g; }

}  // namespace engine
