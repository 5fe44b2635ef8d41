#pragma once

#include <stdexcept>
#include <string>

namespace sound_synth {

// A recipe that cannot be used. Carries the file and the field so the build log points at the fix.
class recipe_error : public std::runtime_error {
public:
    recipe_error(std::string file, std::string field, const std::string& message);

    const std::string& file() const { return m_file; }
    const std::string& field() const { return m_field; }

private:
    std::string m_file;
    std::string m_field;
};

}  // namespace sound_synth
