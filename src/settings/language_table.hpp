#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "settings/language_type.hpp"

namespace pellimor {

// The strings of one language asset: twelve string arrays, indexed by language and then by
// position. An array the asset did not hold is marked absent (and reads as empty).
class language_table {
 public:
  std::vector<std::string>& operator[](std::size_t language) { return m_arrays.at(language); }
  const std::vector<std::string>& operator[](std::size_t language) const { return m_arrays.at(language); }
  std::vector<std::string>& operator[](language_type l) { return (*this)[static_cast<std::size_t>(l)]; }
  const std::vector<std::string>& operator[](language_type l) const {
    return (*this)[static_cast<std::size_t>(l)];
  }
  static constexpr std::size_t size() { return c_language_count; }

  bool present(std::size_t language) const { return m_present.at(language); }
  void set(std::size_t language, std::vector<std::string> strings) {
    m_arrays.at(language) = std::move(strings);
    m_present.at(language) = true;
  }

 private:
  std::array<std::vector<std::string>, c_language_count> m_arrays{};
  std::array<bool, c_language_count> m_present{};
};

}  // namespace pellimor
