#pragma once
// A lower folder that reaches up into a higher one, past the listed exception.
#include "frame/lower.hpp"
#include "menus/upper.hpp"
#include "platform/core/base.hpp"
