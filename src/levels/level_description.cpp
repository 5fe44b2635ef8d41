/*
 * Reads the JSON of one level into a level_description and checks it on the way, so the expansion
 * can build from it without repeating those checks. parse walks the top object through a reader
 * and opens a further reader for each nested object or array element, which carries the member's
 * place along for the error text. Absent optional members keep the defaults of the structs. The
 * first fault throws engine::data_error, so a half-read description is not returned.
 */
#include "levels/level_description.hpp"

#include <cmath>
#include <initializer_list>

#include "levels/level_path.hpp"
#include "platform/scene/data_error.hpp"

namespace pellimor {

namespace {
using nlohmann::json;

constexpr double c_max_number = 1e5;

// Reads one JSON object, naming the member in every fault.
class reader {
 public:
  // Keeps a reference to the JSON, so the document must outlive the reader; the file name and the
  // place are copies.
  reader(const json& j, std::string file, std::string where) : m_j(j), m_file(std::move(file)), m_where(std::move(where)) {
    if (!m_j.is_object()) fail("", "expected an object");
  }
  // Joins place and member with a dot: place "things[3]" and member "scale" are reported as
  // things[3].scale. An empty member blames the object as a whole.
  [[noreturn]] void fail(const std::string& member, const std::string& message) const {
    std::string at = m_where;
    if (!member.empty()) at += (at.empty() ? "" : ".") + member;
    throw engine::data_error(m_file + ": level description: " + at + ": " + message);
  }
  // Without this check a misspelt optional member would go unnoticed and leave its default in
  // force.
  void only(std::initializer_list<const char*> known) const {
    for (auto it = m_j.begin(); it != m_j.end(); ++it) {
      if (!it.key().empty() && it.key()[0] == '_') continue;
      bool ok = false;
      for (const char* k : known) ok = ok || it.key() == k;
      if (!ok) fail(it.key(), "unknown member");
    }
  }
  bool has(const char* k) const { return m_j.contains(k); }
  const json& raw(const char* k) const { return m_j.at(k); }
  // Numbers far past any level's size are typing mistakes; refusing them keeps every later
  // sum and cast finite.
  float number(const json& v, const char* k) const {
    if (!v.is_number()) fail(k, "expected a number");
    // Compared as a double before the narrowing to float, and written as a negated test so that a
    // NaN, for which comparisons are false, is refused too.
    const double d = v.get<double>();
    if (!(std::fabs(d) <= c_max_number)) fail(k, "expected a number between -1e5 and 1e5");
    return static_cast<float>(d);
  }
  // The has() test must come first, since operator[] on a const json may not be given an absent
  // key. A member written as null counts as present and fails the type check instead of taking the
  // fallback.
  float number(const char* k, float fallback) const { return has(k) ? number(m_j[k], k) : fallback; }
  float required_number(const char* k) const {
    if (!has(k)) fail(k, "missing");
    return number(k, 0.0f);
  }
  int integer(const char* k, int fallback) const {
    if (!has(k)) return fallback;
    // The 1e9 bound keeps the value inside a 32-bit int. A number written as 3.0 is a float to the
    // JSON library and is refused.
    if (!m_j[k].is_number_integer() || !(std::fabs(m_j[k].get<double>()) <= 1e9)) fail(k, "expected a whole number");
    return m_j[k].get<int>();
  }
  std::string text(const char* k, const std::string& fallback) const {
    if (!has(k)) return fallback;
    if (!m_j[k].is_string()) fail(k, "expected a string");
    return m_j[k].get<std::string>();
  }
  std::string required_text(const char* k) const {
    if (!has(k)) fail(k, "missing");
    return text(k, "");
  }
  // k serves the error text alone; the elements go through number() and share its bounds.
  engine::vec3 vec(const json& e, const char* k) const {
    if (!e.is_array() || e.size() != 3) fail(k, "expected [x, y, z]");
    return {number(e[0], k), number(e[1], k), number(e[2], k)};
  }
  engine::vec3 vec(const char* k, engine::vec3 fallback) const { return has(k) ? vec(m_j[k], k) : fallback; }
  // Each element of an array member as a reader of its own.
  template <class F> void each(const char* k, F&& fn) const {
    // An absent array simply makes no calls. An element that is not an object is refused by the
    // constructor of its own reader, under a name such as lights[2].
    if (!has(k)) return;
    if (!m_j[k].is_array()) fail(k, "expected an array");
    for (std::size_t i = 0; i < m_j[k].size(); ++i)
      fn(reader(m_j[k][i], m_file, (m_where.empty() ? "" : m_where + ".") + k + "[" + std::to_string(i) + "]"));
  }
  const json& j() const { return m_j; }

