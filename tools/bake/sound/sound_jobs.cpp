/*
 * Lists a job for each tune and each sound effect, with its output, a recipe and the work to do.
 * The recipe holds the source text, so it differs when the source does. Nothing is synthesized
 * while the list is made; the work runs when a job is called and carries copies of all that it
 * needs.
 */
#include "bake/sound/sound_jobs.h"

#include "bake/sound/abc.h"
#include "bake/sound/effect_mixer.h"
#include "bake/sound/sox.h"
#include "bake/support.h"

namespace kestrune::bake {
namespace {

namespace fs = std::filesystem;

/// Part of every recipe: raise it when the same sources would now sound different.
constexpr const char* kMethod = "sound 1\n";

constexpr double kTuneLoudness = -26;
constexpr int kTuneReverberance = 45;
// The line breaks on both sides make this match a whole line only.
constexpr std::string_view kPlayedOnce = "\nR:jingle\n";

void bakeTune(const std::string& abc, const fs::path& file) {
    const Workshop shop;
    auto [dry, writtenSeconds] = perform(shop, abc);
    Wave wave = reverberate(shop, std::move(dry), kTuneReverberance);
    if (abc.find(kPlayedOnce) != std::string::npos) {
        wave.trimTail();
    } else {
        wave.wrapAround(writtenSeconds);
    }
    // Levelling comes last, as the reverberation and the treatment of the tail change the samples.
    wave.level(kTuneLoudness, writtenSeconds);
    saveAsVorbis(shop, wave, file);
}

void bakeEffect(const Effect& effect, const fs::path& file) {
    const Workshop shop;
    saveAsWav(shop, mixEffect(shop, effect), file);
}

}  // namespace

std::vector<Job> soundJobs(const Folders& folders) {
    std::vector<Job> jobs;
    const auto add = [&](const std::string& source, const fs::path& name, const std::string& recipe, auto bake) {
        // The name ends in .mp3 for both kinds, though tunes are saved as Vorbis and effects as
        // WAV. Appending keeps any dot in the name, which replacing the extension would not.
        const fs::path output = ("Sound" / name).concat(".mp3");
        // The source is bound already, so the path becomes the second argument of bakeTune or
        // bakeEffect.
        const auto work = std::bind_front(bake, folders.baked / output);
        jobs.push_back({{output}, kMethod + recipe, [source, work] { within(source, work); }});
    };

    for (const fs::path& file : filesIn(folders.sources / "music", ".abc")) {
        const std::string abc = load(file);
        add(file, file.stem(), abc, std::bind_front(bakeTune, abc));
    }
    for (const fs::path& file : filesIn(folders.sources / "sounds", ".txt")) {
        // Tables are parsed here and not in a job, since their effects decide which jobs there
        // are.
        const EffectTable table = within(file, std::bind_front(parseEffectTable, load(file)));
        for (const Effect& effect : table.effects) {
            add(file.string() + ": " + effect.name, fs::path(table.folder) / effect.name, effect.text,
                std::bind_front(bakeEffect, effect));
        }
    }
    return jobs;
}

}  // namespace kestrune::bake
