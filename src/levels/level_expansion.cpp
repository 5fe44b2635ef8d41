/*
 * Expands a level description into the JSON of a scene. generate, registered as a scene generator
 * at start-up, takes a level written in the scene document or one it refers to, has it parsed and
 * passes it to expand, which runs a builder. The builder derives the smoothed path, the colon's
 * tube and a wall surface from the description, and its add_ methods then append objects to one
 * shared list. Distances are checked before anything is placed, and things on the wall get their
 * position by casting from the centreline. radius_factor sizes both the tube and the trigger
 * boxes, so the two widen together.
 */
#include "levels/level_expansion.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "frame/help_lib.hpp"
#include "frame/kinds.hpp"
#include "frame/physics_layers.hpp"
#include "levels/level_description.hpp"
#include "levels/level_path.hpp"
#include "levels/wall_surface.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/core/readable.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"
#include "platform/scene/scene_loader.hpp"

namespace pellimor {

namespace {
using engine::quat;
using engine::vec2;
using engine::vec3;
using nlohmann::json;

constexpr float c_profile_step = 0.25f;        // units between radius profile keys
constexpr float c_wall_chunk_length = 2.0f;    // units of path per drawn part of the wall
constexpr float c_volume_margin = 1.15f;       // trigger boxes reach a little past the wall
constexpr float c_loose_lift = 0.1f;           // loose things drop from this far (x scale) off the wall
constexpr const char* c_hint_template = "gameobjects/hints/hint_panel_level_1_1";
constexpr const char* c_hint_sequence_template = "gameobjects/hints/hint_panel_level_1_2";
constexpr const char* c_tutorial_template = "gameobjects/hints/tutorial_panel";
// The scallop (gameobjects/things/scallop): its lid turns about (0, 0.06, 0); the pearl sits in
// the lid's dome, bulging from its underside into the closed shell.
constexpr const char* c_scallop_kind = "scallop";
const vec3 c_pearl_in_scallop{0.0f, 0.015f, 0.17f};
constexpr float c_pearl_scale = 0.7f;
constexpr float c_scallop_trigger_radius = 0.6f;  // x the scallop's scale

// For looking at a place in a step (screenshots, trying a stretch out): the endoscope enters
// there instead of at the description's start.
constexpr const char* k_start_option_name = "--level-start";
const engine::option_registration k_start_option(k_start_option_name, true,
                                                 "the endoscope enters the gameplay step this many units along its path");

json to_json(const vec3& v) { return json::array({v.x, v.y, v.z}); }
// Rotations are written with w last.
json to_json(const quat& q) { return json::array({q.x, q.y, q.z, q.w}); }

// Eases from 0 to 1 with no slope at either end; 0.25 gives 0.0625 x 2.5 = 0.156, and 0.5 gives
// 0.5. Input outside 0..1 is clamped first.
float smooth01(float x) {
  x = engine::math::clamp01(x);
  return x * x * (3.0f - 2.0f * x);
}

// Serves a single expansion: build() appends to m_objects, so a second call on the same builder
// would add the objects again.
class builder {
 public:
  builder(const level_description& d, const std::string& file)
      : m_d(d), m_file(file), m_path(d.path), m_tube(level_expansion::colon_tube(d, m_path)),
        m_wall(m_tube, file + ": colon") {}

  json build() {
    // Comes first so that the steps after it can look up the path without testing their distances.
    check_distances();
    add_atmosphere();
    add_colon();
    add_entry_and_waypoints();
    add_blood();
    add_lights();
    add_things();
    add_audio();
    add_triggers();
    add_places();
    // Hand-written objects follow the generated ones, in the order of the description.
    for (auto& o : m_d.objects) m_objects.push_back(o);
    return {{"_", "expanded from the level description " + m_file + " (length " +
                      std::to_string(static_cast<int>(std::lround(m_path.length()))) + " units)"},
            {"objects", m_objects}};
  }

 private:
  [[noreturn]] void fail(const std::string& member, const std::string& message) const {
    throw engine::data_error(m_file + ": level description: " + member + ": " + message);
  }

  void check_at(float at, const std::string& member) const {
    if (at < 0.0f || at > m_path.length())
      fail(member, "at " + std::to_string(at) + " lies outside the path (0 to " + std::to_string(m_path.length()) + ")");
  }

