/*
 * Composes the readable message of a recipe failure and keeps the file and field beside it.
 */
#include "recipe_error.hpp"

namespace sound_synth {

namespace {
// An empty field is left out: "a.json: cannot be read", against "a.json: field 'gain': is
// missing".
std::string compose(const std::string& file, const std::string& field, const std::string& message) {
    std::string text = file;
    if (!field.empty()) text += ": field '" + field + "'";
    return text + ": " + message;
}
}  // namespace

// The base class is initialised before the members, so compose() reads both strings before they
// are moved from.
recipe_error::recipe_error(std::string file, std::string field, const std::string& message)
    : std::runtime_error(compose(file, field, message)), m_file(std::move(file)), m_field(std::move(field)) {}

}  // namespace sound_synth
