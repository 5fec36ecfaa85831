// Compiled as a part of the application, which sees every production layer:
// this include of a test double must fail, or production code could use one.
#include "support/scripted_prompts.h"
