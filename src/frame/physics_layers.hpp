#pragma once
// The physics layers the game puts its objects on and casts its rays against, taken by name
// from the project's layer settings (assets/physics_layers.json, read once), which alone
// number them. A name the settings do not give is a data error naming the file.
#include <cstdint>
#include <string_view>

namespace pellimor::physics_layers {

// The layer of that name in the loaded settings.
int named(std::string_view name);

// The game's own layers, each looked up once: rays ask for their masks every frame.
struct game_layers {
  int default_layer, ignore_raycast, colon, camera, scan_results, tutorial_trigger, obstruction;
};
const game_layers& game();

inline int default_layer() { return game().default_layer; }
inline int ignore_raycast() { return game().ignore_raycast; }
inline int colon() { return game().colon; }
inline int camera() { return game().camera; }
inline int scan_results() { return game().scan_results; }
inline int tutorial_trigger() { return game().tutorial_trigger; }
inline int obstruction() { return game().obstruction; }

// A ray's mask of the one layer.
inline std::uint32_t only(int layer) { return 1u << layer; }
// The wall and what is fixed on it: what stops the endoscope and the instruments' arm.
inline std::uint32_t wall_mask() { return only(colon()) | only(obstruction()); }
// What the instruments' aiming rays see: the wall, what is fixed on it and what lies loose.
inline std::uint32_t aim_mask() { return only(default_layer()) | wall_mask(); }

}  // namespace pellimor::physics_layers
