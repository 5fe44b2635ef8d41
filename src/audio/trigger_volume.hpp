#pragma once

namespace engine {
class scene_object;
}

namespace pellimor {

// The audio triggers' volumes: on the tutorial-trigger layer, their collider a trigger.
void make_audio_trigger_volume(engine::scene_object& o);

}  // namespace pellimor
