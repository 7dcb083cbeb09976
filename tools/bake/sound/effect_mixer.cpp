#include "bake/sound/effect_mixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "bake/sound/abc.h"
#include "bake/sound/sox.h"

namespace kestrune::bake {
namespace {

/// About the time over which the ear judges how loud a short sound is.
constexpr double kLoudnessSeconds = 0.1;
/// A layer that began or ended faster would click.
constexpr double kEdgeSeconds = 0.002;

struct Shape {
    std::string_view name;
    double (*gainAt)(double progress);
};

constexpr std::array kShapes{
    Shape{"hit", [](double t) { return std::pow(1 - t, 3); }},
    Shape{"cry", [](double t) { return std::min(t * 12, 1.0) * (1 - t * t); }},
    Shape{"arch", [](double t) { return std::pow(std::sin(std::numbers::pi * t), 2); }},
    Shape{"swell", [](double t) { return t * t * std::min((1 - t) * 16, 1.0); }},
};

void applyShape(Wave& wave, const std::string& name) {
    const auto shape = std::ranges::find(kShapes, name, &Shape::name);
    if (shape == kShapes.end()) throw Fault("no layer is of the kind " + name);
    const auto length = static_cast<double>(wave.samples.size());
    const auto edge = static_cast<double>(wave.samplesIn(kEdgeSeconds));
    for (double at = 0; float& sample : wave.samples) {
        sample *= static_cast<float>(shape->gainAt(at / length) * std::min({at / edge, (length - at) / edge, 1.0}));
        ++at;
    }
}

/// The source is a length, then what sox's `synth` takes, then any further effects of sox.
Wave synthesizedLayer(const Workshop& shop, const EffectLayer& layer) {
    const std::string& seconds = layer.source[0];
    Words source(layer.source.begin() + 1, layer.source.end());
    const bool isNoise = source[0].ends_with("noise");
    // Filters overshoot, so the source leaves them room.
    source.insert(source.begin() + (isNoise || source.size() < 2 ? 1 : 2), {"vol", "0.25"});
    if (source[0] == "wind") {
        // sox has no sweeping filter, but low noise times a gliding tone is a gliding band of noise.
        source.erase(source.begin());
        source = Words{"whitenoise", "lowpass", "450", "synth", seconds, "sine", "fmod"} + source;
    }
    Wave wave = synthesize(shop, Words{"synth", seconds} + source);
    applyShape(wave, layer.kind);
    return wave;
}

/// The source is an instrument, the length of a plain note in seconds, and notes in ABC.
Wave notesLayer(const Workshop& shop, const EffectLayer& layer) {
    const std::string& instrument = layer.source[0];
    const std::string abc =
        fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={:.0f}\nK:C\n%%MIDI beat 110 110 110 1\n%%MIDI {}\n{}\n",
                    15 / std::stod(layer.source[1]), instrument == "drums" ? "channel 10" : "program " + instrument,
                    fmt::join(layer.source.begin() + 2, layer.source.end(), " "));
    const Wave stereo = perform(shop, abc).wave;
    Wave mono;
    for (std::size_t i = 0; i + 1 < stereo.samples.size(); i += 2) {
        mono.samples.push_back(stereo.samples[i] + stereo.samples[i + 1]);
    }
    return mono;
}

}  // namespace

Wave mixEffect(const Workshop& shop, const Effect& effect) {
    Wave mix;
    for (const EffectLayer& layer : effect.layers) {
        Wave wave = layer.kind == "notes" ? notesLayer(shop, layer) : synthesizedLayer(shop, layer);
        if (wave.isSilent()) throw Fault(fmt::format("{} is silent", fmt::join(layer.source, " ")));
        wave.amplify(layer.peak - wave.peak());
        for (int i = 0; i < layer.times; ++i) mix.add(wave, layer.start + i * layer.interval);
    }
    if (effect.reverberance > 0) mix = reverberate(shop, std::move(mix), effect.reverberance);
    mix.trimTail();
    mix.level(effect.loudness, kLoudnessSeconds);
    return mix;
}

}  // namespace kestrune::bake
