/*
 * Draws one chapter's stages along a path, with the star gauge and its reward boxes below. The
 * constructor builds what stays: background, title, gauge, boxes and a single bubble that the
 * boxes share. `showChapter` clears and redraws the path for a chapter, while `showBoxes` updates
 * the gauge and boxes in place. Presses leave as commands whose tags carry the stage or box index;
 * `isBubbleOver` and `showBubble` let their receiver see and move the bubble.
 */
#include "lobby/panels/stage_list.h"

#include <fmt/core.h>

#include "app/ui/motions.h"
#include "lobby/panels/widgets.h"
#include "lobby/panels/world_commands.h"

namespace kestrune::lobby {
namespace {

/// Where a stage stands on the path.
struct Tile {
    // The centre of the stage's button; portraits, lock and arrow are placed relative to it.
    Vec2 place;
    const char* ground;  ///< Behind each of its monsters; the second stage has none.
    // Only the heights of the plate and the stars are kept apart, as both take their x from
    // `place`.
    float plateY;
    float starsY;
};

constexpr Tile kTiles[kStagesPerChapter]{
    {{kMiddle - 365, 446}, "Stage_Edge11.png", 387, 520}, {{kMiddle - 197, 217}, nullptr, 159, 292},
    {{kMiddle - 9, 383}, "Stage_Edge11.png", 325, 458},   {{kMiddle + 185, 201}, "Stage_Edge12.png", 143, 276},
    {{kMiddle + 333, 449}, "Stage_Edge13.png", 378, 539},
};

/// The piece of path that leads away from a stage.
struct Line {
    Vec2 place;
    Vec2 scale;
    float rotation;
};

// One fewer than the stages: entry 0 joins the first stage to the second. A negative scale mirrors
// the same picture, so that one drawing serves every bend.
constexpr Line kLines[kStagesPerChapter - 1]{{{kMiddle - 319, 299}, {1, 1}, 0},
                                             {{kMiddle - 63, 239}, {-1, 1}, 5},
                                             {{kMiddle + 122, 373}, {-1, -1}, -10},
                                             {{kMiddle + 352, 280}, {-1, 1}, -15}};

// Both the box that the bubble covers and the shift from its middle to its corner come from this
// size, so they stay in step.
constexpr Size kBubbleSize{224, 104};

Vec2 bubblePlace(int box) {
    return {kMiddle - 173 + 284 * box, 140};
}

/// The bubble is placed by its corner, as it covers what lies under its box.
Vec2 bubbleCorner(int box) {
    // For box 0 the middle is at (`kMiddle` - 173, 140); less half the size, (112, 52), the corner
    // is at (`kMiddle` - 285, 88).
    return bubblePlace(box) - kBubbleSize.centre();
}

void addTile(Ui ui, Chapter chapter, int stage, bool reached) {
    const Tile& tile = kTiles[stage];
    // A tile without ground shows the horde picture as its button and leaves out the portraits,
    // but its portrait offsets still place the locks.
    const std::string face = tile.ground ? stageRimPicture(stage) : kHordePicture;
    ui.button({.normal = face}, tile.place, {kAdventureMap, tagAt(AdventureTag::FirstStage, stage)});
    for (const auto& [picture, offset] : stagePortraits(chapter, stage)) {
        if (tile.ground) {
            ui.z(6).image(tile.ground, tile.place + offset);
            ui.z(6).image(picture, tile.place + offset);
        }
        if (!reached) ui.image("Common_Lock.png", tile.place + offset).scaled(2);
    }
    ui.image("Stage_StageBox.png", {tile.place.x - 16, tile.plateY});
    // Chapters and stages count from 0 in the code and from 1 on the plate: chapter 0, stage 2
    // reads "1 - 3".
    ui.literal(fmt::format("{} - {}", chapter.number + 1, stage + 1), 16, {tile.place.x + 2, tile.plateY - 2});
}

void addStars(Ui ui, const Tile& tile, int earned, bool reached) {
    constexpr Vec2 kOffsets[kStarsPerStage]{{-46, 0}, {0, 11}, {45, 0}};
    for (int star = 0; star < kStarsPerStage; ++star) {
        const Vec2 place = Vec2{tile.place.x, tile.starsY} + kOffsets[star];
        // The empty star lies beneath the earned one. With two stars earned on a reached stage,
        // the first two are covered and the third stays empty; a stage not reached shows no empty
        // stars.
        if (reached) ui.image("RedStar_Empty.png", place).faded(130);
        if (star < earned) ui.image("RedStar.png", place);
    }
}

/// In the last two chapters a horde comes with the bosses, and the very last boss holds heart pieces.
void addExtras(Ui ui, Chapter chapter, int progress) {
    if (chapter.number < kChapterCount - 2) return;
    // These are the places of the first three tiles, each moved by (68, -33), so a tile that moves
    // in `kTiles` needs its horde moved here too.
    for (const Vec2 place : {Vec2{kMiddle - 297, 413}, Vec2{kMiddle - 129, 184}, Vec2{kMiddle + 59, 350}}) {
        ui.image(kHordePicture, place).scaled(0.5f);
    }
    if (chapter.isLast()) {
        // Beside the fifth tile, where the other of the two chapters has one more horde.
        pulsingHeart(ui, {kMiddle + 225, 385});
        ui.literal(heartRewardText(chapter.difficulty, progress), 12, {kMiddle + 225, 355});
    } else {
        ui.image(kHordePicture, {kMiddle + 404, 402}).scaled(0.5f);
    }
}

}  // namespace

// `ui_` draws inside `stageListLayer`, and `difficulty_` draws with `ui_`, so the members must be
// declared in that order.
StageList::StageList(Ui ui)
    : stageListLayer(fullScreenLayer(ui, {kMap, MapTag::CloseStageList})),
      ui_(ui.in(stageListLayer).z(10)),
      difficulty_(ui_, {93, 166}) {
    ui_.z(6).image("Stage_Bg.png", {kMiddle, 320}).scaled(2.5f);
    // The path has a layer of its own, as `showChapter` empties it whole; the gauge, boxes and
    // bubble must not be in it.
    path_ = &ui_.layer();
    stageListTitleLabel = &ui_.label(22, {kMiddle, 550});
    addGauge(ui_);
    addBubble(ui_);
    mapBackButton(ui_, {50, 528}, {kMap, MapTag::CloseStageList});
}

void StageList::addGauge(Ui ui) {
    constexpr Vec2 kBoxes[kStarBoxes]{{kMiddle - 173, 68}, {kMiddle + 111, 72}, {kMiddle + 396, 75}};
    ui.image("Stage_GaugeBox.png", {kMiddle - 2, 42});
    starGauge = &ui.bar("Stage_Gauge.png", {kMiddle - 2, 42});
    ui.image("RedStar.png", {kMiddle - 467, 53});
    stageStarTotalLabel = &ui.label(16, {kMiddle - 467, 23});
    for (int box = 0; box < kStarBoxes; ++box) {
        const Vec2 place = kBoxes[box];
        const Command command{kAdventureMap, tagAt(AdventureTag::FirstBox, box)};
        starBoxButton[box] = &ui.button({.normal = fmt::format("Stage_Reward{:02}.png", box + 1)}, place, command);
        starBoxPointer[box] = &badge(ui, "Main_Point01.png", place + Vec2{0, 15});
        starBoxClaimedMark[box] = &ui.image("Main_AttendanceMark.png", {place.x, 75});
        // The number of stars the box asks for, under the box.
        ui.literal(std::to_string(starsForBox(box)), 16, {bubblePlace(box).x, 18});
    }
}

void StageList::addBubble(Ui ui) {
    starBoxBubble = &ui.add<Cover>().coveringItsBox(kBubbleSize).hidden();
    // From here on places count from the bubble's lower left corner, so its contents move along
    // when `showBubble` places it over another box.
    ui = ui.in(*starBoxBubble);
    ui.image("Stage_SpeechBubble.png", {}).anchored(anchor::kBottomLeft);
    starBoxBubbleLabel = &ui.label(14, {68, 55}).aligned(Align::Centre).tinted(kBlack).outlined(1, kWhite).fitted(116);
    starBoxClaimButton = &ui.button("Common_Eight04", {170, 57}, {kAdventureMap, AdventureTag::ClaimBox});
    ui.in(*starBoxClaimButton).label("MenuString40", 16, {43.5f, 34});
}

void StageList::showChapter(Chapter chapter, int progress, const std::array<int, kStagesPerChapter>& stars) {
    stageListTitleLabel->setText(ui_.texts()[chapterNameKey(chapter)]);
    difficulty_.show(chapter.difficulty);
    path_->removeChildren();
    const Ui ui = ui_.in(*path_);
    for (int stage = 0; stage < kStagesPerChapter; ++stage) {
        const bool reached = chapter.isReached(progress, stage);
        // A line is drawn once the stage at its far end is reached, so stage 0 has none: reaching
        // stage 2 adds `kLines[1]`.
        if (reached && stage > 0) {
            const Line& line = kLines[stage - 1];
            ui.z(8).image("Stage_Line.png", line.place).scaled(line.scale).rotated(line.rotation);
        }
        addTile(ui, chapter, stage, reached);
        addStars(ui, kTiles[stage], stars[stage], reached);
        // The arrow bobs over a stage that is open but not yet cleared.
        if (reached && !chapter.isCleared(progress, stage)) {
            ui.z(11).image("Play_Arrow.png", kTiles[stage].place + Vec2{0, 100}).running(bob({0, 20}, 0.3f));
        }
    }
    addExtras(ui, chapter, progress);
}

// `claimed` is a count, so boxes are taken from left to right. With one claimed and stars enough
// for the second box only, the first shows its mark, the second pulses under its pointer and the
// third stays plain.
void StageList::showBoxes(int claimed, int stars) {
    stageStarTotalLabel->setText(numbered("x ", stars));
    // The float comes first, so that the division is not done in whole numbers, which would give 0
    // until the chapter is full.
    starGauge->setPercent(100.f * stars / kStarsPerChapter);
    for (int box = 0; box < kStarBoxes; ++box) {
        const bool ready = box >= claimed && stars >= starsForBox(box);
        // A pulse from an earlier call may still be running. It is stopped and the scale set back
        // to 1, or the box could stay at a size from the middle of the pulse, or get a second
        // pulse on top of the first.
        starBoxButton[box]->stopActions();
        starBoxButton[box]->setScale(1);
        if (ready) starBoxButton[box]->run(pulse(1, 1.2f, 0.3f));
        starBoxPointer[box]->setVisible(ready);
        starBoxClaimedMark[box]->setVisible(box < claimed);
    }
}

bool StageList::isBubbleOver(int box) const {
    // Comparing the floats exactly works because `showBubble` takes the position from the same
    // function, and the corners lie 284 apart.
    return starBoxBubble->isVisible() && starBoxBubble->position() == bubbleCorner(box);
}

void StageList::showBubble(int box, std::string text, bool claimable) {
    // The back key closes it as its box's button does.
    starBoxBubble->at(bubbleCorner(box)).onBack({kAdventureMap, tagAt(AdventureTag::FirstBox, box)}).show();
    starBoxBubbleLabel->setText(std::move(text));
    starBoxClaimButton->setVisible(claimable);
}

}  // namespace kestrune::lobby
