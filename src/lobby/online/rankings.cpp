/*
 * Turns the player's saved progress into one score per board, submits those scores to the games
 * service as soon as the object is built, and carries ranks back to the popup and the world. The
 * scores are worked out once, in the constructor, so later progress does not change them. Ranks
 * take a longer path: opening the popup sends one request per board, and the replies arrive
 * through the listener callbacks, matched to a board by leaderboard name.
 */
#include "lobby/online/rankings.h"

#include "app/sound/sounds.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "lobby/shell/game_title.h"
#include "lobby/world/world.h"
#include "platform/platform.h"

namespace kestrune::lobby {
namespace {

constexpr std::array kBoards{Board::Total, Board::Stage, Board::RedStars, Board::TimeAttack};

// The games service's own codes.
constexpr int kAllTime = 2;
constexpr int kAllPlayers = 2;

constexpr std::size_t kLongestRank = 99;

const Leaderboard& leaderboardOf(Board board) {
    return kLeaderboards[rowOf(board)];
}

RankingScore scoreOf(const ProfileStore& profile) {
    std::vector<BlockRecord> blocks;
    // Blocks are stored under numbers that start at 1, while the vector starts at 0, so block 1
    // becomes blocks[0].
    for (int block = 1; block <= kDifficultyCount * kBlocksPerDifficulty; ++block) {
        blocks.push_back({profile.LoadData(key::kStageStar, block), profile.LoadData(key::kStageTime, block)});
    }
    return rankingScore(profile.LoadData(key::kProgress), blocks);
}

}  // namespace

// popup_ is built from score_, so score_ must stay declared before it in the class: members are
// initialised in the order of declaration.
Rankings::Rankings(GameTitle& lobby)
    : lobby_(lobby), score_(scoreOf(lobby.profile)), popup_(lobby.ui(depth::kPopup), score_) {
    lobby.world->showTotalScore(score_.on(Board::Total));
    if (!lobby.gb_guestMode()) submitScores();
}

void Rankings::submitScores() {
    GamesService& games = lobby_.app.platform.games();
    if (!games.isSignedIn()) games.signIn();
    for (const Board board : kBoards) {
        const auto& [name, highestScore] = leaderboardOf(board);
        // A score above the board's limit is left out rather than cut down to it; one exactly at
        // the limit is still sent.
        if (score_.on(board) <= highestScore) games.submitScore(name, score_.on(board));
    }
}

void Rankings::open() {
    popup_.rankingPopup.show();
    GamesService& games = lobby_.app.platform.games();
    // The popup is already visible here, so a guest or signed-out player sees it without a request
    // going out. Unlike showLeaderboard, this does not start a sign-in.
    if (lobby_.gb_guestMode() || !games.isSignedIn()) return;
    for (const Board board : kBoards) {
        games.getPlayerCenteredScores(leaderboardOf(board).name, kAllTime, kAllPlayers, 1);
    }
}

void Rankings::showLeaderboard(Board board) {
    if (lobby_.gb_guestMode()) return lobby_.toast(Message::SignInNeeded);
    playEffect(sfx::kOpen);
    GamesService& games = lobby_.app.platform.games();
    if (!games.isSignedIn()) games.signIn();
    games.showLeaderboard(leaderboardOf(board).name);
}

void Rankings::onPlayerCenteredScores(const std::string& leaderboard, int, int, const std::string& scores) {
    logLine("scores around the player on {}: {}", leaderboard, scores);
    const ParsedJson list = parseJson(scores);
    const Json::Value& entry = jsonElement(list.root, 0);
    // A reply that does not parse, or whose first entry is not an object, leaves the ranks on
    // screen as they were.
    if (!list.ok || !entry.isObject()) return;
    const std::string rank = jsonText(jsonMember(entry, "display_rank")).substr(0, kLongestRank);
    for (const Board board : kBoards) {
        if (leaderboard != leaderboardOf(board).name) continue;
        popup_.showRank(board, rank);
        if (board == Board::Total) lobby_.world->showTotalRank(rank);
    }
}

void Rankings::onPlayerCenteredScoresError(const std::string& leaderboard) {
    logLine("no scores around the player on {}", leaderboard);
}

}  // namespace kestrune::lobby
