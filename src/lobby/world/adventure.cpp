/*
 * Leads from the chapter map through the stage list and stage popup to a battle, and hands out the
 * star boxes on the way. Tags from the screens arrive in AdventureMapCallback, which sends them
 * on. All steps share chapter_, the chapter and difficulty in view, and the selection that the
 * stage popup leaves for start. Progress, stars and claims are read from the profile at each use,
 * so no copy can go stale.
 */
#include "lobby/world/adventure.h"

#include <numeric>

#include "app/sound/sounds.h"
#include "engine/core/log.h"
#include "lobby/panels/overlays.h"
#include "lobby/rules/unlock_levels.h"
#include "lobby/shell/game_title.h"

namespace kestrune::lobby {

// The member order matters: popup is built inside the layer of list, and chapter_ calls
// progress(), which needs lobby_ to be set.
Adventure::Adventure(GameTitle& lobby)
    : screen(lobby.ui(depth::kScreen), lobby.profile.LoadData(key::kProgress)),
      list(lobby.ui(depth::kScreen)),
      popup(lobby.ui(depth::kPopup).in(list.stageListLayer)),
      lobby_(lobby),
      chapter_(Chapter::of(progress())) {
    logLine("_getStage = {}", progress());
    screen.showDifficulty(chapter_);
    AdventureMapCallback(AdventureTag::Refresh);
    showTraining();
}

void Adventure::AdventureMapCallback(AdventureTag tag) {
    using enum AdventureTag;
    // Stages and boxes have one tag per place, so these rows are tested before the single tags of
    // the switch.
    if (isInRow(tag, FirstStage, kStagesPerChapter)) return MapAdventure(placeOf(tag, FirstStage));
    if (isInRow(tag, FirstBox, kStarBoxes)) return toggleBubble(placeOf(tag, FirstBox));
    switch (tag) {
        case PreviousChapter: return turnChapter(-1);
        case NextChapter: return turnChapter(1);
        case LowerDifficulty: return turnDifficulty(-1);
        case HigherDifficulty: return turnDifficulty(1);
        case Refresh: return screen.showChapter(chapter_, stars());
        case OpenStageList: return MapAdventureSetting();
        case Start: return start();
        case ClaimBox: return claimBox();
        case Close:
            playEffect(sfx::kClose);
            screen.adventureLayer.hide();
            return lobby_.returnHome();
        default: return;
    }
}

void Adventure::turnChapter(int step) {
    const int number = chapter_.number + step;
    if (number < 0) return;
    playEffect(sfx::kConfirm);
    // A step before the first chapter is silent, while one past the last still sounds but changes
    // nothing.
    if (number >= kChapterCount) return;
    chapter_.number = number;
    // The chapter number changes at once, but stars and buttons are redrawn only when the slide
    // ends. MapAdventureSetting tests the chapter again for a press that comes in between.
    screen.slideTo(number, [this] { AdventureMapCallback(AdventureTag::Refresh); });
}

void Adventure::turnDifficulty(int step) {
    const int difficulty = chapter_.difficulty + step;
    if (difficulty < 0) return;
    playEffect(sfx::kConfirm);
    if (difficulty >= kDifficultyCount) return;
    chapter_.difficulty = difficulty;
    screen.showDifficulty(chapter_);
    AdventureMapCallback(AdventureTag::Refresh);
}

void Adventure::MapAdventureSetting() {
    // The button learns of a locked chapter only when the strip has come to rest.
    if (!chapter_.isReached(progress())) return;
    playEffect(sfx::kConfirm);
    logLine("_getStage = {}, gi_AdventureNum = {}", progress(), chapter_.number);
    list.showChapter(chapter_, progress(), stageStars());
    list.showBoxes(boxesClaimed(), stars());
    list.stageListLayer.show();
    screen.adventureLayer.hide();
}

void Adventure::MapAdventure(int stage) {
    if (!chapter_.isReached(progress(), stage)) return;
    playEffect(sfx::kConfirm);
    const int earned = stageStars()[stage];
    if (chapter_.isCleared(progress(), stage)) {
        popup.showCleared(chapter_, stage, earned, lobby_.profile.LoadData(key::kStageTime, chapter_.block(stage)));
        // A cleared stage is replayed from its first floor; the stage in progress is continued
        // instead. The popup and the selection must agree, as start looks only at the selection.
        gi_AdventureSelectNum = StageMode::chosen(chapter_.firstFloor(stage));
    } else {
        popup.showCurrent(chapter_, stage, earned, floorInBlock(progress()));
        gi_AdventureSelectNum = StageMode::progress();
    }
    logLine("gi_AdventureSelectNum = {}, GameStageNum2 = {}", gi_AdventureSelectNum->value, stage);
}

void Adventure::start() {
    if (!gi_AdventureSelectNum) return;
    ProfileStore& profile = lobby_.profile;
    // Leader and action points are both tested before anything is paid, so a refusal costs nothing
    // and keeps the selection for another try.
    if (!lobby_.hasLeader()) return lobby_.toast(Message::NoLeader);
    if (profile.LoadData(key::kActionPoints) < kBattleActionPoints) return lobby_.toast(Message::NotEnoughActionPoints);
    playEffect(sfx::kConfirm);
    profile.add(key::kActionPoints, -kBattleActionPoints);
    MissionCounters(profile).actionPointsSpent(kBattleActionPoints);
    // Difficulty counts from 0 here but from 1 in battle.
    lobby_.startBattle(*gi_AdventureSelectNum, chapter_.difficulty + 1);
    // With the selection gone, a second press of the start button cannot charge again.
    gi_AdventureSelectNum.reset();
}

void Adventure::toggleBubble(int box) {
    if (list.isBubbleOver(box)) {
        playEffect(sfx::kClose);
        return list.starBoxBubble->hide();
    }
    playEffect(sfx::kOpen);
    int total = 0;
    for (const Goods& goods : starBoxReward(chapter_, box)) total += goods.amount;
    // The text takes a single number, so the amounts of all goods in the box are added together.
    const std::string text = lobby_.texts.format(starBoxTextKey(chapter_, box), total);
    // The bubble offers the claim only on the box whose turn it is; other boxes just show their
    // content.
    list.showBubble(box, text, claimableBox(boxesClaimed(), stars()) == box);
}

void Adventure::claimBox() {
    list.starBoxBubble->hide();
    // The box is worked out afresh instead of taken from the open bubble, so a late or repeated
    // press finds either the next claimable box or none.
    const std::optional<int> box = claimableBox(boxesClaimed(), stars());
    if (!box) return;
    playEffect(sfx::kConfirm);
    // Stores how many boxes are claimed, not which: claiming box 0 stores 1, and box 1 then stores
    // 2.
    lobby_.profile.SaveData(key::kStageBox, *box + 1, chapter_.serial());
    lobby_.treasury.grant(starBoxReward(chapter_, *box));
    list.showBoxes(boxesClaimed(), stars());
}

void Adventure::closeStagePopup() {
    gi_AdventureSelectNum.reset();
    popup.stagePopup.hide();
}

void Adventure::closeStageList() {
    // Dropping the popup also drops its selection, so no battle can start from a closed list.
    closeStagePopup();
    list.starBoxBubble->hide();
    list.stageListLayer.hide();
    screen.adventureLayer.show();
}

void Adventure::showTraining() {
    if (lobby_.accountLevel() < unlock_level::kTraining) return;
    screen.showTraining(lobby_.profile.LoadData(key::kTrainingFloors));
}

void Adventure::MapOpen_Ad() {
    const int finished = difficultyOfProgress(progress()) - 1;
    // On the first floor of the second difficulty, finished is 1, and the news comes unless the
    // flag already holds 1 or more. From the next floor on it is no longer told.
    if (finished < 1 || floorOfProgress(progress()) != 1 || lobby_.profile.get(flag::kMapOpen) >= finished) return;
    lobby_.profile.set(flag::kMapOpen, finished);
    Sprite& gate =
        lobby_.overlays->announce("Main_Battle_Out.png", lobby_.texts[numbered("MenuOpen", finished)], 2, 0.75f);
    // The picture is the home screen's adventure button, which carries its name below the shield.
    lobby_.ui(depth::kNotice).in(gate).label("MenuInfo22", 24, gate.size().centre() + Vec2{0, -25});
}

int Adventure::progress() const {
    return lobby_.profile.LoadData(key::kProgress);
}

std::array<int, kStagesPerChapter> Adventure::stageStars() const {
    std::array<int, kStagesPerChapter> earned{};
    for (int stage = 0; stage < kStagesPerChapter; ++stage) {
        // Clamped, so a damaged entry can neither lower the sum nor lift it above what the chapter
        // can give.
        earned[stage] = std::clamp(lobby_.profile.LoadData(key::kStageStar, chapter_.block(stage)), 0, kStarsPerStage);
    }
    return earned;
}

int Adventure::stars() const {
    const auto earned = stageStars();
    return std::accumulate(earned.begin(), earned.end(), 0);
}

int Adventure::boxesClaimed() const {
    return lobby_.profile.LoadData(key::kStageBox, chapter_.serial());
}

}  // namespace kestrune::lobby
