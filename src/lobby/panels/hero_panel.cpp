/*
 * Lays out one hero's hall and passes the hero on to its three parts: the skill tabs, the pages
 * that sell upgrades and the info boxes. The constructor builds everything but the figure, and
 * show fills it in and may be called after each purchase or change of hero. The layer starts
 * hidden and scaled to nothing, and show does not open it; that is left to the owner, through the
 * public heroLayer.
 */
#include "lobby/panels/hero_panel.h"

#include "app/ui/motions.h"
#include "lobby/panels/hero_texts.h"
#include "lobby/panels/knight_commands.h"
#include "lobby/panels/widgets.h"
#include "lobby/rules/unlock_levels.h"

namespace kestrune::lobby {
namespace {

constexpr int kStarSlots = 5;
constexpr Color kTierColor{193, 74, 212};
constexpr Vec2 kBottomRight{1, 0};
/// Small enough to stand under the level.
constexpr float kFigureScale = 0.72f;

}  // namespace

// The members are initialised in the order of their declaration, so heroLayer has to stay declared
// before the parts and ui_, which are built inside it.
HeroPanel::HeroPanel(Ui ui, int accountLevel)
    : heroLayer(ui.z(10).layer().hidden().scaled(0)),
      tabs(ui.in(heroLayer)),
      pages(ui.in(heroLayer), accountLevel),
      boxes(ui.in(heroLayer).z(11)),
      ui_(ui.in(heroLayer).z(6)) {
    ui_.z(5).image("Stage_Bg.png", {kMiddle, 320}).scaled(2.5f);
    ui_.z(5).image("Knight_Hall.png", {kMiddle, 320});
    ui_.z(5).image("Knight_Shadow.png", {365, 315});
    addButtons(ui_, accountLevel);
    addHeader(ui_.z(7));
    addLadders(ui_.z(7));
}

void HeroPanel::addButtons(Ui ui, int accountLevel) {
    Button& blessings = ui.button("Main_Miracle", {119, 536}, {kMenu, MenuTag::OpenBlessings});
    ui.label("HomeButton16", 15, {119, 509});
    heroBlessingBadge = &badge(ui, "Common_Up.png", {149, 541});
    if (levelLock(ui, blessings, accountLevel, unlock_level::kBlessings, {119, 536}, {119, 556})) {
        // Faded out, not hidden: the badge is public, and making it visible later still shows
        // nothing while the blessings are locked.
        heroBlessingBadge->setOpacity(0);
    }
    ui.button("Common_YArrow", {59, 326}, {kKnight, KnightTag::PreviousHero})
        .scaled({-1, 1})
        .running(bob({15, 0}, 0.4f));
    ui.button("Common_YArrow", {1077, 326}, {kKnight, KnightTag::NextHero}).running(bob({-15, 0}, 0.4f));
    ui.button("Common_Profile", {139, 472}, {kKnight, KnightTag::OpenElement});
    ui.button("Common_Profile", {576, 147}, {kKnight, KnightTag::OpenTables});
    ui.button("Knight_Stroy", {546, 524}, {kKnight, KnightTag::OpenStory});
    ui.label("knightInfo9", 13, {546, 492});
    closeButton(ui, {1083, 526}, {kKnight, KnightTag::ClosePanel});
}

void HeroPanel::addHeader(Ui ui) {
    for (int star = 0; star < kMaxKnightStar; ++star) {
        // Both sets of five share the same places: star index 7 stands at 292 + 35 * 2 = 362, just
        // over index 2. Only the first set draws the empty slots. The second has to be added later
        // to lie on top.
        const Vec2 at{292 + 35 * (star % kStarSlots), 519};
        if (star < kStarSlots) ui.image("Common_LvMark00.png", at);
        heroStarMarks[star] = &ui.image(star < kStarSlots ? "Common_LvMark01.png" : "Common_LvMark11.png", at);
    }
    heroElementMarks =
        &ui.oneOf({"Common_MarkMechanic.png", "Common_MarkSpirit.png", "Common_MarkDevil.png"}, {175, 472});
    heroNameLabel = &ui.label(20, {362, 550}).tinted(kYellow).fitted(290);
    heroTitleLabel = &ui.label(15, {193, 470}).anchored(anchor::kLeft).tinted(kBlue).fitted(90);
}

void HeroPanel::addLadders(Ui ui) {
    // The level ends at x 370 and its cap starts at 375, so each grows away from the gap and they
    // never meet, however many digits they have.
    heroLevelLabel = &ui.label(20, {370, 467}).anchored(kBottomRight);
    heroLevelMaxLabel = &ui.label(16, {375, 468}).anchored(anchor::kBottomLeft).tinted(kYellow);
    heroLevelUpButton = addPlusButton(ui, 361, "Common_Top_Icon06Coin.png", {kKnight, KnightTag::RaiseLevel});
    heroTierLabel = &ui.label(30, {528, 360}).tinted(kTierColor);
    heroUpLabel = &ui.label(20, {521, 322}).anchored(kBottomRight);
    heroUpCapLabel = &ui.label(16, {526, 322}).anchored(anchor::kBottomLeft).tinted(kYellow);
    heroUpButton = addPlusButton(ui, 528, "Common_Top_Icon05Soulstone.png", {kKnight, KnightTag::RaiseHonor});
}

HeroPanel::PlusButton HeroPanel::addPlusButton(Ui ui, float x, std::string_view icon, Command command) {
    // A group of its own lets PlusButton::show hide icon, button, price and badge with one call.
    ui = ui.in(ui.add<Group>());
    ui.image(icon, {x - 60, 295});
    ui.button("Common_PlusUp", {x, 261}, command);
    return {.group = &ui.parent(),
            .price = &ui.label(15, {x, 297}),
            .badge = &ui.image("Common_Up.png", {x + 30, 261}).running(bob({0, 10}, 0.3f))};
}

void HeroPanel::show(Knight hero, SkillTrack track, const Purse& purse) {
    // The hero is a copy, so this leaves the owner's data alone. Star 1 also keeps starTitle in
    // its range and makes hasAllStars false for a locked hero further on.
    if (!isUnlocked(hero)) hero.star = 1, hero.tier = 0;  // As it will be when it joins.
    // The figure is replaced only for another kind, so a purchase does not start its animation
    // over. `shown_` begins as None, which makes the first hero build one.
    if (hero.kind != shown_) showFigure(hero.kind);
    showLadders(hero, purse);
    tabs.show(hero);
    pages.show(hero, track, purse);
    boxes.show(hero);
}

void HeroPanel::showFigure(KnightKind hero) {
    shown_ = hero;
    if (figure_) figure_->removeFromParent();
    figure_ = &ui_.skeleton(heroSkeletonName(hero), {362, 315}, kFigureScale).playing("ST");
    // Counts from 0 for the marks, while the texts count from 1: element 0 reads "ServantMark1".
    const int element = static_cast<int>(markOf(hero));
    heroElementMarks->choose(element);
    heroTitleLabel->setText(ui_.texts()[numbered("ServantMark", element + 1)]);
    heroNameLabel->setText(ui_.texts()[fmt::format("knightStoryInfo{}_1", knightNumber(hero))]);
}

void HeroPanel::showLadders(const Knight& hero, const Purse& purse) {
    const bool unlocked = isUnlocked(hero);
    // A hero with 7 stars shows marks 0 to 6: the five of the first set, with two of the second
    // over them.
    for (int star = 0; star < kMaxKnightStar; ++star) heroStarMarks[star]->setVisible(unlocked && star < hero.star);
    heroLevelLabel->setText(unlocked ? numbered("Lv.", hero.level) : "");
    heroLevelMaxLabel->setText(unlocked ? numbered("/ ", heroLevelCap(hero.star)) : "");
    heroLevelUpButton.show(unlocked, levelStep(hero), purse);

    // Honor that has been raised stays on show even without all stars, but the button to raise it
    // needs them.
    const bool showsHonor = unlocked && (hasAllStars(hero) || hero.honorTrack > 0);
    heroTierLabel->setText(hasAllStars(hero) || hero.tier > 0 ? tierTitle(ui_.texts(), hero.tier) : "");
    heroUpLabel->setText(showsHonor ? numbered("+ ", hero.honorTrack) : "");
    heroUpCapLabel->setText(showsHonor ? numbered("/ ", honorTrackCap(hero.tier)) : "");
    heroUpButton.show(hasAllStars(hero), honorStep(hero), purse);
}

void HeroPanel::PlusButton::show(bool offered, const UpgradeStep& step, const Purse& purse) const {
    // The first price is read even when the button is not offered, so the step must hold at least
    // one.
    group->setVisible(offered);
    showPrice(*price, step.prices.front().amount, step.isCovered(purse));
    badge->setVisible(step.canBuy(purse));
}

}  // namespace kestrune::lobby
