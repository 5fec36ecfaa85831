// The same include from a program that links the test doubles: this must
// compile, so that the failure of its twin is the layering's and not the probe's.
#include "support/scripted_prompts.h"
