#define TRANSPARENT 1
#include "lit.frag"
