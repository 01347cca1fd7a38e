#pragma once

// The one place that includes OpenGL ES 3.0 for the drawing backend.

#include <GLES3/gl3.h>