  // Widths, chambers and wall colours are not checked here, because they may lie beyond the ends:
  // radius_factor holds the outer widths, lets a chamber reach in from outside, and colon_tube
  // clamps colour positions.
  void check_distances() const {
    check_at(m_d.start, "start");
    if (m_d.music) check_at(m_d.music->at, "music.at");
    for (std::size_t i = 0; i < m_d.sounds.size(); ++i) check_at(m_d.sounds[i].at, "sounds[" + std::to_string(i) + "]");
    for (std::size_t i = 0; i < m_d.lights.size(); ++i) check_at(m_d.lights[i].at, "lights[" + std::to_string(i) + "]");
    for (std::size_t i = 0; i < m_d.blood.size(); ++i) check_at(m_d.blood[i].at, "blood[" + std::to_string(i) + "]");
    for (std::size_t i = 0; i < m_d.things.size(); ++i) check_at(m_d.things[i].at, "things[" + std::to_string(i) + "]");
    for (std::size_t i = 0; i < m_d.triggers.size(); ++i)
      check_at(m_d.triggers[i].at, "triggers[" + std::to_string(i) + "]");
    for (std::size_t i = 0; i < m_d.places.size(); ++i) check_at(m_d.places[i].at, "places[" + std::to_string(i) + "]");
  }

  // The nominal radius, without the noise and folds of the wall; good enough for trigger boxes,
  // while exact places on the wall come from wall_at.
  float radius_at(float s) const { return m_d.radius * level_expansion::radius_factor(m_d, s); }

  // Where the wall is at a distance and an angle.
  wall_surface::hit wall_at(float s, float angle, const std::string& member) const {
    // Casts outwards from the centreline against the surface made from m_tube, the same
    // description the drawn mesh gets, so objects meet the wall as it is shaped there. A miss is a
    // data error, since there would be no point or normal to place anything by.
    auto h = m_wall.cast(m_path.point_at(s), m_path.direction_at(s, angle));
    if (!h) fail(member, "no wall found at " + std::to_string(s) + " units, " + std::to_string(angle) + " degrees");
    return *h;
  }

  void add_atmosphere() {
    const auto& a = m_d.atmosphere;
    // The JSON library turns a brace list made up solely of pairs that begin with a string into an
    // object, and other lists into an array. The extra braces round the component therefore
    // matter: they make "components" an array of one object.
    m_objects.push_back({{"name", "render_settings"},
                         {"components",
                          {{{"type", "render_settings"},
                            {"m_ambient", to_json(a.ambient)},
                            {"m_fog", true},
                            {"m_fog_color", to_json(a.fog_color)},
                            {"m_fog_start", a.fog_start},
                            {"m_fog_end", a.fog_end}}}}});
  }

  void add_colon() {
    // The reader has already made sure that a material, if given, is a string.
    const std::string material =
      m_d.wall.contains("material") ? m_d.wall["material"].get<std::string>() : std::string("materials/colon_wall");
    // m_mesh takes the tube's generator description itself in place of a mesh path. It has to stay
    // the one m_wall was built from, or things would float off the wall or sink into it.
    m_objects.push_back(
        {{"name", "colon"},
         {"layer", physics_layers::colon()},
         {"components",
          {{{"type", "mesh_renderer"}, {"m_material", material}, {"m_mesh", m_tube}},
           {{"type", "rigid_body"}, {"m_is_kinematic", true}, {"m_use_gravity", false}},
           {{"type", "mesh_collider"}},
           // Held, the wall follows the jaws; let go, it snaps back with a damped wobble.
           {{"type", "colon"}, {"m_kind", "colon"},
            {"m_elastic_curve", json::array({{0, 1, 0, -6}, {0.22, -0.32}, {0.45, 0.14}, {0.68, -0.05}, {1, 0, 0, 0}})}}}}});
  }

  // Chooses the distance at which the camera starts. The launch option overrides the description
  // and, unlike the description's start, is clamped instead of refused: on a path of 50 units, 80
  // enters at 50 and -3 at 0. Trailing text as in "12x" is a fault.
  float entry() const {
    const auto& launch = engine::current_launch();
    if (!launch.has(k_start_option_name)) return m_d.start;
    const std::string v = launch.value(k_start_option_name);
    char* end = nullptr;
    const float s = std::strtof(v.c_str(), &end);
    // nan would pass the clamp and place the camera nowhere; inf is a typo, not the path's end.
    if (end == v.c_str() || *end || !std::isfinite(s))
      fail(k_start_option_name, "expected a finite distance in units, not \"" + v + "\"");
    return engine::math::clamp(s, 0.0f, m_path.length());
  }

