/*
 * Keeps which pairs of 32 layers collide as one 32-bit mask per layer, bit b of mask a standing
 * for the pair (a, b), together with the layer names. Edits write both masks of a pair, so a query
 * needs to read only one. Loading starts from the state where all pairs collide and only clears
 * bits, so the order of entries does not matter. A layer number out of range collides with
 * nothing.
 */
#include "platform/physics/collision_matrix.hpp"

#include <cstdint>

#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"

namespace engine {

namespace {
bool valid(int layer) { return layer >= 0 && layer < collision_matrix::layer_count; }

// stoi stops at the first character that is no digit, so "8x" leaves used at 1 against a size of 2
// and is rejected. For empty text used equals the size, and only the start value -1 makes the
// check fail.
int parse_layer(const std::string& text, const std::string& file) {
  std::size_t used = 0;
  int layer = -1;
  try {
    layer = std::stoi(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || !valid(layer))
    throw data_error(file + ": \"" + text + "\" is not a layer number from 0 to 31");
  return layer;
}
}  // namespace

collision_matrix::collision_matrix() { reset(); }

void collision_matrix::reset() {
  m_masks.fill(0xffffffffu);
  for (auto& n : m_names) n.clear();
  ++m_version;
}

bool collision_matrix::collides(int a, int b) const {
  if (!valid(a) || !valid(b)) return false;
  return (m_masks[static_cast<std::size_t>(a)] >> b) & 1u;
}

// The bits (a, b) and (b, a) change together; collides() reads one side only and would otherwise
// depend on the argument order.
void collision_matrix::set_collides(int a, int b, bool value) {
  if (!valid(a) || !valid(b)) return;
  auto& ma = m_masks[static_cast<std::size_t>(a)];
  auto& mb = m_masks[static_cast<std::size_t>(b)];
  if (value) {
    ma |= 1u << b;
    mb |= 1u << a;
  } else {
    ma &= ~(1u << b);
    mb &= ~(1u << a);
  }
  ++m_version;
}

std::uint32_t collision_matrix::mask(int layer) const {
  return valid(layer) ? m_masks[static_cast<std::size_t>(layer)] : 0u;
}

// A document that is no object is refused before the reset and keeps the old settings; a later
// error leaves the entries applied so far.
void collision_matrix::load(const nlohmann::json& doc, const std::string& file) {
  if (!doc.is_object()) throw data_error(file + ": the layer settings must be one JSON object");
  reset();
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const std::string& key = it.key();
    if (key == "notes") continue;
    if (key == "layers") {
      if (!it->is_object()) throw data_error(file + ": \"layers\" must map layer numbers to names");
      for (auto n = it->begin(); n != it->end(); ++n) {
        if (!n->is_string()) throw data_error(file + ": layer " + n.key() + " needs a name string");
        m_names[static_cast<std::size_t>(parse_layer(n.key(), file))] = n->get<std::string>();
      }
    } else if (key == "collides_only_with") {
      if (!it->is_object()) throw data_error(file + ": \"collides_only_with\" must map layers to lists");
      for (auto l = it->begin(); l != it->end(); ++l) {
        int layer = parse_layer(l.key(), file);
        if (!l->is_array()) throw data_error(file + ": layer " + l.key() + " needs a list of layers");
        std::uint32_t allowed = 0;
        for (auto& other : *l) {
          // Read wide: a narrowing read would wrap 4294967297 round to layer 1.
          if (!other.is_number_integer() || other.get<std::int64_t>() < 0 || other.get<std::int64_t>() >= layer_count)
            throw data_error(file + ": layer " + l.key() + " lists something that is not a layer 0 to 31");
          allowed |= 1u << other.get<std::int64_t>();
        }
        // For "8": [3, 10, 11] allowed is 0xc08, and the other 29 pairs are cleared, 8 with itself
        // among them. Nothing is set here, so a pair that another layer's list excluded stays off.
        for (int other = 0; other < layer_count; ++other)
          if (!((allowed >> other) & 1u)) set_collides(layer, other, false);
      }
    } else {
      throw data_error(file + ": unknown member \"" + key + "\"");
    }
  }
  ++m_version;
}

void collision_matrix::load_project_settings() {
  const std::string path = "physics_layers";
  auto file = resources::find(path, ".json");
  if (!file) {
    reset();
    return;
  }
  auto doc = resources::load_json(path);
  if (!doc) throw data_error(file->string() + ": cannot be read");
  load(*doc, file->string());
}

const std::string& collision_matrix::name(int layer) const {
  static const std::string none;
  return valid(layer) ? m_names[static_cast<std::size_t>(layer)] : none;
}

int collision_matrix::layer_of(const std::string& name) const {
  // Unnamed layers store an empty name, so an empty search would match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < layer_count; ++i)
    if (m_names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

}  // namespace engine
