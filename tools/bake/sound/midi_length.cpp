#include "bake/sound/midi_length.h"

#include <algorithm>
#include <cmath>

#include "bake/support.h"

namespace kestrune::bake {
namespace {

constexpr int kNoteOff = 0x80;
constexpr int kProgramChange = 0xc0;
constexpr int kChannelPressure = 0xd0;
constexpr int kMeta = 0xff;
constexpr int kTempo = 0x51;
constexpr int kMetre = 0x58;

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return bytes_.empty(); }

    Reader take(std::size_t size) {
        if (size > bytes_.size()) throw Fault("the MIDI file is cut short");
        const Reader part(bytes_.substr(0, size));
        bytes_.remove_prefix(size);
        return part;
    }
    /// The body of a chunk, which follows its tag and its size.
    Reader chunk() {
        take(4);
        return take(number(4));
    }
    unsigned number(std::size_t size) {
        unsigned value = 0;
        for (const unsigned char byte : take(size).bytes_) value = value << 8 | byte;
        return value;
    }
    /// Seven bits to the byte; the eighth says that more follow.
    unsigned varyingNumber() {
        unsigned value = 0;
        for (bool more = true; more;) {
            const unsigned byte = number(1);
            value = value << 7 | (byte & 0x7f);
            more = byte & 0x80;
        }
        return value;
    }

private:
    std::string_view bytes_;
};

struct Timing {
    double quarterSeconds = 0.5;
    double quartersInBar = 4;
};

void readMeta(Reader& track, Timing& timing) {
    const unsigned kind = track.number(1);
    Reader data = track.take(track.varyingNumber());
    if (kind == kTempo) timing.quarterSeconds = data.number(3) / 1e6;
    if (kind == kMetre) {
        const unsigned beats = data.number(1);
        timing.quartersInBar = 4 * beats / std::exp2(data.number(1));
    }
}

/// The tick at which the track's last note ends; 0 without notes. abc2midi writes the status of every event.
unsigned lastNoteEnd(Reader track, Timing& timing) {
    unsigned now = 0;
    unsigned end = 0;
    while (!track.atEnd()) {
        now += track.varyingNumber();
        const unsigned status = track.number(1);
        const unsigned kind = status & 0xf0;
        if (status == kMeta) {
            readMeta(track, timing);
        } else {
            track.take(kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
        }
        if (kind == kNoteOff) end = now;
    }
    return end;
}

}  // namespace

double midiSeconds(std::string_view midi) {
    Reader file(midi);
    Reader header = file.chunk();
    header.take(4);  // The format and the number of tracks.
    const double ticksInQuarter = header.number(2);

    Timing timing;
    unsigned end = 0;
    while (!file.atEnd()) end = std::max(end, lastNoteEnd(file.chunk(), timing));

    // Notes are played a few ticks late, which must not count as another bar.
    constexpr double kLateBars = 0.03;
    const double bars = std::ceil(end / ticksInQuarter / timing.quartersInBar - kLateBars);
    return bars * timing.quartersInBar * timing.quarterSeconds;
}

}  // namespace kestrune::bake