  void add_entry_and_waypoints() {
    const float start = entry();
    // The step's own entry opens on the view its designer chose; one asked for at launch looks
    // along the path.
    const vec2 look = engine::current_launch().has(k_start_option_name) ? vec2(0.0f) : m_d.start_look;
    // Multiplying on the right turns about the axes already reached: first the path's own
    // direction, then yaw about its up axis, then pitch about the yawed side axis. That axis is
    // negated so that a positive pitch looks up.
    m_objects.push_back({{"name", "camera_start"},
                         {"position", to_json(m_path.point_at(start))},
                         {"rotation", to_json(m_path.rotation_at(start) * engine::math::angle_axis(look.x, vec3(0, 1, 0)) *
                                              engine::math::angle_axis(look.y, vec3(-1, 0, 0)))}});
    json children = json::array();
    const float L = m_path.length();
    // The last one at the very end, however the spacing falls.
    const int n = std::max(2, static_cast<int>(std::ceil(L / m_d.waypoint_spacing - 1e-3f)) + 1);
    // With a spacing of 2.5, a path of 50 units gets 21 waypoints, the last at 50; one of 51 units
    // gets 22, the last pulled back from 52.5 to 51. The small subtraction in the count stops
    // rounding just above a whole multiple from adding a second waypoint at the end.
    for (int i = 0; i < n; ++i) {
      const float s = std::min(L, static_cast<float>(i) * m_d.waypoint_spacing);
      children.push_back({{"name", "wp_" + std::to_string(i)},
                          {"position", to_json(m_path.point_at(s))},
                          {"rotation", to_json(m_path.rotation_at(s))},
                          {"components", {{{"type", "rotation_waypoint"}}}}});
    }
    m_objects.push_back(
        {{"name", "waypoints"}, {"components", {{{"type", "rotation_waypoint_manager"}}}}, {"children", children}});
  }

  void add_blood() {
    for (std::size_t i = 0; i < m_d.blood.size(); ++i) {
      const auto& b = m_d.blood[i];
      const auto h = wall_at(b.at, b.angle, "blood[" + std::to_string(i) + "]");
      m_objects.push_back({{"name", "old_blood_" + std::to_string(i)},
                           {"position", to_json(h.point)},
                           {"components", {{{"type", "starting_blood"}, {"m_radius", b.radius}}}}});
    }
  }

  void add_lights() {
    for (std::size_t i = 0; i < m_d.lights.size(); ++i) {
      const auto& l = m_d.lights[i];
      const auto h = wall_at(l.at, l.angle, "lights[" + std::to_string(i) + "]");
      const vec3 centre = m_path.point_at(l.at);
      // The offset is a fraction of the way from the centreline to the wall: with the wall 1.7
      // units away, 0.5 puts the light 0.85 out. The reader sets no range for it, so the clamp
      // here is what keeps the light short of the wall.
      const vec3 p = centre + (h.point - centre) * engine::math::clamp(l.offset, 0.0f, 0.95f);
      m_objects.push_back({{"name", "light_" + std::to_string(i)},
                           {"position", to_json(p)},
                           {"components",
                            {{{"type", "light"},
                              {"m_type", "point"},
                              {"m_color", to_json(l.color)},
                              {"m_intensity", l.intensity},
                              {"m_range", l.range}}}}});
    }
  }

  // The kind the template's thing gives ("m_kind"), through the templates it builds on; a
  // template that gives none is at fault.
  std::string template_kind(const engine::object_template& t, const std::string& member) const {
    json whole;
    try {
      // Expanding the template first lets a kind inherited from a base template count as well.
      whole = engine::expand_template_instance(t.data, t.path);
    } catch (const engine::data_error& e) {
      // fail does not return, so past this block the expanded template is filled in.
      fail(member + ".template", e.what());
    }
    // Looks at the components of the template's root object, not at its children, and takes the
    // first m_kind that is a string.
    if (whole.contains("components") && whole["components"].is_array())
      for (const auto& c : whole["components"])
        if (c.is_object() && c.contains("m_kind") && c["m_kind"].is_string()) return c["m_kind"].get<std::string>();
    // Names the file on disk in the message, or the resource path if no file is found.
    const auto file = engine::resources::find(t.path, ".json");
    fail(member + ".template", (file ? file->string() : t.path) + ": the template says no kind (\"m_kind\" on its thing)");
  }

