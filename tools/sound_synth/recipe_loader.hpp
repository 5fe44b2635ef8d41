#pragma once

#include "recipe.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace sound_synth {

// Turns the recipe folder (every *.json in it, each {"clips": {name: recipe, ...}}) into checked
// clip recipes. Throws recipe_error naming the file and the field on anything it cannot use.
class recipe_loader {
public:
    static std::vector<clip_recipe> load_folder(const std::filesystem::path& folder);
    static std::vector<clip_recipe> load_file(const std::filesystem::path& file);
    static std::vector<clip_recipe> parse(const std::string& text, const std::string& file_name);
};

}  // namespace sound_synth
