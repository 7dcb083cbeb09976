/*
 * Lays out the total score, a row for each of three boards and two footnotes, all from the score
 * handed to the constructor. Scores are written once and stay as they are. Ranks begin as a dash,
 * and `showRank` replaces them one at a time through the labels kept by board.
 */
#include "lobby/panels/ranking_popup.h"

#include "app/ui/motions.h"
#include "engine/core/numbers.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/widgets.h"

namespace kestrune::lobby {
namespace {

// `x` is the middle of the row, and all parts of the row are placed from it.
struct BoardRow {
    Board board;
    MenuTag tag;
    const char* icon;
    const char* nameKey;
    float x;
};

// The constructor takes the first two rows by index for the footnotes, so a change of order here
// would put those under the wrong boards.
constexpr BoardRow kBoardRows[]{
    {Board::Stage, MenuTag::StageLeaderboard, "Stage_Rank_Stage.png", "MenuInfo11", kMiddle - 369},
    {Board::RedStars, MenuTag::StarLeaderboard, "Stage_Rank_Redstar.png", "MenuInfo12", kMiddle},
    {Board::TimeAttack, MenuTag::TimeLeaderboard, "Stage_Rank_TimeAttack.png", "MenuInfo13", kMiddle + 369},
};

// These two return the label of the rank.

Label& addTotalRow(Ui ui, int score) {
    // Drawn before the texts, which lie on it and share its touch area.
    ui.button("Stage_RankBar_B", {kMiddle, 407}, {kMenu, MenuTag::TotalLeaderboard});
    ui.label("MenuInfo10", 20, {kMiddle - 20, 434}).tinted(kYellow);
    ui.label("MenuInfo18", 16, {kMiddle - 75, 382});
    ui.literal(std::to_string(score), 28, {kMiddle + 50, 382});
    return ui.literal("-", 25, {kMiddle + 150, 434}).fitted(120);
}

// The same parts as in the total row but smaller, with an icon; the rank has 80 to fit into
// instead of 120.
Label& addBoardRow(Ui ui, const BoardRow& row, int score) {
    ui.button("Stage_RankBar", {row.x, 197}, {kMenu, row.tag});
    ui.image(row.icon, {row.x - 132, 194}).running(pulse(0.9f, 1, 0.3f));
    ui.label(row.nameKey, 14, {row.x - 10, 214}).tinted(kYellow);
    ui.label("MenuInfo18", 12, {row.x - 55, 181});
    ui.literal(std::to_string(score), 12, {row.x + 30, 181});
    return ui.literal("-", 17, {row.x + 80, 214}).fitted(80);
}

/// A count in a frame of its own, under the row of board `x`.
void addFootnote(Ui ui, std::string_view key, float x, int count) {
    ui.image("Stage_RankNote.png", {x, 145});
    ui.label(key, 12, {x - 30, 145}).fitted(100);
    ui.literal(std::to_string(count), 12, {x + 45, 145});
}

}  // namespace

RankingPopup::RankingPopup(Ui ui, const RankingScore& score)
    : rankingPopup(modalLayer(ui, {kMenu, MenuTag::CloseRankings})) {
    ui = ui.in(rankingPopup);
    backdrop(ui, 80);
    titlePlate(ui, {kMiddle, 588});
    ui.label("MenuInfo5", 20, {kMiddle, 588});
    // `showRank` follows these pointers unchecked, so a board needs its row here before its rank
    // can be shown.
    rankLabel_[rowOf(Board::Total)] = &addTotalRow(ui, score.on(Board::Total));
    for (const BoardRow& row : kBoardRows) rankLabel_[rowOf(row.board)] = &addBoardRow(ui, row, score.on(row.board));
    // Under the rows of the stage and red-star boards.
    addFootnote(ui, "MenuInfo14", kBoardRows[0].x, score.floorsWon);
    addFootnote(ui, "MenuInfo15", kBoardRows[1].x, score.starCount);
    closeButton(ui, {1101, 594}, {kMenu, MenuTag::CloseRankings});
}

// Works whether or not the popup is open, as the labels last as long as it does.
void RankingPopup::showRank(Board board, std::string rank) {
    rankLabel_[rowOf(board)]->setText(std::move(rank));
}

}  // namespace kestrune::lobby
