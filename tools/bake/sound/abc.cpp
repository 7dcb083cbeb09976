#include "bake/sound/abc.h"

#include <fmt/core.h>

#include "bake/sound/midi_length.h"

namespace kestrune::bake {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

}  // namespace

Performance perform(const Workshop& shop, std::string_view abc) {
    shop.write("tune.abc", abc);
    // abc2midi reports success whatever it finds.
    const std::string remarks = shop.run(wordsOf("abc2midi tune.abc -o tune.mid"));
    if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos) {
        throw Fault(remarks);
    }
    const double seconds = midiSeconds(shop.read("tune.mid"));

    // The empty file of commands keeps the user's own settings out.
    shop.run(wordsOf(fmt::format("fluidsynth -niq -f /dev/null -R 0 -C 0 -r {} -T raw -O float -F tune.raw {} tune.mid",
                                 kSampleRate, kSoundFont)));
    return {Wave::fromBytes(2, shop.read("tune.raw")), seconds};
}

}  // namespace kestrune::bake
