#pragma once
// For headers that only point to object templates; resources.hpp (and JSON) stays in the .cpp.
namespace engine {
struct object_template;
}  // namespace engine
