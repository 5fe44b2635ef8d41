#pragma once
// The resource store: assets by path under the asset roots (the source tree's assets and the
// build's generated assets), text assets and object templates, cached for the whole run.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct object_template {
  std::string path;  // resource path without extension, e.g. "gameobjects/polyp_gib_0"
  nlohmann::json data;
};

namespace resources {

// Asset roots searched in order; the defaults are set by the build, a run may add its own first.
const std::vector<std::filesystem::path>& roots();
void add_root_front(const std::filesystem::path& root);
void set_roots(std::vector<std::filesystem::path> roots);

// A resource path is relative to the asset roots; an absolute one or one that climbs out with
// ".." is a data error.
void check_path(const std::string& path);
// The file for a resource path such as "sounds/laser_beam" with the given extension.
std::optional<std::filesystem::path> find(const std::string& path, const std::string& extension);
bool exists(const std::string& path, const std::string& extension);
// Text assets (".json" first, then ".txt", then the bare name): the file, and its text (read
// bounded; a file that cannot be read whole is a data error naming it).
std::optional<std::filesystem::path> find_text(const std::string& path);
std::optional<std::string> load_text(const std::string& path);
// A text asset parsed as JSON with its nesting bounded; a fault names the file, line and column.
std::optional<nlohmann::json> load_json(const std::string& path);
// Object templates from "<path>.json"; nullptr when missing. A malformed file is a data error.
const object_template* load_template(const std::string& path);
// Every resource path (without extension) directly inside a folder, sorted.
std::vector<std::string> list(const std::string& folder, const std::string& extension);
void clear_cache();

}  // namespace resources
}  // namespace engine
