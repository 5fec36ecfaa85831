#include "midi/backend/alsa_ports.h"

#include <rtmidi/RtMidi.h>

#include <filesystem>

namespace velmo {

namespace {

constexpr const char* kClientName = "Velmo Guitar";

// Without the sequencer device the ALSA client cannot be made (and both the
// library and RtMidi would print about it before throwing).
bool HasSequencer() {
    std::error_code error;
    return std::filesystem::exists("/dev/snd/seq", error);
}

// The ALSA client, always asked for by name: the JACK client crashes when no
// server runs.
std::unique_ptr<RtMidiOut> MakeClient() {
    if (!HasSequencer())
        return nullptr;
    try {
        return std::make_unique<RtMidiOut>(RtMidi::LINUX_ALSA, kClientName);
    } catch (const RtMidiError&) {
        return nullptr;
    }
}

class AlsaPort : public MidiPort {
public:
    explicit AlsaPort(std::unique_ptr<RtMidiOut> client) : client_(std::move(client)) {}
    ~AlsaPort() override {
        try {
            client_->closePort();
        } catch (const RtMidiError&) {
        }
    }

    bool send(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) override {
        const unsigned char message[3] = {status, data1, data2};
        try {
            client_->sendMessage(message, std::size_t(ShortMessageLength(status)));
            return true;
        } catch (const RtMidiError&) {
            return false;
        }
    }

private:
    std::unique_ptr<RtMidiOut> client_;
};

}  // namespace

std::vector<std::string> AlsaOutputPortNames() {
    std::vector<std::string> names;
    auto client = MakeClient();
    if (!client)
        return names;
    try {
        unsigned count = client->getPortCount();
        for (unsigned i = 0; i < count; ++i)
            names.push_back(client->getPortName(i));
    } catch (const RtMidiError&) {
    }
    return names;
}

std::unique_ptr<MidiPort> OpenAlsaOutputPort(int index) {
    auto client = MakeClient();
    if (!client || index < 0)
        return nullptr;
    try {
        if (unsigned(index) >= client->getPortCount())
            return nullptr;
        client->openPort(unsigned(index));
        if (!client->isPortOpen())
            return nullptr;
    } catch (const RtMidiError&) {
        return nullptr;
    }
    return std::make_unique<AlsaPort>(std::move(client));
}

}  // namespace velmo
