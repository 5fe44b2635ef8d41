#pragma once
#include "menus/listed.hpp"
