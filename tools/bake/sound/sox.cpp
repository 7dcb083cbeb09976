/*
 * Makes, alters and saves waves by running sox in a Workshop. A wave goes in as raw 32-bit floats
 * through in.raw, and a result comes back in the same form through out.raw, so each run overwrites
 * the files of the one before. The two savers let sox write straight to the caller's path.
 */
#include "bake/sound/sox.h"

#include <fmt/core.h>

namespace kestrune::bake {
namespace {

/// sox clips at full scale between its effects, so what goes in keeps well below.
constexpr double kWorkingPeak = -12;

/// Repeatable, so that noise is the same in every bake.
Words sox() {
    return {"sox", "-R"};
}

Words rawFile(int channels, std::string_view name) {
    return wordsOf(fmt::format("-t f32 -r {} -c {} {}", kSampleRate, channels, name));
}

Words soxReading(const Workshop& shop, const Wave& wave) {
    shop.write("in.raw", wave.bytes());
    return sox() + rawFile(wave.channels, "in.raw");
}

Wave runToWave(const Workshop& shop, const Words& input, int channels, const Words& effects) {
    shop.run(input + rawFile(channels, "out.raw") + effects);
    return Wave::fromBytes(channels, shop.read("out.raw"));
}

}  // namespace

Wave synthesize(const Workshop& shop, const Words& effects) {
    return runToWave(shop, sox() + Words{"-r", std::to_string(kSampleRate), "-n"}, 1, effects);
}

Wave reverberate(const Workshop& shop, Wave wave, int reverberance) {
    wave.amplify(kWorkingPeak - wave.peak());
    // Reverb adds no length of its own, so two seconds of silence are padded on first for the tail
    // to ring in.
    const Words effects = wordsOf(fmt::format("highpass 35 pad 0 2 reverb {} 50 85 100 12 -3", reverberance));
    return runToWave(shop, soxReading(shop, wave), wave.channels, effects);
}

void saveAsWav(const Workshop& shop, const Wave& wave, const std::filesystem::path& file) {
    // The path must be absolute, since sox runs inside the workshop's folder.
    shop.run(soxReading(shop, wave) + Words{"-t", "wav", "-e", "signed", "-b", "16", absolute(file)});
}

void saveAsVorbis(const Workshop& shop, const Wave& wave, const std::filesystem::path& file) {
    shop.run(soxReading(shop, wave) + Words{"-t", "vorbis", "-C", "4", absolute(file)});
}

}  // namespace kestrune::bake
