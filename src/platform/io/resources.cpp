/*
 * Maps resource paths to files under an ordered list of roots and loads them as text, JSON or
 * templates. Every lookup goes through find, which checks the path and takes the first root that
 * has the file. Absence is an empty result, while a file that is there but unusable throws a data
 * error. Only templates are cached, and changing the roots leaves cached ones in place until
 * clear_cache.
 */
#include "platform/io/resources.hpp"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/io/file_read.hpp"
#include "platform/io/json_text.hpp"
#include "platform/core/readable.hpp"
#include "platform/scene/data_error.hpp"

namespace engine::resources {
namespace {
std::vector<std::filesystem::path>& root_list() {
  static std::vector<std::filesystem::path> r{PELLIMOR_SOURCE_ASSETS, PELLIMOR_BUILD_ASSETS};
  return r;
}
// Templates sit behind unique_ptr and entries are not replaced, so the pointers load_template
// hands out stay valid until clear_cache.
std::map<std::string, std::unique_ptr<object_template>>& template_cache() {
  static std::map<std::string, std::unique_ptr<object_template>> c;
  return c;
}
}  // namespace

const std::vector<std::filesystem::path>& roots() { return root_list(); }
// The new root is searched before the others, so its files hide those with the same path further
// back.
void add_root_front(const std::filesystem::path& root) { root_list().insert(root_list().begin(), root); }
void set_roots(std::vector<std::filesystem::path> r) { root_list() = std::move(r); }

void check_path(const std::string& path) {
  // A resource path names a file inside an asset root: an absolute path would replace the
  // root, and ".." would climb out of it, so that data could read any file on the machine.
  const std::filesystem::path p(path);
  bool climbs = false;
  // Whole path parts are compared, so a name such as "a..b" is allowed.
  for (const auto& part : p) climbs = climbs || part == "..";
  if (p.has_root_path() || climbs || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
    throw data_error("resource path \"" + readable(path) + "\": must stay inside the asset folders (no leading \"/\", no \"../\")");
}

std::optional<std::filesystem::path> find(const std::string& path, const std::string& extension) {
  check_path(path);
  for (auto& root : root_list()) {
    // The extension is appended, not substituted: "a.b" with ".json" becomes "a.b.json".
    auto p = root / (path + extension);
    std::error_code ec;
    if (std::filesystem::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

bool exists(const std::string& path, const std::string& extension) { return find(path, extension).has_value(); }

std::optional<std::filesystem::path> find_text(const std::string& path) {
  // Each extension is tried in all roots before the next, so a ".json" in the last root wins over
  // a ".txt" in the first.
  for (const char* ext : {".json", ".txt", ""})
    if (auto p = find(path, ext)) return p;
  return std::nullopt;
}

std::optional<std::string> load_text(const std::string& path) {
  auto p = find_text(path);
  if (!p) return std::nullopt;
  io::file_text r = io::read_file(*p, io::limits::c_text_asset);
  if (!r) throw data_error(r.error);
  return std::move(r.text);
}

std::optional<nlohmann::json> load_json(const std::string& path) {
  auto p = find_text(path);
  if (!p) return std::nullopt;
  io::file_text r = io::read_file(*p, io::limits::c_text_asset);
  if (!r) throw data_error(r.error);
  return io::parse_json(r.text, p->string());
}

const object_template* load_template(const std::string& path) {
  auto& cache = template_cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second.get();
  auto file = find(path, ".json");
  // A miss is not cached, so a file added later is found by the next call.
  if (!file) return nullptr;
  io::file_text text = io::read_file(*file, io::limits::c_text_asset);
  if (!text) throw data_error(text.error);
  auto t = std::make_unique<object_template>();
  t->path = path;
  t->data = io::parse_json(text.text, file->string());
  if (!t->data.is_object()) throw data_error(file->string() + ": a template must be one JSON object");
  auto* raw = t.get();
  // Stored only after parsing and the object check, so a bad file throws on every call and never
  // leaves a half-filled entry.
  cache[path] = std::move(t);
  return raw;
}

std::vector<std::string> list(const std::string& folder, const std::string& extension) {
  std::vector<std::string> out;
  for (auto& root : root_list()) {
    std::error_code ec;
    auto dir = root / folder;
    if (!std::filesystem::is_directory(dir, ec)) continue;
    for (auto& e : std::filesystem::directory_iterator(dir, ec)) {
      if (!e.is_regular_file() || e.path().extension() != extension) continue;
      std::string name = folder + "/" + e.path().stem().string();
      // A name found in several roots is listed once.
      if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Destroys the templates, so pointers from load_template must not be used after this.
void clear_cache() { template_cache().clear(); }

}  // namespace engine::resources
