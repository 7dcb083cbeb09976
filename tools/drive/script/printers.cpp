/*
 * Reads what a script asks to have printed and gives back a deed that writes it to the script's
 * output. The words are taken while the line is parsed, and the game is looked at when the deed
 * runs, so a line that is not understood prints nothing.
 */
#include "drive/script/printers.h"

#include <cmath>
#include <ostream>

#include "drive/game/screen.h"
#include "drive/script/stored_values.h"
#include "engine/core/log.h"

namespace kestrune::drive {
namespace {

std::string rounded(Vec2 pair) {
    // `lround` rounds halves away from zero and gives an integer, so -0.4 prints as `0` and not as
    // `-0`.
    return fmt::format("{} {}", std::lround(pair.x), std::lround(pair.y));
}

void printTexts(Script& script) {
    for (const Label* label : readableLabels(script.game)) {
        script.out << rounded(label->parent()->toScreen()(label->position())) << ' ' << onOneLine(label->text())
                   << '\n';
    }
}

void printButtons(Script& script) {
    for (const Button* button : pressableButtons(script.game)) {
        const Rect box = button->screenBox();
        script.out << describe(button->command()) << ' ' << rounded(box.centre()) << ' '
                   << rounded({box.width, box.height}) << '\n';
    }
}

void printMissing(Script& script) {
    for (const std::string& asset : missingAssets()) script.out << asset << '\n';
}

void printCommits(Script& script) {
    script.out << script.game.commitsSinceLaunch() << '\n';
}

void printStats(Script& script) {
    script.out << script.game.takeStats().toJson(countNodes(script.game)) << '\n';
}

// Fits a printer that needs no words to the signature a `Verb` wants. The words are left unread,
// so extra ones are refused by the `words.end()` that comes before the deed.
template <void (*print)(Script&)>
Deed plain(Script& script, Words&) {
    return [&script] { print(script); };
}

template <class Entry>
Deed entryValue(Script& script, Words& words) {
    return [&script, entry = Entry(words)] { script.out << entry.show(script.game) << '\n'; };
}

constexpr Verb kPrinters[] = {
    {"profile", entryValue<ProfileEntry>}, {"flag", entryValue<FlagEntry>},  {"texts", plain<printTexts>},
    {"buttons", plain<printButtons>},      {"missing", plain<printMissing>}, {"stats", plain<printStats>},
    {"commits", plain<printCommits>},
};

}  // namespace

Deed parsePrint(Script& script, Words& words) {
    return words.choose(kPrinters).parse(script, words);
}

}  // namespace kestrune::drive
