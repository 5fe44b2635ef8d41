#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sound_synth {

// Reads one JSON object of a recipe strictly: every value is type- and range-checked, and any key
// that was never asked for is reported, so a typo in a recipe fails the build instead of being
// silently ignored. Errors name the file and the dotted path of the field.
class json_reader {
public:
    json_reader(const nlohmann::json& node, std::string file, std::string path);

    const std::string& file() const { return m_file; }
    const std::string& path() const { return m_path; }
    std::string field(const std::string& key) const;

    bool has(const std::string& key) const;

    double number(const std::string& key, double lo, double hi);
    double number(const std::string& key, double fallback, double lo, double hi);
    std::optional<double> optional_number(const std::string& key, double lo, double hi);
    int integer(const std::string& key, int fallback, int lo, int hi);
    bool boolean(const std::string& key, bool fallback);
    std::string text(const std::string& key);
    std::string text(const std::string& key, const std::string& fallback);
    // One of the allowed words; returns its index.
    std::size_t choice(const std::string& key, const std::vector<std::string>& allowed, std::size_t fallback);

    json_reader object(const std::string& key);
    std::vector<json_reader> objects(const std::string& key);
    // A required [lowest, highest] pair; returned in ascending order.
    std::pair<double, double> range(const std::string& key, double lo, double hi);
    // An array of [a, b] pairs.
    std::vector<std::pair<double, double>> pairs(const std::string& key, double lo_a, double hi_a, double lo_b,
                                                 double hi_b);
    // The value as it stands (null when absent), for shapes the caller checks itself.
    const nlohmann::json& raw(const std::string& key);

    // Every key of the object (for maps such as the clip table).
    std::vector<std::string> keys() const;

    // Reports the first key that no accessor read.
    void finish() const;

    [[noreturn]] void fail(const std::string& key, const std::string& message) const;

private:
    const nlohmann::json& get(const std::string& key, bool required);
    double checked(const std::string& key, const nlohmann::json& v, double lo, double hi) const;

    const nlohmann::json& m_node;
    std::string m_file;
    std::string m_path;
    std::set<std::string> m_used;
};

}  // namespace sound_synth
