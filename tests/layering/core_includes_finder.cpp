// Compiled as a part of the core, which may include only base and itself: this
// include of the finder must fail, or the layering is no longer enforced.
#include "finder/chords/chord_search.h"