  // Checks the template and the kind of each thing before casting for its place, so that a wrong
  // name is reported as such. The things then get names numbered per kind, such as polyp_0 and
  // polyp_1.
  void add_things() {
    std::map<std::string, int> counts;
    for (std::size_t i = 0; i < m_d.things.size(); ++i) {
      const auto& t = m_d.things[i];
      const std::string member = "things[" + std::to_string(i) + "]";
      const engine::object_template* found = nullptr;
      // A template that cannot be loaded shows up either as an exception or as a null result; both
      // end as a fault on this thing's template member.
      try {
        found = engine::resources::load_template(t.template_path);
      } catch (const engine::data_error& e) {
        fail(member + ".template", e.what());
      }
      if (!found) fail(member + ".template", "no template \"" + engine::readable(t.template_path) + "\"");
      const thing_type kind = kind_named(t.kind);
      if (kind == thing_type::none)
        fail(member + ".kind", "\"" + engine::readable(t.kind) + "\" is not a kind of thing");
      // The template says what it is; the level only names what it expects there.
      const std::string says = template_kind(*found, member);
      if (says != t.kind)
        fail(member + ".template", "\"" + engine::readable(t.template_path) + "\" is a " + engine::readable(says) +
                                       ", not a " + engine::readable(t.kind));
      // The number is part of what other objects refer to: the trigger of a scallop finds its lid
      // through this name.
      const std::string name = t.kind + "_" + std::to_string(counts[t.kind]++);
      const auto h = wall_at(t.at, t.angle, member);
      // A lift written in the level wins, zero included. Otherwise a kind that starts plucked
      // hangs 0.1 x scale off the wall, 0.12 at scale 1.2, and other kinds sit on it.
      const float lift = t.lift ? *t.lift : (kind_of(kind).start_plucked ? c_loose_lift * t.scale : 0.0f);
      // Up along the wall's normal, forward as near the path's direction as the wall allows.
      vec3 forward = engine::math::project_on_plane(m_path.tangent_at(t.at), h.normal);
      // Where the wall faces straight along the path, the tangent projected onto it shrinks to
      // nothing and look_rotation would have no direction to work with; the path's sideways
      // direction takes over.
      if (glm::length(forward) < 1e-3f) forward = engine::math::project_on_plane(m_path.right_at(t.at), h.normal);
      quat q = engine::math::look_rotation(forward, h.normal);
      // Turn comes first, about the wall's normal, then tilt about the side axis that the turn has
      // moved. Swapping the two would turn the thing about an already tilted axis.
      q = q * engine::math::angle_axis(t.turn, vec3(0, 1, 0)) * engine::math::angle_axis(t.tilt, vec3(1, 0, 0));
      const vec3 at = h.point + h.normal * lift;
      m_objects.push_back({{"name", name},
                           {"template", t.template_path},
                           {"position", to_json(at)},
                           {"rotation", to_json(q)},
                           {"scale", t.scale}});
      if (t.kind == c_scallop_kind) add_scallop_parts(name, at, q, t.scale, counts);
    }
  }

  // A scallop brings the pearl on its lid and the volume that opens it when the camera swims in.
  void add_scallop_parts(const std::string& scallop, const vec3& at, const quat& q, float scale,
                         std::map<std::string, int>& counts) {
    // Uses the same counters as add_things, so pearls placed by the level and pearls brought by
    // scallops do not end up with the same name.
    const std::string pearl = "pearl_" + std::to_string(counts["pearl"]++);
    // Takes the digits after the last underscore, so scallop_3 gets scallop_trigger_3.
    const std::string n = scallop.substr(scallop.rfind('_') + 1);
    // The pearl is an object of its own, not a child of the scallop, so the scallop's position,
    // rotation and scale are applied by hand. At scale 2 the local offset becomes (0, 0.03, 0.34)
    // before it is rotated, and the pearl's scale is 1.4.
    m_objects.push_back({{"name", pearl},
                         {"template", "gameobjects/things/pearl"},
                         {"position", to_json(at + q * (c_pearl_in_scallop * scale))},
                         {"rotation", to_json(q)},
                         {"scale", scale * c_pearl_scale}});
    // Centred above the shell and towards its front, in the scallop's own frame, so that the
    // volume leans with the wall.
    const vec3 centre = at + q * (vec3(0.0f, 0.1f, 0.1f) * scale);
    // The trigger reaches the lid, the open pose, the pearl and its particles by scene path;
    // renaming any of these objects means changing the strings here too. This object has no scale
    // of its own, so the sphere's radius carries it: a scallop of scale 1.5 gets a radius of 0.9.
    m_objects.push_back(
        {{"name", "scallop_trigger_" + n},
         {"layer", physics_layers::tutorial_trigger()},
         {"position", to_json(centre)},
         {"rotation", to_json(q)},
         {"components",
          {{{"type", "rigid_body"}, {"m_is_kinematic", true}, {"m_use_gravity", false}},
           {{"type", "sphere_collider"}, {"m_is_trigger", true}, {"m_radius", c_scallop_trigger_radius * scale}},
           {{"type", "audio_source"},
            {"m_clip", "sounds/scallop_open"},
            {"m_volume", 0.8},
            {"m_loop", false},
            {"m_play_on_awake", false},
            {"m_spatial_blend", 0.7},
            {"m_max_distance", 12}},
           {{"type", "audio_controller"}},
           {{"type", "scallop_trigger"},
            {"m_scallop_tr", "/" + scallop + "/scallop_lid"},
            {"m_target_tr", "/" + scallop + "/scallop_lid_open"},
            {"m_scallop_top", "/" + pearl},
            {"m_pearl_particles", "/scallop_trigger_" + n + "/pearl_particles"}}}},
         // Glints rising off the shell, along the wall's normal.
         {"children", {{{"name", "pearl_particles"}, {"template", "particles/pearl_sparkle"}, {"rotation", {-90, 0, 0}}}}}});
  }

