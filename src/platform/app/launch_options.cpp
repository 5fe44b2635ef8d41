/*
 * Turns the argument list of a run into a launch_options value and builds the help text. Modules
 * add their own options to a shared list through declared_options(), and both the parser and the
 * help read that list, so a declaration must be registered before either runs. Parsing fills a
 * local value and hands it back whole or not at all. It does not touch the current run's options,
 * which change when set_current_launch() is called with a result.
 */
#include "platform/app/launch_options.hpp"

#include <algorithm>
#include <charconv>
#include <utility>

namespace engine {

// The list lives inside the function so that it is built on first use. An option_registration made
// during static initialisation of another source file therefore finds it ready, whatever order the
// files are initialised in.
std::vector<option_declaration>& declared_options() {
  static std::vector<option_declaration> d;
  return d;
}

namespace {
launch_options& current() {
  static launch_options o;
  return o;
}
// Succeeds when the number fills the whole string: "12abc" stops after 12 and fails, as do an
// empty string, a leading space or "+", and a value too large for T. A failed parse may still have
// written to out ("12abc" leaves 12), so callers must drop the result.
template <class T> bool parse_number(const std::string& s, T& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

const launch_options& current_launch() { return current(); }
// Assigns into the one static object, so references handed out by current_launch() stay valid and
// show the new values.
void set_current_launch(const launch_options& o) { current() = o; }

std::string launch_help() {
  std::vector<std::pair<std::string, std::string>> rows = {
      {"--scene NAME", "start at this scene (default: the first of the scene list)"},
      {"--frames N", "run N frames, then exit"},
      {"--fixed-frame-time S", "advance the clock by S seconds per frame"},
      {"--input-script FILE", "replay an input timeline"},
      {"--record-input FILE", "write this run's inputs as a timeline to replay"},
      {"--seed N", "seed the random generator"},
      {"--data-dir DIR", "persistent data folder"},
      {"--headless", "draw off-screen (no window)"},
      {"--no-render", "simulate without drawing"},
      {"--quit-on-scene NAME[:N]", "exit with 0 when this scene loads (the N-th time)"},
      {"--screenshot FILE", "write the composed frame as PNG"},
      {"--screenshot-frame N", "... of the Nth frame, 1 the first (default: the last)"},
      {"--size WxH", "window size (default 1280x720)"},
      {"--help", "this text"},
  };
  for (auto& d : declared_options()) rows.emplace_back(d.name + (d.takes_value ? " VALUE" : ""), d.help);
  // One column for the texts, two spaces clear of the longest option.
  std::size_t column = 0;
  // The built-in rows alone give 24, the length of "--quit-on-scene NAME[:N]", so "--help" with
  // its 6 characters is followed by 24 + 2 - 6 = 20 spaces. As the column is the longest length,
  // the subtraction below cannot wrap around.
  for (auto& [left, help] : rows) column = std::max(column, left.size());
  std::string h = "usage: pellimor [options]\n";
  for (auto& [left, help] : rows) h += "  " + left + std::string(column + 2 - left.size(), ' ') + help + "\n";
  return h;
}

std::optional<launch_options> parse_launch_options(const std::vector<std::string>& args, std::string& error,
                                                   bool& show_help) {
  launch_options o;
  show_help = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value and moves i past it, so the loop does not read it as an
    // option. The value is taken as it stands, even when it begins with "--".
    auto need = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad option later in the list still gives nullopt, with
      // show_help already set.
      show_help = true;
    } else if (a == "--scene") {
      if (!need(o.scene)) return std::nullopt;
    } else if (a == "--frames") {
      if (!need(v) || !parse_number(v, o.frames) || o.frames < 0) {
        error = "--frames needs a whole number";
        return std::nullopt;
      }
    } else if (a == "--fixed-frame-time") {
      if (!need(v)) return std::nullopt;
      try {
        o.fixed_frame_time = std::stod(v);
      } catch (...) {
        o.fixed_frame_time = -1;
      }
      // Written as a negated comparison so that NaN is refused too, along with zero, negative
      // numbers and the -1 set when stod throws.
      if (!(o.fixed_frame_time > 0.0)) {
        error = "--fixed-frame-time needs a positive number of seconds";
        return std::nullopt;
      }
    } else if (a == "--input-script") {
      if (!need(o.input_script)) return std::nullopt;
    } else if (a == "--record-input") {
      if (!need(o.record_input)) return std::nullopt;
    } else if (a == "--seed") {
      std::uint64_t s = 0;
      if (!need(v) || !parse_number(v, s)) {
        error = "--seed needs a whole number";
        return std::nullopt;
      }
      o.seed = s;
    } else if (a == "--data-dir") {
      if (!need(o.data_dir)) return std::nullopt;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--no-render") {
      o.no_render = true;
      o.headless = true;
    } else if (a == "--quit-on-scene") {
      if (!need(o.quit_on_scene)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!need(o.screenshot)) return std::nullopt;
    } else if (a == "--screenshot-frame") {
      if (!need(v) || !parse_number(v, o.screenshot_frame) || o.screenshot_frame < 1) {
        error = "--screenshot-frame needs a frame number from 1";
        return std::nullopt;
      }
    } else if (a == "--size") {
      if (!need(v)) return std::nullopt;
      auto x = v.find('x');
      // "1280x720" splits at index 4 into "1280" and "720". "1280x" fails on its empty second
      // half, and "1x2x3" fails because "2x3" is not a number to its end.
      if (x == std::string::npos || !parse_number(v.substr(0, x), o.width) ||
          !parse_number(v.substr(x + 1), o.height) || o.width <= 0 || o.height <= 0) {
        error = "--size needs WIDTHxHEIGHT";
        return std::nullopt;
      }
    } else {
      bool known = false;
      for (auto& d : declared_options()) {
        if (d.name != a) continue;
        known = true;
        if (d.takes_value) {
          if (!need(v)) return std::nullopt;
          // The reference a still names the option's own element although need() has moved i on to
          // the value, so the key is the option name with its dashes.
          o.extra[a] = v;
        } else {
          // The empty entry marks a plain switch as given: has() asks whether the key exists, not
          // what it holds.
          o.extra[a] = "";
        }
      }
      if (!known) {
        error = "unknown option " + a;
        return std::nullopt;
      }
    }
  }
  return o;
}

}  // namespace engine
