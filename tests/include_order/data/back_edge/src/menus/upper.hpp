#pragma once
#include "frame/lower.hpp"
#include <vector>
