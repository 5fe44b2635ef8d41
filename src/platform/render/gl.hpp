#pragma once
// OpenGL ES 3.0, linked directly as on Android.
#include <GLES3/gl3.h>
