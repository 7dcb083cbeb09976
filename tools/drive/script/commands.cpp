/*
 * Turns a line of a script into a Deed, a function that carries the line out when it is called.
 * Parsers read and check their words first and return a closure that holds the values, so a
 * malformed line is refused before it has done anything. The table pairs verbs with parsers, and
 * templates make those that only call a method, choose a setting or write a stored value. The
 * closures refer to the script or its game, so they must not outlive it.
 */
#include "drive/script/commands.h"

#include <fmt/core.h>

#include <iomanip>
#include <sstream>

#include "drive/failure.h"
#include "drive/monkey/monkey.h"
#include "drive/script/conditions.h"
#include "drive/script/printers.h"
#include "drive/script/stored_values.h"

namespace kestrune::drive {
namespace {

template <class Value>
struct Choice {
    std::string_view name;
    Value value;
};
struct ServerState {
    bool up;
    bool answersLate;  ///< A number of seconds follows.
};
constexpr Choice<ServerState> kServerStates[] = {{"up", {.up = true, .answersLate = false}},
                                                 {"down", {.up = false, .answersLate = false}},
                                                 {"slow", {.up = true, .answersLate = true}}};
constexpr Choice<bool> kSignInAnswers[] = {{"ok", true}, {"fail", false}};
constexpr Choice<VideoSupply> kVideoSupplies[] = {
    {"finish", VideoSupply::Finish}, {"close", VideoSupply::Close}, {"none", VideoSupply::None}};

double readSeconds(Words& words) {
    return words.nonNegative("a number of seconds");
}

std::uint32_t readCount(Words& words) {
    return static_cast<std::uint32_t>(words.nonNegative("a number from 0 up"));
}

Clock::Time readTime(Words& words) {
    using namespace std::chrono;
    constexpr std::string_view kForm = "a time such as 2026-03-04T12:00:00";
    constexpr year_month_day kLastDay = 2200y / January / 1;
    std::istringstream text(words.text(kForm));
    // get_time fills in the seconds last, so a -1 that is still there shows that the text stopped
    // short.
    std::tm fields{.tm_sec = -1};
    text >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S");
    // std::tm counts years from 1900 and months from 0: 2026-03-04 is read as 126, 2 and 4.
    const auto date = year(fields.tm_year + 1900) / (fields.tm_mon + 1) / fields.tm_mday;
    // Text after the seconds, such as a time zone, makes the time invalid.
    const bool isWhole = text && fields.tm_sec >= 0 && text.peek() == EOF;
    // ok() turns down days such as 30 February, which get_time lets through. The range runs from
    // 1970-01-01, the default sys_days, to the whole of 2200-01-01.
    if (!isWhole || !date.ok() || date < year_month_day(sys_days()) || date > kLastDay) words.refuse(kForm);
    return sys_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec);
}

/// A command that is a method of the game, with a reader for each of its arguments.
template <auto method, auto... readers>
Deed call(Script& script, [[maybe_unused]] Words& words) {
    // The readers run now, while the line is parsed, and bind_front keeps their results.
    // std::invoke takes free functions and methods of Words alike. Arguments are evaluated in no
    // fixed order, so a method with two readers could get its words swapped; those in the table
    // have at most one.
    return std::bind_front(method, &script.game, std::invoke(readers, words)...);
}

template <auto setting, const auto& choices>
Deed chooseSetting(Script& script, Words& words) {
    // The word is looked up while parsing, but the setting changes only when the deed runs.
    return [&script, value = words.choose(choices).value] { script.game.surroundings.*setting = value; };
}

template <class Entry>
Deed writeEntry(Script& script, Words& words) {
    // The entry reads its own words first, and then decides how the value after them is parsed.
    const Entry entry(words);
    return [&script, entry, value = entry.parseValue(words)] { entry.write(script.game, value); };
}

Deed setClock(Script& script, Words& words) {
    return [&script, time = readTime(words)] { script.game.clock.set(time); };
}

Deed setLocale(Script& script, Words& words) {
    return [&script, code = words.text("a language code")] { script.game.surroundings.locale = code; };
}

Deed setSupportMail(Script& script, Words& words) {
    return [&script, address = words.text("an address")] { script.game.supportMail = address; };
}

Deed setPlayer(Script& script, Words& words) {
    return [&script, id = words.text("a player id")] { script.game.playerId = id; };
}

Deed setServer(Script& script, Words& words) {
    const ServerState state = words.choose(kServerStates).value;
    // Only "slow" is followed by a number. The other states set the delay to 0, so "up" after
    // "slow 3" also makes replies prompt again.
    const std::chrono::duration<double> delay(state.answersLate ? readSeconds(words) : 0);
    return [&script, up = state.up, delay] {
        script.game.surroundings.serverUp = up;
        script.game.surroundings.replyDelay = delay;
    };
}

Deed canReply(Script& script, Words& words) {
    // Braces evaluate from left to right, unlike a call's arguments, so the words are read in the
    // order they are written.
    const CannedReply reply{words.text("a server file"), words.integer(), words.text("the reply's body")};
    return [&script, reply] { script.game.surroundings.cannedReplies.push_back(reply); };
}

Deed include(Script& script, Words& words) {
    return [&script, file = words.text("a file")] { script.include(file); };
}

Deed shot(Script& script, Words& words) {
    return [&script, file = words.text("a file")] { script.game.saveShot(file); };
}

Deed monkey(Script& script, Words& words) {
    return [&script, inputs = readCount(words)] { runMonkey(script.game, inputs); };
}

Deed kill(Script& script, Words& words) {
    // The word itself carries no value; "kill after 3" lets three more commits through.
    if (words.text("after") != "after") words.refuse("after");
    const int commits = words.integer();
    if (commits < 0) words.refuse("a number of commits from 0 up");
    return [&script, commits] { script.game.killAfter(commits); };
}

Deed awaitCondition(Game& game, Words& words, double seconds, const std::string& within) {
    // Taken before parseCondition reads the same words, so that a failure can quote the condition
    // as the script wrote it.
    const std::string expected = words.rest() + within;
    return [=, &game, condition = parseCondition(game, words)] {
        // found() is asked only once the time has run out, so it describes the game as it was at
        // the end.
        if (!game.waitUntil(seconds, condition.holds)) throw Failure(expected, condition.found());
    };
}

Deed expect(Script& script, Words& words) {
    // With 0 seconds waitUntil asks once and runs no frame, so the condition has to hold already.
    return awaitCondition(script.game, words, 0, "");
}

Deed until(Script& script, Words& words) {
    const double seconds = readSeconds(words);
    // The seconds are read before the condition, and join the message: "until 5" followed by a
    // condition fails with that condition and "within 5 s".
    return awaitCondition(script.game, words, seconds, fmt::format(" within {} s", seconds));
}

// Each verb's parser has the same signature, so a new command needs a row here and, if no template
// fits, a function that returns its Deed.
constexpr Verb kCommands[] = {
    // Setting the stage.
    {"seed", call<&Game::seed, readCount>},
    {"clock", setClock},
    {"profile", writeEntry<ProfileEntry>},
    {"flag", writeEntry<FlagEntry>},
    {"locale", setLocale},
    {"server", setServer},
    {"mail", setSupportMail},
    {"player", setPlayer},
    {"reply", canReply},
    {"video", chooseSetting<&Surroundings::videos, kVideoSupplies>},
    {"signin", chooseSetting<&Surroundings::signInSucceeds, kSignInAnswers>},
    {"include", include},
    // Playing.
    {"launch", call<&Game::launch>},
    {"reinstall", call<&Game::reinstall>},
    {"kill", kill},
    {"wait", call<&Game::wait, readSeconds>},
    {"until", until},
    {"tap", call<&Game::tap, &Words::point>},
    {"down", call<&Game::down, &Words::point>},
    {"move", call<&Game::move, &Words::point>},
    {"up", call<&Game::up>},
    {"button", call<&Game::press, &Words::command>},
    {"send", call<&Game::send, &Words::command>},
    {"back", call<&Game::back>},
    {"background", call<&Game::enterBackground>},
    {"foreground", call<&Game::enterForeground>},
    {"monkey", monkey},
    // Looking.
    {"expect", expect},
    {"print", parsePrint},
    {"shot", shot},
};

}  // namespace

Deed parseCommand(Script& script, Words& words) {
    return words.choose(kCommands).parse(script, words);
}

}  // namespace kestrune::drive
