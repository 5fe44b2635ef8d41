#pragma once
// The engine knows nothing of the game.
#include "frame/lower.hpp"
