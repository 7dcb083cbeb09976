/*
 * Plays the part of an online games account on this machine, with the sign-in, best scores and
 * achievements kept in a store of its own. Requests put closures into `answers_`, and `update`
 * runs them in order, so callers hear back later and not inside their own call. Scores and
 * achievements are written to the store at once; just the news of them waits. The keys contain the
 * player's id, so each id has its own records.
 */
#include "platform/games_service.h"

#include <json/writer.h>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <utility>

#include "engine/core/log.h"
#include "engine/net/percent_encoding.h"

namespace kestrune {
namespace {

constexpr std::string_view kLastingIdKey = "playerId";
constexpr std::string_view kSignedInKey = "signedIn";

std::string scoreKey(std::string_view player, std::string_view leaderboard) {
    // The id may come from the command line and hold any characters, so it is encoded before a
    // slash joins it to the rest of the key.
    return fmt::format("{}/score/{}", percentEncode(player), leaderboard);
}

/// Its value is one name a line, in the order of unlocking.
std::string achievementsKey(std::string_view player) {
    return fmt::format("{}/achievements", percentEncode(player));
}

KeyValueStore openState(const std::filesystem::path& dataFolder) {
    // Without a data folder, or when the store cannot be opened, the service carries on with a
    // default-constructed store instead of failing.
    if (dataFolder.empty()) return {};
    return KeyValueStore::open(dataFolder / "games").value_or(KeyValueStore());
}

/// Nobody else plays on this machine's boards, so a player with a score is the first.
std::string scoreEntries(const std::string& player, std::optional<std::int64_t> score) {
    // Created as an array so that a missing score is written as an empty array and not as null.
    Json::Value entries(Json::arrayValue);
    if (score) {
        entries[0]["display_rank"] = "1";
        entries[0]["player_id"] = player;
        entries[0]["score"] = *score;
    }
    return Json::writeString(Json::StreamWriterBuilder(), entries);
}

}  // namespace

GamesService::GamesService(const Settings& settings, Chance& chance, const Surroundings& surroundings)
    : chance_(chance),
      surroundings_(surroundings),
      state_(openState(settings.dataFolder)),
      chosenId_(settings.playerId) {}

void GamesService::init() {
    logLine("games service: ready");
    // This restores the sign-in directly, not through `answers_`: `isSignedIn` is right as soon as
    // `init` returns, and the listener is not told.
    if (state_.getBool(kSignedInKey)) finishSignIn();
}

void GamesService::update() {
    // The queue is emptied before the loop starts. An answer that makes a new request therefore
    // adds to a fresh vector, which leaves this iteration valid, and the new answer waits for the
    // next `update`.
    for (const auto& answer : std::exchange(answers_, {})) answer();
}

void GamesService::signIn() {
    answers_.emplace_back([this] {
        finishSignIn();
        if (listener_) listener_->onConnectionStatusChanged(isSignedIn());
    });
}

void GamesService::finishSignIn() {
    // A failed sign-in clears the id and stores the flag as false, so the next launch does not
    // sign in by itself.
    playerId_ = surroundings_.signInSucceeds ? lastingId() : "";
    state_.setBool(kSignedInKey, isSignedIn());
    state_.flush();
    logLine("games service: {}", isSignedIn() ? "signed in" : "sign-in failed");
}

std::string GamesService::lastingId() {
    // An id from the settings wins and is not stored, so a later run without it returns to the
    // lasting one.
    if (!chosenId_.empty()) return chosenId_;
    if (state_.getString(kLastingIdKey).empty()) {
        // The first draw has its own statement because the operands of `|` have no fixed order.
        // Draws of 1 and then 2 give "P0000000100000002".
        const std::uint64_t high = chance_.next();
        state_.setString(kLastingIdKey, fmt::format("P{:016X}", high << 32 | chance_.next()));
    }
    return state_.getString(kLastingIdKey);
}

void GamesService::submitScore(const std::string& leaderboard, std::int64_t score) {
    if (!isSignedIn()) return;
    logLine("games service: score {} on {}", score, leaderboard);
    // With a best of 900, a score of 500 stores 900 again, yet the listener is told 500. A first
    // score is compared with itself.
    const std::int64_t best = std::max(score, bestScore(leaderboard).value_or(score));
    state_.setString(scoreKey(playerId_, leaderboard), std::to_string(best));
    state_.flush();
    tell([=](GamesListener& listener) { listener.onScoreSubmitted(leaderboard, score); });
}

void GamesService::getPlayerCenteredScores(const std::string& leaderboard, int timeSpan, int collection, int entries) {
    if (!isSignedIn()) return tell([=](GamesListener& listener) { listener.onPlayerCenteredScoresError(leaderboard); });
    // The score is read now, not at delivery, so a later submission in the same frame does not
    // change this answer. Asking for no entries gives an empty array.
    const std::string scores = scoreEntries(playerId_, entries > 0 ? bestScore(leaderboard) : std::nullopt);
    tell([=](GamesListener& listener) { listener.onPlayerCenteredScores(leaderboard, timeSpan, collection, scores); });
}

void GamesService::showLeaderboard(const std::string& leaderboard) {
    present([this, leaderboard] {
        GamesList list{leaderboard};
        if (const auto score = bestScore(leaderboard)) list.rows.push_back({playerId_, std::to_string(*score)});
        return list;
    });
}

void GamesService::unlockAchievement(const std::string& name) {
    // An achievement counts once: a repeat is neither stored nor announced.
    if (!isSignedIn() || std::ranges::count(achievements(), name) > 0) return;
    logLine("games service: achievement {} unlocked", name);
    const std::string key = achievementsKey(playerId_);
    // Each name ends with a newline, so "a\nb\n" is read back by `achievements` as two names with
    // no empty one after them. A name must not contain a newline itself.
    state_.setString(key, state_.getString(key) + name + '\n');
    state_.flush();
    tell([=](GamesListener& listener) { listener.onAchievementUnlocked(name); });
}

void GamesService::showAchievements() {
    present([this] {
        GamesList list{std::string(GamesList::kAchievements)};
        for (const std::string& name : achievements()) list.rows.push_back({name});
        return list;
    });
}

std::optional<std::int64_t> GamesService::bestScore(std::string_view leaderboard) const {
    const std::string& text = state_.getString(scoreKey(playerId_, leaderboard));
    std::int64_t score = 0;
    // Empty text and a number too large for 64 bits both count as no score.
    if (std::from_chars(text.data(), text.data() + text.size(), score).ec != std::errc()) return std::nullopt;
    return score;
}

std::vector<std::string> GamesService::achievements() const {
    std::vector<std::string> names;
    std::istringstream lines(state_.getString(achievementsKey(playerId_)));
    for (std::string name; std::getline(lines, name);) names.push_back(name);
    return names;
}

void GamesService::tell(std::function<void(GamesListener&)> news) {
    answers_.emplace_back([this, news = std::move(news)] {
        // The listener is looked up at delivery: one removed in the meantime is not called, and
        // one set in the meantime gets the news.
        if (listener_) news(*listener_);
    });
}

void GamesService::present(std::function<GamesList()> makeList) {
    // The list is made when it is shown, so that a sign-in which was started just before counts.
    answers_.emplace_back([this, makeList = std::move(makeList)] {
        if (!isSignedIn()) return;
        const GamesList list = makeList();
        logLine("games service: showing {}", list.title);
        if (presenter_) presenter_(list);
    });
}

}  // namespace kestrune
