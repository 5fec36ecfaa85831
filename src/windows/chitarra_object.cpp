// The current object of the main window: the catalogue it is chosen from and
// the notes derived from it.
#include "windows/chitarra.h"

namespace velmo {

void Form1::loadCatalogue() {}

void Form1::deriveNotes(const std::string&, int) {}

void Form1::describeObject() {}

}  // namespace velmo