  // A box across the tube at a distance, `depth` long along the path.
  json volume(const std::string& name, float s, float depth, json components) const {
    // The box is centred on s and square across the tube: a radius of 1.7 becomes 1.955 with the
    // margin, hence sides of 3.91. A depth of 1 at distance 20 covers 19.5 to 20.5 on a straight
    // stretch.
    const float r = radius_at(s) * c_volume_margin;
    // components was taken by value, so the collider joins a copy of the caller's list.
    components.push_back({{"type", "box_collider"}, {"m_is_trigger", true}, {"m_size", {2 * r, 2 * r, depth}}});
    return {{"name", name},
            {"layer", physics_layers::tutorial_trigger()},
            {"position", to_json(m_path.point_at(s))},
            {"rotation", to_json(m_path.rotation_at(s))},
            {"components", components}};
  }

  void add_audio() {
    if (m_d.music) {
      const auto& m = *m_d.music;
      // The source does not play on awake; music_start, added next, points at it by the path
      // "/level_music" and carries the fade time. The two names must agree.
      m_objects.push_back({{"name", "level_music"},
                           {"components",
                            {{{"type", "audio_source"},
                              {"m_clip", "sounds/" + m.clip},
                              {"m_volume", m.volume},
                              {"m_loop", true},
                              {"m_play_on_awake", false},
                              {"m_spatial_blend", 0}},
                             {{"type", "audio_controller"}}}}});
      m_objects.push_back(volume("music_start", m.at, 1.0f,
                                 {{{"type", "music_trigger"}, {"m_audio_controller", "/level_music"}, {"m_fade_time", m.fade}}}));
    }
    for (std::size_t i = 0; i < m_d.sounds.size(); ++i) {
      const auto& s = m_d.sounds[i];
      // Source and trigger share one object, so the sound comes from the place where it is set
      // off. The index keeps the names apart when a clip is used twice.
      m_objects.push_back(volume("sound_" + std::to_string(i) + "_" + s.clip, s.at, 1.0f,
                                 {{{"type", "audio_source"},
                                   {"m_clip", "sounds/" + s.clip},
                                   {"m_volume", s.volume},
                                   {"m_loop", false},
                                   {"m_play_on_awake", false},
                                   {"m_spatial_blend", 0.7},
                                   {"m_max_distance", s.range}},
                                  {{"type", "sound_trigger"}}}));
    }
  }

