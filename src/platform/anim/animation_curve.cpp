/*
 * Builds float curves from keys, evaluates them as cubic Hermite segments and reads them from
 * JSON. Construction from a list of keys, which the factories and the JSON reader also use, passes
 * through add_key; that keeps the keys in time order, as the binary search in evaluate requires.
 */
#include "platform/anim/animation_curve.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

animation_curve::animation_curve(std::vector<curve_key> keys) {
  for (auto& k : keys) add_key(k);
}

animation_curve animation_curve::constant(float t0, float t1, float value) {
  return animation_curve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

animation_curve animation_curve::linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero; with slope 0 the curve simply jumps from v0 to v1 after t0.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  // The outer tangents stay 0 because evaluate never reads them: beyond the end keys it returns
  // their values.
  return animation_curve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

animation_curve animation_curve::ease_in_out(float t0, float v0, float t1, float v1) {
  // From 0 to 1 over 2 seconds, t = 0.5 gives s = 0.25 and 3 * 0.0625 - 2 * 0.015625 = 0.15625, a
  // slow start.
  return animation_curve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

void animation_curve::add_key(curve_key k) {
  // A key with the time of an existing one goes in after it, so insertion order decides which side
  // of the jump each is on.
  auto it = std::upper_bound(m_keys.begin(), m_keys.end(), k.time,
                             [](float t, const curve_key& e) { return t < e.time; });
  m_keys.insert(it, k);
}

float animation_curve::evaluate(float t) const {
  if (m_keys.empty()) return 0.0f;
  if (t <= m_keys.front().time) return m_keys.front().value;
  if (t >= m_keys.back().time) return m_keys.back().value;
  auto hi = std::upper_bound(m_keys.begin(), m_keys.end(), t,
                             [](float x, const curve_key& e) { return x < e.time; });
  const curve_key& b = *hi;
  const curve_key& a = *(hi - 1);
  float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  // Must come before the blend, where an infinite tangent would give infinity or NaN. One infinite
  // side is enough to hold a's value until b's time.
  if (std::isinf(a.out_tangent) || std::isinf(b.in_tangent)) return a.value;
  float s = (t - a.time) / dt;
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1;
  float h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2;
  float h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.out_tangent + h01 * b.value + h11 * dt * b.in_tangent;
}

void field_io<animation_curve>::read(const json& j, animation_curve& v, const load_context& c) {
  const json& keys = j.is_object() && j.contains("keys") ? j["keys"] : j;
  if (!keys.is_array()) c.fail("expected an animation curve: an array of keys");
  std::vector<curve_key> out;
  for (auto& k : keys) {
    curve_key key;
    if (k.is_array()) {
      if (k.size() != 2 && k.size() != 4) c.fail("a curve key is [time, value] or [time, value, in, out]");
      for (auto& n : k)
        if (!n.is_number()) c.fail("curve keys hold numbers");
      key.time = k[0].get<float>();
      key.value = k[1].get<float>();
      if (k.size() == 4) {
        key.in_tangent = k[2].get<float>();
        key.out_tangent = k[3].get<float>();
      }
    } else if (k.is_object()) {
      auto num = [&](const char* name, float fallback) {
        if (!k.contains(name)) return fallback;
        if (!k[name].is_number()) c.fail(std::string("curve key member \"") + name + "\" must be a number");
        return k[name].get<float>();
      };
      // Checked first, so the fallback of 0 only ever stands in for a missing tangent.
      if (!k.contains("time") || !k.contains("value")) c.fail("a curve key needs \"time\" and \"value\"");
      key.time = num("time", 0);
      key.value = num("value", 0);
      key.in_tangent = num("in_tangent", 0);
      key.out_tangent = num("out_tangent", 0);
    } else {
      c.fail("a curve key is an array or an object");
    }
    out.push_back(key);
  }
  // The constructor sorts, so the JSON may list its keys in any time order.
  v = animation_curve(std::move(out));
}

}  // namespace engine
