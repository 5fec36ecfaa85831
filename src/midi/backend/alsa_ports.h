// The output ports of the ALSA sequencer, through RtMidi.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "midi/midi_output.h"

namespace velmo {

// The ports' names, numbered from 0; none when the machine has no sequencer.
std::vector<std::string> AlsaOutputPortNames();

// Port `index` opened, or null when it cannot be opened.
std::unique_ptr<MidiPort> OpenAlsaOutputPort(int index);

}  // namespace velmo
