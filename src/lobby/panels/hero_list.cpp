/*
 * Builds a scrolling row of hero cards and keeps their buttons in step with who is unlocked and
 * who is in the party. The constructor makes every button a card may ever need, many on the same
 * spot, and the show methods decide which of them is seen. Presses are sent out as commands that
 * carry the hero or the slot in their tag; nothing here changes a hero. Whoever handles them has
 * to call show() again for the cards to follow.
 */
#include "lobby/panels/hero_list.h"

#include <fmt/core.h>

#include "engine/core/numbers.h"
#include "lobby/panels/knight_commands.h"
#include "lobby/panels/widgets.h"
#include "lobby/rules/hero_unlocks.h"
#include "lobby/rules/hero_upgrades.h"
#include "lobby/rules/unlock_levels.h"

namespace kestrune::lobby {
namespace {

// A card's own places count from its lower left corner, which is at y = 282 - 248 = 34 in the
// list.
constexpr Size kCardSize{238, 496};
constexpr float kCardY = 282;
constexpr Vec2 kCardButton{119, 33};
/// At the right end of a trial's button, so that the five stand in one row.
constexpr Vec2 kInfoButton{207, 490};
// Counted in the list, not on the card. The level bar shares this strip with the trial's button,
// at 34 + 490 = 524, which works because one is shown for an unlocked hero and the other for a
// locked one.
constexpr float kLevelY = 511.5f;

/// Where a card's words stand across it: its names on the card, the words of its trial on that button, and its level
/// on its bar, from the middle of the card, in the same strip as the trial's.
struct CardWords {
    float names;
    Vec2 namesAnchor;
    float namesWidth;
    float trial;
    float trialWidth;
    float level;
};
constexpr CardWords kMiddleWords{113, anchor::kCentre, 230, 87, 130, 0};
// The second hero's lesson hangs its hand below the screen's close button, over the middle of the last card: that
// card's words stand right of it, the trial's and the level before the information button.
constexpr CardWords kRightWords{228, anchor::kRight, 86, 135, 44, 43};

const CardWords& wordsOf(KnightKind hero) {
    // The last card is found by its row, so a hero added to the end of kAllKnights takes over the
    // narrow words.
    return rowOf(hero) == std::ssize(kAllKnights) - 1 ? kRightWords : kMiddleWords;
}

// The price is plain text for the button; a change to what the trial asks does not reach it.
struct TrialLook {
    const char* icon;
    const char* price;
    float iconScale = 1;
};
/// In the order of `kHeroTrials`.
constexpr TrialLook kTrialLooks[] = {
    {"Common_Top_Icon05Soulstone.png", "1,000,000"},
    {"Common_SummonStoneB.png", "100", 0.55f},
    {"Common_Top_Icon02Topaz.png", "1000"},
};

float cardX(KnightKind hero) {
    // Cards are 238 wide and 249 apart, which leaves gaps of 11. The fifth is centred at 124 + 249
    // * 4 = 1120 and ends at 1239, just within the list's 1245.
    return 124 + 249.f * rowOf(hero);
}

Command commandFor(KnightTag first, KnightKind hero) {
    // The tag is counted from the first by the hero's enum value, not by its row, so each such run
    // of tags must follow the order of KnightKind.
    return {kKnight, tagAt(first, static_cast<int>(hero))};
}

Button& addSoulButton(Ui ui, KnightKind hero) {
    Button& button = ui.button("Main_YellowSquare", kCardButton, commandFor(KnightTag::UnlockWithSouls, hero));
    const Goods price = soulUnlockPrice(hero);
    ui = ui.in(button);
    // The two who join unasked carry no price.
    const bool priced = trialOf(hero) != nullptr;
    // Without a price the words move down from 44 to 31, to the middle of the button.
    ui.label("knightInfo45", 16, {103, priced ? 44.f : 31.f}).fitted(100);
    if (!priced) return button;
    ui.literal(numbered("x ", price.amount), 20, {103, 24});
    ui.image(infoOf(price.kind).icon, {25, 34}).scaled(0.36f);
    return button;
}

/// How a hero joins; two halves that each close it.
Button& addUnlockBubble(Ui ui, KnightKind hero) {
    const ButtonFaces half{.normal = "Common_SummonsBg00.png"};
    const Command close = commandFor(KnightTag::HideUnlockBubble, hero);
    Button& bubble = ui.button(half, {cardX(hero), 407}, close).hidden();
    ui = ui.in(bubble);
    // The lower half is a child of the upper one, so showing or hiding the returned button does
    // both.
    ui.button(half, {119, -124}, close).scaled({1, -1});
    ui.label("knightInfo47", 18, {119, 50}).tinted(kGreen);
    // The text's number is 80 plus the hero's enum value: value 2 reads knightInfo82.
    const std::string how = numbered("knightInfo", 80 + static_cast<int>(hero));
    ui.label(how, 14, {119, 6}).aligned(Align::Centre).tinted(kGreen).fitted(210);
    return bubble;
}

}  // namespace

// The scroll view must be made before the pen that draws in its content. The cards come before the
// slots' buttons, so that these lie on top of them.
HeroList::HeroList(Ui ui, Layer& aboveTopBar, int accountLevel)
    : heroListScrollView(ui.z(6).scrollView(Axis::Horizontal, {0, 0, kWidth, 590}, {1245, 590})),
      heroListLayer(ui.z(6).in(heroListScrollView.content())) {
    ui.z(5).image("Stage_Bg.png", {kMiddle, 320}).scaled(2.5f);
    for (const KnightKind hero : kAllKnights) heroCard[rowOf(hero)] = addCard(hero, accountLevel);
    for (int slot = 0; slot < kPartySize; ++slot) {
        const ButtonFaces turn{.normal = fmt::format("Common_Turn{:02}.png", slot + 1)};
        heroListLayer.button(turn, {-100, -26}, {kKnight, tagAt(KnightTag::Place, slot)}).hidden();
        const ButtonFaces faces{.normal = fmt::format("Knight_Cancel{:02}.png", slot + 1)};
        // It has no place of its own yet; show() moves it to the card of the slot's hero.
        partyCancelButton[slot] = &heroListLayer.button(faces, {}, {kKnight, tagAt(KnightTag::Remove, slot)}).hidden();
        heroListLayer.in(*partyCancelButton[slot]).label("knightInfo18", 25, {110, 31}).fitted(104);
    }
    // It stands on another layer than the list, so hiding or disabling the list does not reach it,
    // and setEnabled() has to switch it as well.
    close_ = &closeButton(ui.in(aboveTopBar), {1081, 602}, {kMenu, MenuTag::CloseHeroes});
}

void HeroList::setEnabled(bool enabled) {
    heroListScrollView.setEnabled(enabled);
    close_->setVisible(enabled);
}

HeroList::Card HeroList::addCard(KnightKind hero, int accountLevel) {
    const int number = knightNumber(hero);
    const Vec2 centre{cardX(hero), kCardY};
    heroListLayer.image(fmt::format("Knight_Ch{:02}.png", number), centre);
    // The group's origin is the card's lower left corner. The picture, the level bar and the level
    // stay outside it and use the list's places.
    const Ui ui = heroListLayer.in(heroListLayer.add<Group>().at(centre - kCardSize.centre()));
    const CardWords& words = wordsOf(hero);
    for (const auto& [line, size, y] : {std::tuple{1, 18, 446.f}, {2, 23, 421.f}}) {
        ui.label(fmt::format("knightName{}_{}", number, line), size, {words.names, y})
            .anchored(words.namesAnchor)
            .tinted(kYellow)
            .outlined(2)
            .fitted(words.namesWidth);
    }
    // The choose button and the souls button stand on the same spot, and showCard() shows one of
    // them at a time.
    Card card{
        .heroUnlockedMark = &ui.button("Main_YellowSquare", kCardButton, commandFor(KnightTag::Choose, hero)),
        .heroLockPrice = &addSoulButton(ui, hero),
        .levelBar = &heroListLayer.image("Knight_ChLvBar.png", {centre.x, kLevelY}),
        .heroCardLevelLabel = &heroListLayer.label(16, {centre.x + words.level, kLevelY}).fitted(words.trialWidth),
    };
    ui.in(*card.heroUnlockedMark).label("knightInfo17", 25, {87, 31}).fitted(150);
    // Only this hero can wait for the account's level. The answer is kept from here on, so a
    // higher account level shows only when the list is built anew.
    if (hero == KnightKind::Linnet) {
        card.awaitsAccountLevel =
            levelLock(ui, *card.heroUnlockedMark, accountLevel, unlock_level::kSecondHero, kCardButton, {119, 83});
    }
    // The trial's button is added before the information button, which stands on its right end and
    // has to stay on top.
    if (trialOf(hero)) addTrial(ui, card, hero);
    card.heroInfoButton = &ui.button("Common_Profile", kInfoButton, commandFor(KnightTag::ShowUnlockBubble, hero));
    if (trialOf(hero)) {
        const Vec2 centre = card.heroInfoButton->size().centre();
        card.passedMark = &ui.in(*card.heroInfoButton).image("Main_AttendanceMark.png", centre).scaled(0.7f);
    }
    // The bubble is drawn at 8, over the cards at 6, and belongs to the list rather than to the
    // card's group.
    if (hero != KnightKind::Wren) card.heroUnlockBubble = &addUnlockBubble(heroListLayer.z(8), hero);
    return card;
}

void HeroList::addTrial(Ui onCard, Card& card, KnightKind hero) {
    // The look is found by the trial's index in kHeroTrials, taken from its address. The hero must
    // have a trial, which addCard() checks before the call.
    const TrialLook& look = kTrialLooks[trialOf(hero) - kHeroTrials.data()];
    card.heroLockMark = &onCard.button("Main_YellowSquare", {119, 490}, commandFor(KnightTag::UnlockByTrial, hero));
    const Ui ui = onCard.in(*card.heroLockMark);
    const CardWords& words = wordsOf(hero);
    ui.label("knightInfo47", 16, {words.trial, 44}).tinted(kGreen).outlined(2).fitted(words.trialWidth);
    ui.image(look.icon, {25, 28}).scaled(look.iconScale);
    ui.literal(look.price, 16, {words.trial, 24}).tinted(kGreen).outlined(2).fitted(words.trialWidth);
}

void HeroList::show(std::span<const Knight> heroes, const std::array<Knight, kPartySize>& party) {
    // The cards go first: showCard() shows the choose button of every unlocked hero, and the loop
    // below hides it again for those in the party.
    for (const Knight& hero : heroes) showCard(hero);
    for (int slot = 0; slot < kPartySize; ++slot) {
        const KnightKind member = party[slot].kind;
        // This comes before the check for an empty slot, so that the button of a hero who has left
        // the party disappears.
        partyCancelButton[slot]->setVisible(member != KnightKind::None);
        if (member == KnightKind::None) continue;
        // The choose button is at 34 + 33 = 67 in the list, so the slot's button takes exactly its
        // place.
        partyCancelButton[slot]->setPosition({cardX(member), 67});
        heroCard[rowOf(member)].heroUnlockedMark->hide();
    }
}

void HeroList::showCard(const Knight& hero) {
    const Card& card = heroCard.at(rowOf(hero.kind));
    const bool unlocked = isUnlocked(hero);
    // A hero who waits for the account's level keeps the choose button, since the lock was built
    // on it, and is not offered for souls.
    card.heroUnlockedMark->setVisible(unlocked || card.awaitsAccountLevel);
    card.heroLockPrice->setVisible(!unlocked && !card.awaitsAccountLevel);
    // Heroes without a trial have no such button.
    if (card.heroLockMark) card.heroLockMark->setVisible(!unlocked);
    card.levelBar->setVisible(unlocked);
    // The text is emptied because the label is not part of the bar and would stay when the bar is
    // hidden.
    card.heroCardLevelLabel->setText(unlocked ? numbered("Lv. ", hero.level) : "");
}

// Only for a hero with a trial, as the other cards have no mark. A passed trial puts the mark on
// the information button and turns the button off.
void HeroList::showTrialPassed(KnightKind hero, bool passed) {
    const Card& card = heroCard.at(rowOf(hero));
    card.heroInfoButton->setEnabled(!passed);
    card.passedMark->setVisible(passed);
}

void HeroList::showUnlockBubble(KnightKind hero, bool shown) {
    if (Button* bubble = heroCard.at(rowOf(hero)).heroUnlockBubble) bubble->setVisible(shown);
}

}  // namespace kestrune::lobby