  void add_triggers() {
    // These note which hint and tutorial objects the level needs. They are created after the loop,
    // once per level, however many triggers ask for them.
    bool hints = false, sequence = false, tutorial = false;
    std::map<std::string, int> counts;
    for (const auto& t : m_d.triggers) {
      // Counted per type and lesson: a second "move" tutorial becomes tutorial_move_1, while the
      // first "look" starts again at 0.
      const std::string n = std::to_string(counts[t.type + "/" + t.lesson]++);
      if (t.type == "tutorial") {
        tutorial = true;
        m_objects.push_back(volume("tutorial_" + t.lesson + "_" + n, t.at, t.length.value_or(1.0f),
                                   {{{"type", "rigid_body"}, {"m_is_kinematic", true}, {"m_use_gravity", false}},
                                    {{"type", "tutorial_trigger"}}}));
      } else if (t.type == "hints") {
        // The object's name carries no number, so a second one would share it.
        if (hints) fail("triggers", "a level has one hint trigger");
        hints = true;
        m_objects.push_back(volume("hint_trigger", t.at, t.length.value_or(1.0f), {{{"type", "hint_trigger"}}}));
      } else if (t.type == "hint_sequence") {
        if (sequence) fail("triggers", "a level has one hint sequence");
        sequence = true;
        m_objects.push_back(volume("hint_1_2_trigger", t.at, t.length.value_or(1.0f), {{{"type", "hint_1_2_trigger"}}}));
      } else if (t.type == "transition") {
        // The borders close while the endoscope is anywhere in the stretch.
        const float len = t.length.value_or(4.0f);
        // volume() centres its box, so half the length is added to make the stretch begin at "at":
        // 50 with length 4 is centred on 52 and covers 50 to 54. The other types stay centred on
        // "at". Near the end of the path the centre is held at the last point.
        m_objects.push_back(volume("transition_borders_trigger_" + n, std::min(m_path.length(), t.at + len * 0.5f), len,
                                   {{{"type", "transition_ui_trigger"}}}));
      } else if (t.type == "end") {
        m_objects.push_back(volume("level_end_" + n, t.at, t.length.value_or(1.5f), {{{"type", "level_transition_trigger"}}}));
      } else if (t.type == "fade_out") {
        m_objects.push_back(volume("level_fade_out_" + n, t.at, t.length.value_or(1.5f), {{{"type", "level_exit_trigger"}}}));
      } else if (t.type == "door") {
        // The endoscope coming up to the step's door opens it.
        m_objects.push_back(volume("door_trigger_" + n, t.at, t.length.value_or(1.5f),
                                   {{{"type", "rigid_body"}, {"m_is_kinematic", true}, {"m_use_gravity", false}},
                                    {{"type", "door_trigger"}}}));
      }
    }
    // Tested after the loop because the two may be written in either order.
    if (hints && sequence) fail("triggers", "the hints of level 1-1 and the sequence of level 1-2 do not share a level");
    if (hints) {
      m_objects.push_back({{"name", "hints"}, {"components", {{{"type", "hint_manager"}}}}});
      // The four panels come from one template; in this output their names alone tell them apart.
      for (const char* lesson : {"scan", "cut", "laser", "flush"})
        m_objects.push_back({{"name", std::string("hint_") + lesson}, {"template", c_hint_template}});
    }
    if (sequence) m_objects.push_back({{"name", "hint_1_2"}, {"template", c_hint_sequence_template}});
    if (tutorial) {
      m_objects.push_back({{"name", "tutorials"}, {"components", {{{"type", "tutorial_ui_manager"}}}}});
      m_objects.push_back({{"name", "tutorial_move_kb_ui"}, {"template", c_tutorial_template}});
      m_objects.push_back({{"name", "tutorial_move_gp_ui"}, {"template", c_tutorial_template}});
    }
  }

  void add_places() {
    for (std::size_t i = 0; i < m_d.places.size(); ++i) {
      const auto& p = m_d.places[i];
      const std::string member = "places[" + std::to_string(i) + "]";
      // Starts from the centreline pose, looking along the path. A place on the wall replaces both
      // position and rotation, an offset moves the position only, and an angle without either
      // changes nothing.
      vec3 at = m_path.point_at(p.at);
      quat q = m_path.rotation_at(p.at);
      if (p.on_wall) {
        // parse refuses a wall place without an angle, so the dereference is valid.
        const auto h = wall_at(p.at, *p.angle, member);
        vec3 forward = engine::math::project_on_plane(m_path.tangent_at(p.at), h.normal);
        if (glm::length(forward) < 1e-3f) forward = engine::math::project_on_plane(m_path.right_at(p.at), h.normal);
        at = h.point + h.normal * p.lift;
        q = engine::math::look_rotation(forward, h.normal);
      } else if (p.angle && p.offset > 0.0f) {
        const auto h = wall_at(p.at, *p.angle, member);
        // at still holds the centreline point here, so the offset is the fraction of the way out
        // to the wall: 0.5 lands halfway.
        at += (h.point - at) * p.offset;
      }
      // Turns about the up axis of whichever pose was chosen: the wall's normal for a place on the
      // wall, the path's up direction otherwise.
      q = q * engine::math::angle_axis(p.turn, vec3(0, 1, 0));
      // The copied members form the base, and the computed name, position and rotation are written
      // over it.
      json o = p.object;
      o["name"] = p.name;
      o["position"] = to_json(at);
      o["rotation"] = to_json(q);
      if (p.across) {
        // Across the tube, on the trigger layer, reached by the endoscope alone.
        const float r = radius_at(p.at) * c_volume_margin;
        if (!o.contains("components")) o["components"] = json::array();
        // Appended to the components the level gave, which stay in place; a layer given by the
        // level is replaced by the trigger layer below.
        o["components"].push_back({{"type", "box_collider"}, {"m_is_trigger", true}, {"m_size", {2 * r, 2 * r, *p.across}}});
        o["layer"] = physics_layers::tutorial_trigger();
      }
      m_objects.push_back(o);
    }
  }