 private:
  const json& m_j;
  std::string m_file;
  std::string m_where;
};

bool one_of(const std::string& v, std::initializer_list<const char*> options) {
  for (const char* o : options)
    if (v == o) return true;
  return false;
}
}  // namespace

level_description level_description::parse(const json& j, const std::string& file) {
  reader r(j, file, "");
  // "generator" is let through because a level written directly in a scene document arrives here
  // with that member still in it.
  r.only({"generator", "description", "seed", "path", "radius", "widths", "chambers", "wall", "atmosphere", "start",
          "start_look", "waypoint_spacing", "music", "sounds", "lights", "blood", "things", "triggers", "places", "objects"});
  level_description d;
  d.seed = r.integer("seed", 1);
  // A single point would give the path no direction.
  if (!r.has("path") || !r.raw("path").is_array() || r.raw("path").size() < 2)
    r.fail("path", "needs at least two points");
  for (auto& p : r.raw("path")) {
    d.path.push_back(r.vec(p, "path"));
    // Compares each point with the one before it, because a segment of no length has no direction.
    // Points that are not neighbours may coincide.
    if (d.path.size() > 1 && glm::length(d.path.back() - d.path[d.path.size() - 2]) < 1e-4f)
      r.fail("path", "two consecutive points coincide");
  }
  // A mistyped far point makes a colon that takes minutes to build.
  if (const float length = level_path(d.path).length(); !(length <= c_max_path_length))
    r.fail("path", "is " + std::to_string(length) + " units long; a level is at most " +
                       std::to_string(static_cast<int>(c_max_path_length)) + " (a mistyped point?)");
  d.radius = r.number("radius", d.radius);
  // The limit is inclusive: a radius of exactly 0.2 is refused.
  if (d.radius <= 0.2f) r.fail("radius", "too narrow for the endoscope");
  if (r.has("widths")) {
    if (!r.raw("widths").is_array()) r.fail("widths", "expected [[at, factor], ...]");
    for (auto& w : r.raw("widths")) {
      if (!w.is_array() || w.size() != 2) r.fail("widths", "expected [[at, factor], ...]");
      const float at = r.number(w[0], "widths"), factor = r.number(w[1], "widths");
      if (factor <= 0) r.fail("widths", "expected [[at, factor], ...] with positive factors");
      // Kept in the order written; radius_factor sorts a copy of its own.
      d.widths.emplace_back(at, factor);
    }
  }
  r.each("chambers", [&](const reader& c) {
    c.only({"at", "length", "width", "ramp"});
    chamber ch;
    ch.at = c.required_number("at");
    ch.length = c.number("length", ch.length);
    ch.width = c.number("width", ch.width);
    ch.ramp = c.number("ramp", ch.ramp);
    // The ramp must not be zero because radius_factor divides by it. A length of zero is accepted
    // and gives a chamber that reaches its full width just at its centre.
    if (ch.length < 0 || ch.ramp <= 0 || ch.width <= 0) c.fail("", "length, ramp and width must be positive");
    d.chambers.push_back(ch);
  });
  if (r.has("wall")) {
    reader w(r.raw("wall"), file, "wall");
    w.only({"segments", "rings_per_unit", "noise", "color_noise", "uv_scale", "material", "folds", "colors"});
    // Called for its type check, with the result dropped: add_colon later takes the material as a
    // string without looking again.
    w.text("material", "");
    if (w.has("colors")) {
      if (!w.raw("colors").is_array()) w.fail("colors", "expected [[at, r, g, b], ...]");
      for (auto& c : w.raw("colors")) {
        if (!c.is_array() || c.size() != 4) w.fail("colors", "expected [[at, r, g, b], ...]");
        // colon_tube reads the distance of each row as a float and relies on this check.
        for (auto& x : c) w.number(x, "colors");
      }
    }
    // Copied whole, with segments, noise, folds and the like still unchecked; colon_tube passes
    // them on to the tube generator.
    d.wall = r.raw("wall");
  }
  if (r.has("atmosphere")) {
    reader a(r.raw("atmosphere"), file, "atmosphere");
    a.only({"ambient", "fog_color", "fog_start", "fog_end"});
    d.atmosphere.ambient = a.vec("ambient", d.atmosphere.ambient);
    d.atmosphere.fog_color = a.vec("fog_color", d.atmosphere.fog_color);
    d.atmosphere.fog_start = a.number("fog_start", d.atmosphere.fog_start);
    d.atmosphere.fog_end = a.number("fog_end", d.atmosphere.fog_end);
  }
  d.start = r.number("start", d.start);
  if (r.has("start_look")) {
    const json& v = r.raw("start_look");
    if (!v.is_array() || v.size() != 2) r.fail("start_look", "expected [yaw, pitch] in degrees");
    d.start_look = {r.number(v[0], "start_look"), r.number(v[1], "start_look")};
    if (!(std::fabs(d.start_look.x) <= 360.0f)) r.fail("start_look", "the yaw must lie within a turn either way");
    if (!(std::fabs(d.start_look.y) <= 80.0f)) r.fail("start_look", "the pitch must lie within 80 degrees of level");
  }
  d.waypoint_spacing = r.number("waypoint_spacing", d.waypoint_spacing);
  // The spacing divides the path length when waypoints are counted. At this minimum, the longest
  // permitted path of 1000 units gets 4001 of them.
  if (d.waypoint_spacing < 0.25f) r.fail("waypoint_spacing", "must be at least 0.25");
  if (r.has("music")) {
    reader m(r.raw("music"), file, "music");
    m.only({"clip", "volume", "at", "fade"});
    // d.music stays unset when the member is absent, and add_audio then makes neither the music
    // source nor its start trigger.
    music_track ms;
    ms.clip = m.required_text("clip");
    ms.volume = m.number("volume", ms.volume);
    ms.at = m.number("at", ms.at);
    ms.fade = m.number("fade", ms.fade);
    d.music = ms;
  }
  r.each("sounds", [&](const reader& s) {
    s.only({"at", "clip", "volume", "range"});
    sound_cue ss;
    ss.at = s.required_number("at");
    ss.clip = s.required_text("clip");
    ss.volume = s.number("volume", ss.volume);
    ss.range = s.number("range", ss.range);
    d.sounds.push_back(ss);
  });
  r.each("lights", [&](const reader& l) {
    l.only({"at", "angle", "offset", "color", "intensity", "range"});
    point_light ls;
    ls.at = l.required_number("at");
    ls.angle = l.number("angle", ls.angle);
    ls.offset = l.number("offset", ls.offset);
    ls.color = l.vec("color", ls.color);
    ls.intensity = l.number("intensity", ls.intensity);
    ls.range = l.number("range", ls.range);
    d.lights.push_back(ls);
  });
  r.each("blood", [&](const reader& b) {
    b.only({"at", "angle", "radius"});
    old_blood bs;
    bs.at = b.required_number("at");
    bs.angle = b.number("angle", bs.angle);
    bs.radius = b.number("radius", bs.radius);
    d.blood.push_back(bs);
  });
  r.each("things", [&](const reader& t) {
    t.only({"kind", "at", "angle", "scale", "turn", "tilt", "lift", "template"});
    placed_thing ts;
    ts.kind = t.required_text("kind");
    // Kind "polyp" falls back to "gameobjects/things/polyp". A template given explicitly must
    // still be of the stated kind, which add_things verifies.
    ts.template_path = t.text("template", "gameobjects/things/" + ts.kind);
    ts.at = t.required_number("at");
    ts.angle = t.number("angle", ts.angle);
    ts.scale = t.number("scale", ts.scale);
    ts.turn = t.number("turn", ts.turn);
    ts.tilt = t.number("tilt", ts.tilt);
    // Unset differs from zero here: without a lift add_things picks one by kind, while a written 0
    // puts the thing right on the wall.
    if (t.has("lift")) ts.lift = t.number("lift", 0.0f);
    if (ts.scale <= 0) t.fail("scale", "must be positive");
    d.things.push_back(ts);
  });
  r.each("triggers", [&](const reader& t) {
    t.only({"type", "lesson", "at", "length"});
    trigger_entry ts;
    ts.type = t.required_text("type");
    // Keep this list in step with the branches of add_triggers; a type accepted here without a
    // branch there would produce no object.
    if (!one_of(ts.type, {"tutorial", "hints", "hint_sequence", "transition", "end", "fade_out", "door"}))
      t.fail("type", "one of tutorial, hints, hint_sequence, transition, end, fade_out, door");
    ts.lesson = t.text("lesson", "");
    if (ts.type == "tutorial" && !one_of(ts.lesson, {"move", "look", "switch", "use"}))
      t.fail("lesson", "a tutorial trigger teaches move, look, switch or use");
    ts.at = t.required_number("at");
    // Left unset so that add_triggers can apply the default of the type: 1, 1.5 or 4 units.
    if (t.has("length")) ts.length = t.number("length", 1.0f);
    d.triggers.push_back(ts);
  });
  r.each("places", [&](const reader& p) {
    p.only({"name", "at", "angle", "offset", "wall", "lift", "turn", "across", "template", "components", "children",
            "active", "scale", "layer", "tag"});
    place ps;
    ps.name = p.required_text("name");
    ps.at = p.required_number("at");
    if (p.has("angle")) ps.angle = p.number("angle", 0.0f);
    ps.offset = p.number("offset", ps.offset);
    if (p.has("wall")) {
      if (!p.raw("wall").is_boolean()) p.fail("wall", "expected true or false");
      ps.on_wall = p.raw("wall").get<bool>();
    }
    ps.lift = p.number("lift", ps.lift);
    ps.turn = p.number("turn", ps.turn);
    if (p.has("across")) {
      ps.across = p.number("across", 1.0f);
      if (*ps.across <= 0) p.fail("across", "a trigger box needs a positive length");
    }
    // add_places dereferences the angle for these places without testing it, so this check is what
    // makes that valid.
    if ((ps.on_wall || ps.offset != 0) && !ps.angle) p.fail("angle", "a place on or towards the wall needs its angle");
    if (ps.offset < 0 || ps.offset > 0.95f) p.fail("offset", "from 0 (the centreline) to 0.95 of the way to the wall");
    // Copies just the members that belong to the scene object. The placement members are consumed
    // above, and name, position and rotation are written by add_places.
    for (auto it = p.j().begin(); it != p.j().end(); ++it)
      if (one_of(it.key(), {"template", "components", "children", "active", "scale", "layer", "tag"})) ps.object[it.key()] = it.value();
    d.places.push_back(std::move(ps));
  });
  if (r.has("objects")) {
    // Only the outer array is checked; its elements go into the scene unchanged.
    if (!r.raw("objects").is_array()) r.fail("objects", "expected an array of scene objects");
    d.objects = r.raw("objects");
  }
  return d;
}

}  // namespace pellimor
