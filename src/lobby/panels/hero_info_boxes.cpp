/*
 * Builds three boxes over the same spot and fills them with the texts of one hero. The constructor
 * makes the frames, hidden, and adds the labels, keeping those that change with the hero. show()
 * writes the hero's texts into all three boxes whether or not they are open, while open() and
 * closeAll() only change which box is seen. A box therefore has no hero's texts until show() has
 * been called once.
 */
#include "lobby/panels/hero_info_boxes.h"

#include <fmt/core.h>

#include "app/ui/widgets.h"
#include "engine/scene/cover.h"
#include "lobby/panels/hero_texts.h"
#include "lobby/panels/knight_commands.h"

namespace kestrune::lobby {
namespace {

// The heads of the two tables. The star rows begin at 445 - 15 = 430, which leaves room for ten
// rows of 18 above the tier head; the eleven tier rows run from 220 down to 22.
constexpr float kStarTableY = 445;
constexpr float kTierTableY = 235;
constexpr float kHeadHeight = 15;
constexpr float kRowHeight = 18;

/// Where the text of a box begins, and how far its rim reaches out beyond that, left and below; the rim is part of the
/// box as a touch finds it.
constexpr Vec2 kTextCorner{111, 0};
constexpr Vec2 kRim{16, 24};
// The quarters' centres are 252 and 234 apart, so the four span 504 x 468; the rim on both sides
// adds 32 and 48.
constexpr Size kBoxSize{536, 516};
constexpr const char* kText = "Text";

/// Four mirrored quarters and a close button, which the back key presses too; hidden at first.
Node& addBox(Ui ui, KnightTag close) {
    Cover& box = ui.add<Cover>().coveringItsBox(kBoxSize).at(kTextCorner - kRim).onBack({kKnight, close}).hidden();
    // The box is moved out by the rim and this group back in by it, so the places of the texts
    // count from kTextCorner. The name lets textOf() find the group later.
    ui = ui.in(ui.in(box).add<Group>().at(kRim).named(kText));
    // The picture is drawn as the upper left corner; a negative scale mirrors it, and the same
    // sign moves it to its side. {1, -1} is the lower left quarter, at {126, 117}.
    for (const Vec2 side : {Vec2{1, -1}, Vec2{-1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
        ui.image("Common_blankblack00.png", {252 - 126 * side.x, 234 + 117 * side.y}).scaled(side);
    }
    closeButton(ui, {470, 505}, {kKnight, close});
    return box;
}

void addRowNames(Ui ui, std::string_view headKey, float y, std::string names, Color color) {
    ui.label(headKey, 14, {14, y}).anchored(anchor::kLeft).tinted(kYellow);
    ui.literal(std::move(names), 14, {14, y - kHeadHeight}).anchored(anchor::kTopLeft).spaced(kRowHeight).tinted(color);
}

// Takes only a box made by addBox(), as no other is sure to have the named group.
Ui textOf(Ui ui, Node& box) {
    return ui.in(*box.childNamed(kText));
}

}  // namespace

HeroInfoBoxes::HeroInfoBoxes(Ui ui)
    : heroStoryBox(addBox(ui, KnightTag::CloseStory)),
      heroElementBox(addBox(ui, KnightTag::CloseBox)),
      heroStatBox(addBox(ui, KnightTag::CloseBox)),
      texts_(ui.texts()) {
    addStory(textOf(ui, heroStoryBox));
    addElement(textOf(ui, heroElementBox));
    addTables(textOf(ui, heroStatBox));
}

void HeroInfoBoxes::addStory(Ui ui) {
    heroStoryTexts = {&ui.label(17, {15, 455}).boxed({480, 100}).anchored(anchor::kTopLeft).tinted(kOrange),
                      &ui.label(15, {15, 392}).boxed({480, 400}).anchored(anchor::kTopLeft).spaced(22)};
}

void HeroInfoBoxes::addElement(Ui ui) {
    ui.label("knightElementInfo0_1", 20, {15, 460}).anchored(anchor::kTopLeft).tinted(kYellow).fitted(474);
    ui.label("knightElementInfo0_2", 20, {153, 334}).tinted(kBlue);
    ui.label("knightElementInfo0_3", 20, {353, 334}).tinted(kBlue);
    heroElementTexts = {&ui.label(20, {253, 375}).tinted(kYellow),
                        &ui.label(20, {153, 237}).aligned(Align::Centre).tinted(kGreen).fitted(190),
                        &ui.label(20, {353, 237}).aligned(Align::Centre).tinted(kGreen).fitted(190)};
}

void HeroInfoBoxes::addTables(Ui ui) {
    std::string stars = starTitle(texts_, 1);
    // The first title stands before the loop, so that no line break precedes it and the rows stay
    // level with the values.
    for (int star = 2; star <= kMaxKnightStar; ++star) stars += "\n" + starTitle(texts_, star);
    addRowNames(ui, "knightInfo4", kStarTableY, stars, kYellow);
    addRowNames(ui, "knightInfo5", kTierTableY, "T0\nT1\nT2\nT3\nT4\nT5\nT6\nT7\nT8\nT9\nT10", kPurple);
    for (int place = 0; place < kHeroSkillCount; ++place) {
        // Skills before kFirstAbility fill the star table and the others the tier table, each
        // starting again at x = 144.
        const Vec2 at{144 + 140.f * (place % kFirstAbility), place < kFirstAbility ? kStarTableY : kTierTableY};
        // The values start at the same height and have the same line spacing as the row names,
        // which keeps each value beside its star or tier.
        Label& values = ui.label(14, at - Vec2{0, kHeadHeight}).anchored(anchor::kTop).aligned(Align::Centre);
        heroStatColumns[place] = {&ui.label(14, at).tinted(kYellow).fitted(134),
                                  &values.spaced(kRowHeight).tinted(kGreen)};
    }
}

void HeroInfoBoxes::show(const Knight& hero) {
    const int number = knightNumber(hero.kind);
    for (int line = 2; Label * label : heroStoryTexts) {
        label->setText(texts_[fmt::format("knightStoryInfo{}_{}", number, line++)]);
    }
    for (int line = 1; Label * label : heroElementTexts) {
        label->setText(texts_[fmt::format("knightElementInfo{}_{}", number, line++)]);
    }
    for (int place = 0; place < kHeroSkillCount; ++place) {
        // The skill's damage has one head for all; each hero has the other five to itself.
        const int head = place == kSkillDamage ? 0 : (kHeroSkillCount - 1) * (number - 1) + place;
        heroStatColumns[place].head->setText(texts_[numbered("knightAbility", head)]);
        heroStatColumns[place].values->setText(skillColumn(hero, place));
    }
}

void HeroInfoBoxes::open(Node& box) {
    // All boxes stand on the same spot, so the others must be hidden first.
    closeAll();
    box.show();
}

void HeroInfoBoxes::closeAll() {
    for (Node* box : {&heroStoryBox, &heroElementBox, &heroStatBox}) box->hide();
}

}  // namespace kestrune::lobby