  // Held by reference, so the description must outlive the builder; expand creates the builder,
  // uses it and drops it within one expression.
  const level_description& m_d;
  std::string m_file;
  // The order of these three declarations matters, since members are initialised in it: the tube
  // is computed from the path, and the wall surface from the tube.
  level_path m_path;
  json m_tube;
  wall_surface m_wall;
  json m_objects = json::array();
};

// Exists for its side effect: initialising it registers the generator during static
// initialisation, before main runs.
const bool k_registered = [] {
  engine::register_scene_generator(level_expansion::c_generator, &level_expansion::generate);
  return true;
}();

}  // namespace

// Gives the factor on the base radius at a distance: the widths are interpolated first, then each
// chamber multiplies the result. Widths of 1 at 0 and 2 at 10 give 1.5 at 5; before the first and
// after the last entry the nearest one holds. No widths and no chambers give 1.
float level_expansion::radius_factor(const level_description& d, float at) {
  float f = 1.0f;
  if (!d.widths.empty()) {
    auto w = d.widths;
    // The sort is stable so that two entries at one distance keep their written order and form a
    // step: after a segment leading up to them, 1 and then 2 at distance 10 give 1 at 10 itself
    // and 2 right behind it.
    std::stable_sort(w.begin(), w.end(), [](auto& a, auto& b) { return a.first < b.first; });
    if (at <= w.front().first) {
      f = w.front().second;
    } else if (at >= w.back().first) {
      f = w.back().second;
    } else {
      for (std::size_t i = 0; i + 1 < w.size(); ++i)
        if (at >= w[i].first && at <= w[i + 1].first) {
          const float span = w[i + 1].first - w[i].first;
          f = span > 0 ? engine::math::lerp(w[i].second, w[i + 1].second, (at - w[i].first) / span) : w[i + 1].second;
          break;
        }
    }
  }
  for (const auto& c : d.chambers) {
    // off is the distance beyond the chamber's full-width part. For a chamber at 30 with length 6,
    // width 1.8 and ramp 2.5, distance 32 gives the full 1.8, 34.25 is halfway down the ramp and
    // gives 1.4, and from 35.5 on the factor is 1. Overlapping chambers multiply.
    const float off = std::fabs(at - c.at) - c.length * 0.5f;
    const float k = off <= 0.0f ? 1.0f : smooth01(1.0f - off / c.ramp);
    f *= 1.0f + (c.width - 1.0f) * k;
  }
  return f;
}

namespace {
// A level gives a pouch's place round the wall as it places everything, from the floor looking
// along the path; the tube turns its rings by carrying the first one's frame along the bends.
// The pouch gets the tube's angle for the same side of the wall, worked out the way the tube
// generator builds its rings.
void place_pouches(json& pouches, const json& tube, const level_path& path) {
  if (!pouches.is_array()) return;  // the wall's reader names the fault
  const float L = path.length();
  // The fallback repeats the one in colon_tube; a value that is not a number is left for the tube
  // generator to report.
  const float rpu = tube["rings_per_unit"].is_number() ? tube["rings_per_unit"].get<float>() : 5.0f;
  // The ring count has to follow the generator's own rule, or the frame below would belong to a
  // different ring. A path of 40 units at 5 rings per unit has 201 rings, and a pouch at 12 falls
  // on ring 60.
  const int rings = std::max(2, static_cast<int>(std::lround(L * std::max(rpu, 0.01f))) + 1);
  for (auto& p : pouches) {
    if (!p.is_object() || !p.contains("angle") || !p["angle"].is_number() || !p.contains("at") || !p["at"].is_number())
      continue;
    const float at = engine::math::clamp(p["at"].get<float>(), 0.0f, L);
    const int ring = static_cast<int>(std::lround(at / std::max(L, 1e-6f) * static_cast<float>(rings - 1)));
    vec3 t = path.tangent_at(0.0f);
    // On a path that starts almost straight up or down, the vertical axis has next to nothing left
    // after the projection below, so another axis is used.
    const vec3 up = std::fabs(t.y) > 0.99f ? vec3(1, 0, 0) : vec3(0, 1, 0);
    vec3 normal = glm::normalize(up - t * glm::dot(up, t));
    // Walks from the first ring each time, because the frame at a ring depends on the bends before
    // it. Each step turns the normal by the bend between two tangents, then removes what leans
    // along the new tangent and normalises, so that rounding does not build up over hundreds of
    // rings.
    for (int r = 1; r <= ring; ++r) {
      const vec3 next = path.tangent_at(L * static_cast<float>(r) / static_cast<float>(rings - 1));
      normal = engine::math::from_to_rotation(t, next) * normal;
      normal = glm::normalize(normal - next * glm::dot(normal, next));
      t = next;
    }
    const vec3 binormal = glm::cross(t, normal);
    const vec3 want = path.direction_at(at, p["angle"].get<float>());
    // Measures the wanted direction within the ring's frame, in radians from the normal towards
    // the binormal: a direction along the normal gives 0, one along the binormal a quarter turn.
    p["tube_angle"] = std::atan2(glm::dot(want, binormal), glm::dot(want, normal));
    // The level's angle is taken out once converted, so a pouch is not left with two angles
    // measured from different directions.
    p.erase("angle");
  }
}
}  // namespace

// Builds the description for the tube generator. It runs while the builder is being constructed,
// before distances are checked, and reads the description without changing it.
json level_expansion::colon_tube(const level_description& d, const level_path& path) {
  const float L = path.length();
  json points = json::array();
  for (const auto& p : d.path) points.push_back(to_json(p));
  json profile = json::array();
  // Rounding up keeps the keys at most 0.25 units apart and puts the last one exactly at the end:
  // 50.1 units give 201 steps and 202 keys.
  const int steps = std::max(1, static_cast<int>(std::ceil(L / c_profile_step)));
  for (int i = 0; i <= steps; ++i) {
    const float s = L * static_cast<float>(i) / static_cast<float>(steps);
    // Keys are fractions of the length. The division is sound because parse refuses neighbouring
    // points that coincide, which leaves the path a length.
    profile.push_back({s / L, radius_factor(d, s)});
  }
  const json& w = d.wall;
  // The tube generator checks these and names the bad one.
  auto wall_or = [&](const char* k, json fallback) { return w.contains(k) ? w[k] : fallback; };
  // Values given in "wall" go in as written, and the defaults fill in for absent members alone.
  json tube = {{"generator", "tube"},
               {"points", points},
               {"radius", d.radius},
               {"radius_profile", profile},
               {"segments", wall_or("segments", 22)},
               {"rings_per_unit", wall_or("rings_per_unit", 5.0)},
               {"noise", wall_or("noise", 0.08)},
               {"seed", d.seed},
               {"uv_scale", wall_or("uv_scale", json::array({2, 0.35}))},
               {"caps", true},
               {"color_noise", wall_or("color_noise", 0.1)},
               // Drawn chunk by chunk: only what lies in view and inside the fog.
               {"chunk_length", c_wall_chunk_length}};
  if (w.contains("folds")) {
    // Pouches are converted in the tube's copy, so the description keeps its own angles. This must
    // follow the building of the tube, whose rings_per_unit place_pouches reads.
    tube["folds"] = w["folds"];
    if (tube["folds"].is_object() && tube["folds"].contains("pouches")) place_pouches(tube["folds"]["pouches"], tube, path);
  }
  json colors = json::array();
  // Distances in the description are in units and become fractions here: 20 on a path of 50 gives
  // 0.4, and one past the end is held at 1. The default rows below are fractions already.
  if (w.contains("colors")) {
    // Checked when the description was read.
    for (auto& c : w["colors"]) colors.push_back({engine::math::clamp01(c[0].get<float>() / L), c[1], c[2], c[3], 0});
  } else {
    colors = json::array({{0, 0.84, 0.42, 0.4, 0}, {0.5, 0.9, 0.46, 0.44, 0}, {1, 0.8, 0.36, 0.36, 0}});
  }
  tube["colors"] = colors;
  return tube;
}

json level_expansion::expand(const level_description& d, const std::string& file) { return builder(d, file).build(); }

json level_expansion::generate(const json& doc, const std::string& file) {
  if (doc.contains("description")) {
    // Once a document refers to a description, other members beside it are refused, except those
    // starting with "_"; they would otherwise be dropped without a word.
    if (!doc["description"].is_string())
      throw engine::data_error(file + ": level description: description: expected a resource path");
    for (auto it = doc.begin(); it != doc.end(); ++it)
      if (it.key() != "generator" && it.key() != "description" && (it.key().empty() || it.key()[0] != '_'))
        throw engine::data_error(file + ": level description: " + it.key() +
                                 ": write the level in its description, not beside the reference");
    const std::string path = doc["description"].get<std::string>();
    try {
      // Caught and thrown again so that the message names the scene document and its member, not
      // just the bad path.
      engine::resources::check_path(path);
    } catch (const engine::data_error& e) {
      throw engine::data_error(file + ": level description: description: " + e.what());
    }
    // Used for its file name: faults inside the description are then reported against the
    // description's own file, not the scene that refers to it.
    const auto found = engine::resources::find_text(path);
    auto j = engine::resources::load_json(path);
    if (!j || !found) throw engine::data_error(file + ": level description: no description \"" + path + "\"");
    return expand(level_description::parse(*j, found->string()), found->string());
  }
  // With no reference, the scene document itself is the level.
  return expand(level_description::parse(doc, file), file);
}

}  // namespace pellimor
