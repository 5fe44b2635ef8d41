/*
 * Turns the members of one JSON object into checked C++ values. The typed accessors go through
 * get(), which records the key as used and looks it up; they then test the JSON type, and numbers
 * also pass through checked() for their range. Nested objects become new readers with a longer
 * path, so an error deep inside still names its full place. finish() compares the object's keys
 * with the recorded ones, so it has to come after the last accessor call. Failures leave as
 * recipe_error.
 */
#include "json_reader.hpp"

#include "recipe_error.hpp"

#include <cmath>
#include <sstream>

namespace sound_synth {

namespace {
std::string format_number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

// Keeps a reference to the node, not a copy, so the parsed document must outlive this reader and
// the child readers made from it.
json_reader::json_reader(const nlohmann::json& node, std::string file, std::string path)
    : m_node(node), m_file(std::move(file)), m_path(std::move(path)) {
    if (!m_node.is_object()) throw recipe_error(m_file, m_path, "expected an object");
}

std::string json_reader::field(const std::string& key) const {
    if (key.empty()) return m_path;
    if (m_path.empty()) return key;
    return m_path + "." + key;
}

// Does not mark the key as used, so a key that is only tested here is still reported by finish().
// A key holding null counts as present.
bool json_reader::has(const std::string& key) const { return m_node.contains(key); }

void json_reader::fail(const std::string& key, const std::string& message) const {
    throw recipe_error(m_file, field(key), message);
}

// Marks the key before the lookup, so optional fields count as known even when absent. An absent
// optional key gives a static null, which keeps the returned reference valid; optional accessors
// therefore treat a written null like a missing key, while required ones reject it in their type
// test.
const nlohmann::json& json_reader::get(const std::string& key, bool required) {
    m_used.insert(key);
    auto it = m_node.find(key);
    if (it == m_node.end()) {
        if (required) fail(key, "is missing");
        static const nlohmann::json null_value;
        return null_value;
    }
    return *it;
}

// Both limits are inclusive. NaN would pass the two comparisons, hence the separate isfinite test.
double json_reader::checked(const std::string& key, const nlohmann::json& v, double lo, double hi) const {
    if (!v.is_number()) fail(key, "expected a number");
    double d = v.get<double>();
    if (!std::isfinite(d) || d < lo || d > hi)
        fail(key, "must be between " + format_number(lo) + " and " + format_number(hi) + ", got " + format_number(d));
    return d;
}

double json_reader::number(const std::string& key, double lo, double hi) {
    return checked(key, get(key, true), lo, hi);
}

double json_reader::number(const std::string& key, double fallback, double lo, double hi) {
    const auto& v = get(key, false);
    return v.is_null() ? fallback : checked(key, v, lo, hi);
}

std::optional<double> json_reader::optional_number(const std::string& key, double lo, double hi) {
    const auto& v = get(key, false);
    if (v.is_null()) return std::nullopt;
    return checked(key, v, lo, hi);
}

// Only JSON integers pass: 3 is accepted, 3.0 is not. The range test runs before the cast, so the
// value is known to fit an int.
int json_reader::integer(const std::string& key, int fallback, int lo, int hi) {
    const auto& v = get(key, false);
    if (v.is_null()) return fallback;
    if (!v.is_number_integer()) fail(key, "expected a whole number");
    return static_cast<int>(checked(key, v, lo, hi));
}

bool json_reader::boolean(const std::string& key, bool fallback) {
    const auto& v = get(key, false);
    if (v.is_null()) return fallback;
    if (!v.is_boolean()) fail(key, "expected true or false");
    return v.get<bool>();
}

std::string json_reader::text(const std::string& key) {
    const auto& v = get(key, true);
    if (!v.is_string()) fail(key, "expected a string");
    return v.get<std::string>();
}

std::string json_reader::text(const std::string& key, const std::string& fallback) {
    const auto& v = get(key, false);
    if (v.is_null()) return fallback;
    if (!v.is_string()) fail(key, "expected a string");
    return v.get<std::string>();
}

// The fallback index is returned as it is, without a test against the list. A value that is not a
// string ends in the same error as an unknown word.
std::size_t json_reader::choice(const std::string& key, const std::vector<std::string>& allowed,
                                std::size_t fallback) {
    const auto& v = get(key, false);
    if (v.is_null()) return fallback;
    if (v.is_string()) {
        for (std::size_t i = 0; i < allowed.size(); ++i)
            if (v.get<std::string>() == allowed[i]) return i;
    }
    std::string list;
    for (const auto& a : allowed) list += (list.empty() ? "" : ", ") + a;
    fail(key, "expected one of: " + list);
}

json_reader json_reader::object(const std::string& key) {
    const auto& v = get(key, true);
    if (!v.is_object()) fail(key, "expected an object");
    return json_reader(v, m_file, field(key));
}

std::vector<json_reader> json_reader::objects(const std::string& key) {
    std::vector<json_reader> out;
    const auto& v = get(key, false);
    if (v.is_null()) return out;
    if (!v.is_array()) fail(key, "expected an array of objects");
    for (std::size_t i = 0; i < v.size(); ++i) {
        // With the path "clips.door" and the key "layers", the third element gets
        // "clips.door.layers[2]", and its own fields extend that.
        std::string p = field(key) + "[" + std::to_string(i) + "]";
        // Thrown directly because p is already the full path; fail() would put m_path in front a
        // second time.
        if (!v[i].is_object()) throw recipe_error(m_file, p, "expected an object");
        out.emplace_back(v[i], m_file, p);
    }
    return out;
}

std::vector<std::pair<double, double>> json_reader::pairs(const std::string& key, double lo_a, double hi_a,
                                                          double lo_b, double hi_b) {
    std::vector<std::pair<double, double>> out;
    const auto& v = get(key, false);
    if (v.is_null()) return out;
    if (!v.is_array()) fail(key, "expected an array of [a, b] pairs");
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Relative to this object, unlike the path in objects(), because fail() adds m_path.
        std::string k = key + "[" + std::to_string(i) + "]";
        if (!v[i].is_array() || v[i].size() != 2) fail(k, "expected a pair [a, b]");
        out.emplace_back(checked(k, v[i][0], lo_a, hi_a), checked(k, v[i][1], lo_b, hi_b));
    }
    return out;
}

std::pair<double, double> json_reader::range(const std::string& key, double lo, double hi) {
    const auto& v = get(key, true);
    if (!v.is_array() || v.size() != 2) fail(key, "expected [lowest, highest]");
    double a = checked(key, v[0], lo, hi), b = checked(key, v[1], lo, hi);
    return a <= b ? std::make_pair(a, b) : std::make_pair(b, a);
}

// Marks only this key as used, so finish() says nothing about what lies inside the value.
const nlohmann::json& json_reader::raw(const std::string& key) { return get(key, false); }

std::vector<std::string> json_reader::keys() const {
    std::vector<std::string> out;
    for (auto it = m_node.begin(); it != m_node.end(); ++it) out.push_back(it.key());
    return out;
}

// Looks at this object's own keys only; each child reader needs its own finish().
void json_reader::finish() const {
    for (auto it = m_node.begin(); it != m_node.end(); ++it)
        if (!m_used.count(it.key())) fail(it.key(), "is not a known field here");
}

}  // namespace sound_synth
