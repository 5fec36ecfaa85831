// The same include from the finder, which may use it: this must compile, so
// that the failure of its twin is the layering's and not the probe's.
#include "finder/chords/chord_search.h"
