/*
 * Draws the chapter map: a strip of banners that slides sideways beneath a fixed caption, ranking
 * bar and controls. `showDifficulty` fills the strip and must come first, because the other two
 * chapter methods use the banner pointers it sets. `slideTo` then moves the strip and blanks the
 * caption, and `showChapter` fills the caption in and fades it back. The training area is a
 * separate layer, rebuilt by its own method.
 */
#include "lobby/panels/adventure_screen.h"

#include <fmt/core.h>

#include "app/ui/motions.h"
#include "engine/core/numbers.h"
#include "lobby/panels/widgets.h"
#include "lobby/panels/world_commands.h"

namespace kestrune::lobby {
namespace {

// Names under which actions run on a node, so that a caption's fade can be stopped by itself.
enum class Motion { Slide, Fade };

constexpr float kBannerSpacing = 554;
constexpr float kSlideSeconds = 0.3f;

// The strip moves left to bring a later chapter to the middle: chapter 2 puts it at x = -1108.
Vec2 stripPlace(int chapterNumber) {
    return {-kBannerSpacing * chapterNumber, 0};
}

float bannerScale(int banner, int chosen) {
    return banner == chosen ? 1 : 0.7f;
}

}  // namespace

// The initialisers build on one another: ui_ draws inside adventureLayer, and difficulty_ draws
// through ui_. The declaration order in the class has to keep them in this sequence.
AdventureScreen::AdventureScreen(Ui ui, int progress)
    : adventureLayer(fullScreenLayer(ui, {kAdventureMap, AdventureTag::Close})),
      ui_(ui.in(adventureLayer).z(10)),
      progress_(progress),
      difficulty_(ui_, {1084, 91}) {
    ui = ui_.z(6);
    ui.image("Stage_Bg.png", {kMiddle, 320}).scaled(2.5f);
    chapterStripLayer = &ui.layer();
    trainingArea_ = &ui_.layer();
    addCaption(ui_);
    addRankBar(ui_);
    addControls(ui_);
}

void AdventureScreen::addCaption(Ui ui) {
    chapterTitleLabel = &ui.label(32, {kMiddle, 500});
    chapterStarIcon = &ui.image("RedStar.png", {kMiddle - 150, 428});
    chapterStarLabel = &ui.label(24, {kMiddle - 125, 423}).anchored(anchor::kLeft);
    chapterStarMaxLabel = &ui.literal(numbered("/ ", kStarsPerChapter), 16, {kMiddle - 55, 420}).tinted(kYellow);
}

void AdventureScreen::addRankBar(Ui ui) {
    ui.button("Stage_RankBar", {kMiddle, 556}, {kMenu, MenuTag::OpenRankings});
    ui.image("Stage_Rank.png", {kMiddle - 132, 553}).running(pulse(0.9f, 1, 0.3f));
    ui.label("MenuInfo10", 14, {kMiddle - 10, 573}).tinted(kYellow);
    ui.label("MenuInfo18", 12, {kMiddle - 55, 540});
    adventureRankLabel = &ui.literal("-", 20, {kMiddle + 80, 573});
    totalScoreLabel = &ui.label(12, {kMiddle + 30, 540});
}

void AdventureScreen::addControls(Ui ui) {
    using enum AdventureTag;
    // A negative x scale turns the left-hand arrow pictures round for the right-hand buttons.
    constexpr Vec2 kMirrored{-1, 1};
    chapterPrevButton = &ui.button("Knight_Arrow", {331, 331}, {kAdventureMap, PreviousChapter});
    chapterPrevButton->run(bob({15, 0}, 0.4f));
    chapterNextButton = &ui.button("Knight_Arrow", {950, 331}, {kAdventureMap, NextChapter}).scaled(kMirrored);
    // The offset has the opposite sign to that of the other arrow, so the pair moves as mirror
    // images.
    chapterNextButton->run(bob({-15, 0}, 0.4f));
    ui.button("Stage_Arrow", {1006, 91}, {kAdventureMap, LowerDifficulty});
    ui.button("Stage_Arrow", {1161, 91}, {kAdventureMap, HigherDifficulty}).scaled(kMirrored);
    enterChapterButton = &ui.button("Stage_Battle2", {kMiddle, 110}, {kAdventureMap, OpenStageList});
    ui.label("MenuButton1", 30, {kMiddle, 111}).outlined(2);
    mapBackButton(ui, {50, 528}, {kAdventureMap, Close});
}

Sprite& AdventureScreen::addBanner(Chapter chapter) {
    // Chapters and difficulties count from 0 but the pictures from 1: number 2 at difficulty 0
    // loads "Stage03_01.png".
    const std::string picture = fmt::format("Stage{:02}_{:02}.png", chapter.number + 1, chapter.difficulty + 1);
    // Subtracting the strip's place cancels its movement. Banner 2 stands at kMiddle + 1108 within
    // the strip, and the strip at -1108 brings it back to kMiddle.
    Sprite& banner = ui_.in(*chapterStripLayer).image(picture, Vec2{kMiddle, 331} - stripPlace(chapter.number));
    const Ui ui = ui_.in(banner);
    ui.label(numbered("MapBossName", chapter.serial()), 16, {195, 30}).tinted(kBlack).outlined(2, kWhite);
    if (chapter.isLast()) {
        pulsingHeart(ui.z(6), {345, 230});
        ui.literal(heartRewardText(chapter.difficulty, progress_), 12, {345, 200});
    }
    if (!chapter.isReached(progress_)) ui.z(6).image("Stage_Lock.png", {}).anchored(anchor::kBottomLeft);
    return banner;
}

std::array<Node*, 4> AdventureScreen::caption() const {
    return {chapterTitleLabel, chapterStarIcon, chapterStarLabel, chapterStarMaxLabel};
}

// Also cuts short a slide that is still running. Its `arrived` callback is the last step of that
// same sequence, so it is then not called.
void AdventureScreen::showDifficulty(Chapter chapter) {
    difficulty_.show(chapter.difficulty);
    chapterStripLayer->removeChildren();
    chapterStripLayer->stopActions();
    chapterStripLayer->setPosition(stripPlace(chapter.number));
    // The old banners went with removeChildren, so every pointer has to be replaced here. The new
    // banners stand at full size until slideTo or showChapter scales them.
    for (int number = 0; number < kChapterCount; ++number) {
        chapterBanner[number] = &addBanner({chapter.difficulty, number});
    }
}

void AdventureScreen::slideTo(int chapterNumber, std::function<void()> arrived) {
    // Hides the arrow that would lead past an end. With ten chapters, number 0 has no previous
    // arrow and number 9 no next one.
    chapterPrevButton->setVisible(chapterNumber > 0);
    chapterNextButton->setVisible(chapterNumber < kChapterCount - 1);
    const Action slide = act::eased(act::Ease::BackOut, act::moveTo(kSlideSeconds, stripPlace(chapterNumber)));
    // `arrived` runs only when the strip has reached its place. The banners below change size over
    // the same 0.3 seconds, so both movements end together.
    chapterStripLayer->run(Motion::Slide, act::sequence(slide, act::call(std::move(arrived))));
    for (int number = 0; number < kChapterCount; ++number) {
        chapterBanner[number]->run(Motion::Slide, act::scaleTo(kSlideSeconds, bannerScale(number, chapterNumber)));
    }
    for (Node* part : caption()) {
        // A fade-in left over from the last chapter would raise the opacity again during the
        // slide, so it is stopped before the caption is made transparent.
        part->stopAction(Motion::Fade);
        part->setOpacity(0);
    }
}

void AdventureScreen::showChapter(Chapter chapter, int stars) {
    for (Node* part : caption()) part->run(Motion::Fade, act::fadeIn(0.3f));
    chapterTitleLabel->setText(ui_.texts()[chapterNameKey(chapter)]);
    chapterStarLabel->setText(numbered("x ", stars));
    // A chapter that is not yet reached can still be looked at, but its stage list cannot be
    // opened from here.
    enterChapterButton->setEnabled(chapter.isReached(progress_));
    for (int number = 0; number < kChapterCount; ++number) {
        // Sets the sizes outright, so the chosen banner is the large one even when no slide came
        // before, as after showDifficulty.
        chapterBanner[number]->setScale(bannerScale(number, chapter.number));
    }
}

void AdventureScreen::showTraining(int floorsLeft) {
    constexpr Vec2 kPlace{155, 120};
    // Clearing the layer first lets this be called again for a new count without stacking a second
    // set of pictures.
    trainingArea_->removeChildren();
    const Ui ui = ui_.in(*trainingArea_);
    // The button is added whether or not floors are left, and the lock or the moving picture is
    // laid at the same place. A press therefore sends StartTraining in both cases.
    ui.button({.normal = "Main_TrainingArea_01.png"}, kPlace, {kMenu, MenuTag::StartTraining}).faded();
    if (floorsLeft < 1) {
        ui.image("Main_TrainingArea_Lock.png", kPlace);
    } else {
        ui.image("Main_TrainingArea_01.png", kPlace).running(flipBook("Main_TrainingArea_", 1, 7));
    }
    ui.image("Main_TrainingKey.png", {113, 187});
    ui.literal(ui.texts().format("MenuInfo21", addClamped(progress_, -1)), 16, {155, 68})
        .outlined(2)
        .aligned(Align::Centre);
    ui.literal(ui.texts().format("MenuInfo41", floorsLeft), 16, {165, 177}).aligned(Align::Centre).tinted(kGreen);
}

}  // namespace kestrune::lobby
