/*
 * Reads the command line and either bakes the assets or draws contact sheets of the art. Problems
 * travel upwards as lists of messages, and an exception that ends the run becomes such a list of
 * one. The main function prints the messages to the error stream, and any message at all makes the
 * exit code a failure.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <set>

#include "bake/bake.h"
#include "bake/look/contact_sheet.h"
#include "bake/support.h"

namespace kestrune::bake {
namespace {

namespace fs = std::filesystem;
using Faults = std::vector<std::string>;

// An empty path for look, strips or contactSheets means that the option was not given. The strips
// flag inside the view has no option of its own; run sets it.
struct Options {
    fs::path sources = "assets";
    fs::path baked = "build/assets";
    fs::path look;
    fs::path strips;
    fs::path contactSheets;
    std::vector<fs::path> subjects;
    LookOptions view;
};

void describe(CLI::App& app, Options& options) {
    app.add_option("--sources", options.sources, "The assets to bake")->capture_default_str();
    app.add_option("--baked", options.baked, "Where the baked files go")->capture_default_str();
    app.add_option("--look", options.look, "Bake nothing; show the drawings in this PNG");
    app.add_option("--strips", options.strips, "Bake nothing; show each animation as a strip of frames in this PNG");
    app.add_option("--contact-sheets", options.contactSheets, "Bake nothing; show each folder of art in this folder");
    // Takes one argument and splits it at the commas. If it took more, it would swallow the art
    // paths that follow it.
    app.add_option("--only", options.view.only, "Show only names like these: 'MO_00*,CH_001'")
        ->delimiter(',')
        ->allow_extra_args(false);
    app.add_option("--zoom", options.view.zoom, "Pixels to the point")->check(CLI::Range(0.05, 32.0));
    app.add_option("art", options.subjects, "The files or folders to show; all art, when none is given")
        ->check(CLI::ExistingPath);
}

// A folder contributes its .xml files, while a file named directly is taken whatever its
// extension. The library gets paths relative to the sources.
Faults show(Library& library, const Options& options, const std::vector<fs::path>& subjects, const fs::path& out) {
    std::vector<std::string> files;
    for (const fs::path& subject : subjects) {
        for (const fs::path& file : is_directory(subject) ? filesIn(subject, ".xml") : std::vector{subject}) {
            files.push_back(relative(file, options.sources));
        }
    }
    auto [pages, faults] = makeContactSheet(library, files, options.view, out);
    for (const fs::path& page : pages) fmt::print("{}\n", page.string());
    // With a sheet for each folder, a folder may well have nothing that matches the patterns, so
    // that is a fault only for a single sheet.
    if (pages.empty() && faults.empty() && options.contactSheets.empty())
        faults.emplace_back("there is nothing to show");
    return faults;
}

Faults showEachFolder(Library& library, const Options& options) {
    Faults faults;
    for (const auto& entry : fs::directory_iterator(options.sources / "art")) {
        // The folder art/monsters gives monsters.png.
        const fs::path out = options.contactSheets / entry.path().filename().replace_extension(".png");
        std::ranges::move(show(library, options, {entry.path()}, out), std::back_inserter(faults));
    }
    return faults;
}

Faults bakeAll(const Options& options) {
    const auto [jobsRun, faults] =
        bakeAssets({absolute(options.sources), absolute(options.baked)}, {KESTRUNE_TEXTURE_KEY});
    if (jobsRun > 0) fmt::print("Ran {} baking jobs.\n", jobsRun);
    return faults;
}

// Takes its own copy of the options, since it fills in the subjects and switches the view. Contact
// sheets win over the two single images, and baking happens only when none of the three is asked
// for.
Faults run(Options options) {
    if (!is_directory(options.sources)) throw Fault("there is no folder " + options.sources.string());
    Library library(options.sources);
    if (!options.contactSheets.empty()) return showEachFolder(library, options);
    if (options.look.empty() && options.strips.empty()) return bakeAll(options);

    if (options.subjects.empty()) options.subjects = {options.sources / "art"};
    Faults faults;
    // One run can make both images. The strips are skipped after a fault in the first, so its
    // messages are not overwritten.
    for (const fs::path* out : {&options.look, &options.strips}) {
        // Comparing addresses tells the two apart even when both hold the same path.
        options.view.strips = out == &options.strips;
        if (!out->empty() && faults.empty()) faults = show(library, options, options.subjects, *out);
    }
    return faults;
}

}  // namespace
}  // namespace kestrune::bake

int main(int count, char** arguments) try {
    using namespace kestrune::bake;
    CLI::App app("Bakes Kestrune's assets, or shows them.");
    Options options;
    describe(app, options);
    // On a bad option or a request for help, this macro prints the text and returns from main.
    CLI11_PARSE(app, count, arguments);

    Faults faults;
    // Catching here sends a thrown fault through the same printing and exit code as the collected
    // ones.
    try {
        faults = run(options);
    } catch (const std::exception& fault) {
        faults = {fault.what()};
    }
    // A fault in a kit comes up once for each file that includes it.
    for (const std::string& fault : std::set(faults.begin(), faults.end())) fmt::print(stderr, "error: {}\n", fault);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& fault) {
    // What the options or the printing throw ends the bake with its message.
    std::fputs(fault.what(), stderr);
    std::fputc('\n', stderr);
    return EXIT_FAILURE;
}
