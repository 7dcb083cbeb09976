/*
 * Turns the words of a line into a question about the running game that can be put again and
 * again. Parsing reads the words once and yields two closures: one answers yes or no, the other
 * tells what was found, for a failure's message. Both look at the game afresh when called, so they
 * follow changes of scene, labels and stored values. They hold the game by reference, and some
 * refer to the words as well, so both must outlive the condition.
 */
#include "drive/script/conditions.h"

#include <fmt/core.h>

#include "app/app_scene.h"
#include "drive/game/screen.h"
#include "drive/script/stored_values.h"
#include "engine/core/log.h"
#include "engine/nodes/skeleton.h"

namespace kestrune::drive {
namespace {

struct Operator {
    std::string_view name;
    bool (*accepts)(std::partial_ordering);
};
// These test the result of `<=>`. An unordered result, as NaN gives, is accepted by `!=` alone.
constexpr Operator kOperators[] = {{"==", std::is_eq},   {"!=", std::is_neq}, {"<", std::is_lt},
                                   {"<=", std::is_lteq}, {">", std::is_gt},   {">=", std::is_gteq}};

struct SceneName {
    std::string_view name;
};
constexpr SceneName kScenes[] = {{"Logo"}, {"GameTitle"}, {"GameScene2"}, {"none"}};

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

Condition sceneIs(Game& game, Words& words) {
    const auto running = [&game] { return game.scene() ? game.scene()->name() : "none"; };
    return {[running, name = words.choose(kScenes).name] { return running() == name; }, running};
}

template <class Entry>
Condition entryCompares(Game& game, Words& words) {
    // The reads must keep this order, since they take the line from left to right: the entry, the
    // operator, then a value that the entry itself parses. For `flag lives >= 3` with 5 stored,
    // `compare` gives greater, which `>=` accepts.
    const Entry entry(words);
    const auto accepts = words.choose(kOperators).accepts;
    return {[=, &game, value = entry.parseValue(words)] { return accepts(entry.compare(game, value)); },
            [=, &game] { return onOneLine(entry.show(game)); }};
}

// Asks whether a readable label has a text that `fits`. The message quotes the first fitting text
// if there is one, which is what a failed `not` needs; otherwise it lists the texts that were
// there.
Condition someLabel(Game& game, const std::function<bool(const std::string&)>& fits) {
    const auto listTexts = [=, &game] {
        constexpr std::size_t kLongestText = 60;
        std::string texts;
        for (const Label* label : readableLabels(game)) {
            const std::string& text = label->text();
            if (fits(text)) return inQuotes(text);
            // Long texts are cut at the first blank or line break from index 60 on, so that words
            // stay whole: with a blank at 64, 64 characters are kept. Without one, `find_first_of`
            // gives `npos` and the full text is kept.
            texts += ' ' + inQuotes(text.substr(0, text.find_first_of(" \n", kLongestText)));
        }
        return texts.empty() ? "no text" : "only" + texts;
    };
    return {[=, &game] { return std::ranges::any_of(readableLabels(game), fits, &Label::text); }, listTexts};
}

Condition textShown(Game& game, Words& words) {
    return someLabel(game, [part = words.text()](const std::string& text) { return contains(text, part); });
}

Condition keyShown(Game& game, Words& words) {
    return someLabel(game, [&game, key = words.text("a translation key")](const std::string& text) {
        // The scene is fetched at the time of asking. With no scene, or one that is not an
        // `AppScene`, the cast gives null and nothing fits.
        const auto* scene = dynamic_cast<const AppScene*>(game.scene());
        return scene && scene->texts.has(key) && matchesFormat(text, scene->texts[key]);
    });
}

Condition pictureShown(Game& game, Words& words) {
    const auto shown = [&game, name = words.text("a picture")] { return shownPictures(game, name); };
    return {[shown] { return !shown().empty(); },
            [shown] {
                const auto sprites = shown();
                if (sprites.empty()) return std::string("none shown");
                const Vec2 centre = sprites.front()->screenBox().centre();
                return fmt::format("one at {:.0f} {:.0f}", centre.x, centre.y);
            }};
}

std::string boxText(const Rect& box) {
    return fmt::format("{:.0f}..{:.0f} x {:.0f}..{:.0f}", box.x, box.right(), box.y, box.top());
}

/// Holds when a label with the text can be read, and none of them overlaps a figure.
Condition textClear(Game& game, Words& words) {
    const auto labels = [&game, part = words.text()] {
        auto found = readableLabels(game);
        std::erase_if(found, [&part](const Label* label) { return !contains(label->text(), part); });
        return found;
    };
    // The first such label that lies on a figure, and what it lies on.
    const auto clash = [&game, labels]() -> std::optional<std::string> {
        for (const Label* label : labels()) {
            const Rect box = label->screenBox();
            for (const Skeleton* figure : shownNodes<Skeleton>(game)) {
                if (!box.intersects(figure->screenBox())) continue;
                return fmt::format("{} at {} on a figure at {}", inQuotes(label->text()), boxText(box),
                                   boxText(figure->screenBox()));
            }
        }
        return std::nullopt;
    };
    // A text that is not there must not count as clear, hence the test for labels besides the one
    // for a clash.
    return {[labels, clash] { return !labels().empty() && !clash(); },
            [labels, clash] {
                if (labels().empty()) return std::string("no such text");
                // `value_or` has its argument built even when there is a clash, so `front` relies
                // on the check above for an empty list.
                return clash().value_or("it clear at " + boxText(labels().front()->screenBox()));
            }};
}

Condition buttonPressable(Game& game, Words& words) {
    const Command command = words.command();
    return {[=, &game] { return pressableButton(game, command) != nullptr; },
            [=, &game] { return describeButtons(game, command); }};
}

Condition someLine(const std::set<std::string, std::less<>>& lines, const std::string& part) {
    // `find` refers to the caller's `part`, which lies in the `Words` of the line, so that line
    // must live as long as the condition.
    const auto find = [&] { return std::ranges::find_if(lines, [&](auto& line) { return contains(line, part); }); };
    return {[find, &lines] { return find() != lines.end(); },
            [find, &lines] { return find() != lines.end() ? inQuotes(*find()) : "none since the launch"; }};
}

Condition nothingMissing(Game&, Words&) {
    const auto listMissing = [] {
        std::string list;
        for (const std::string& asset : missingAssets()) list += (list.empty() ? "" : ", ") + asset;
        return (list.empty() ? "nothing" : list) + " missing";
    };
    return {[] { return missingAssets().empty(); }, listMissing};
}

Condition opposite(Game& game, Words& words) {
    const Condition inner = parseCondition(game, words);
    // `found` is passed on unchanged, because it tells how things stand whichever answer was
    // wanted. The inner condition comes from the same table, so `not not` works too.
    return {std::not_fn(inner.holds), inner.found};
}

struct ConditionKind {
    std::string_view name;
    Condition (*parse)(Game&, Words&);
};
constexpr ConditionKind kConditions[] = {
    {"scene", sceneIs},
    {"profile", entryCompares<ProfileEntry>},
    {"flag", entryCompares<FlagEntry>},
    {"text", textShown},
    {"key", keyShown},
    {"button", buttonPressable},
    {"picture", pictureShown},
    {"clear", textClear},
    {"request", [](Game& game, Words& words) { return someLine(game.requests(), words.text()); }},
    {"log", [](Game& game, Words& words) { return someLine(game.log(), words.text()); }},
    {"complete", nothingMissing},
    {"not", opposite},
};

}  // namespace

Condition parseCondition(Game& game, Words& words) {
    return words.choose(kConditions).parse(game, words);
}

}  // namespace kestrune::drive
