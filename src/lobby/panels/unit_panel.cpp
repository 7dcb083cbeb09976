/*
 * Builds the frame of a unit screen once and afterwards shows, hides, moves or repaints what it
 * built. The constructor lays down the scenery, buttons and tabs, then makes the page layers and
 * fills the party page by the kind of unit. After that, showPage switches the right side,
 * showMember and showPortrait the middle, and showSelected fits the buttons and tab places to the
 * chosen unit.
 */
#include "lobby/panels/unit_panel.h"

#include <fmt/core.h>

namespace kestrune::lobby {
namespace {

constexpr std::array kTabCaptions{"Servant36", "Servant37", "Servant38", "Servant39"};
constexpr float kTabY = 541;
constexpr Vec2 kTabCaptionPlace{43, 32};
constexpr float kCaptionWidth = 76;
constexpr Color kLockedCaption{127, 127, 127};
/// Where the dismantle button's face ends on the right; its caption keeps as far from it on either side.
constexpr float kDismantleFaceRight = 82;
constexpr float kDismantleCaptionY = 35;

std::string portraitOf(KnightKind hero) {
    return fmt::format("Common_Tap_Ch{:02}.png", hero == KnightKind::None ? 0 : knightNumber(hero));
}

}  // namespace

UnitPanel::UnitPanel(Ui ui, Layer& aboveTopBar, const UnitScreenTraits& traits, int accountLevel)
    : grid(ui, traits), details(ui, traits), traits_(traits) {
    ui.z(5).image("Stage_Bg.png", {kMiddle, 320}).scaled(2.5f);
    ui.z(5).image("Servant_Hall.png", {kMiddle, 320});
    closeButton(ui.in(aboveTopBar), {1081, 602}, {kMenu, traits.close});
    addUnitButtons(ui);
    addMemberTabs(ui);
    addPageTabs(ui.z(10), accountLevel);
    // page() dereferences these pointers, which start out null, so the layers must exist before
    // the party page is built or shown.
    for (Layer*& layer : pages_) layer = &ui.layer();
    const Ui first = ui.in(page(UnitPage::Party));
    partyPage = traits.kind == UnitKind::Servant ? makeServantPage(first) : makeArtifactPage(first);
    showPage(UnitPage::Party);
}

void UnitPanel::addUnitButtons(Ui ui) {
    dismantleButton = &ui.z(10).button("Common_Eight04", {147, 542}, {traits_.callback, UnitTag::Dismantle});
    // The caption may grow as far to both sides as the face's right end allows: centred at 58 it
    // gets 2 * (82 - 58) = 48 units, at 44 it gets 76.
    ui.in(*dismantleButton)
        .label(traits_.dismantleCaption, 14, {traits_.dismantleCaptionX, kDismantleCaptionY})
        .fitted(2 * (kDismantleFaceRight - traits_.dismantleCaptionX));
    ui.in(*dismantleButton).image(traits_.dismantlePicture, {-34, 33});

    const auto padlock = [&](const char* picture, std::string_view key) {
        Button& button = ui.button(ButtonFaces{picture}, {460, 543}, {traits_.callback, UnitTag::ToggleLock});
        ui.in(button).label(key, 14, {31.5f, 15}).fitted(56);
        return &button;
    };
    lockedIcon = padlock("Common_Lock_In.png", "Servant18");
    unlockedIcon = padlock("Common_Lock_Out.png", "Servant14");
}

/// The grey button of each tab lies over its coloured picture.
void UnitPanel::addMemberTabs(Ui ui) {
    constexpr std::array kHeights{450, 325, 199};
    for (int member = 0; member < kPartySize; ++member) {
        const std::string stem = fmt::format("Common_Tap{:02}", member + 1);
        const Vec2 place{588, kHeights[member]};
        ui.image(stem + ".png", place);
        memberTab[member] =
            &ui.button(ButtonFaces{stem + "_G.png"}, place, {traits_.callback, tagAt(UnitTag::Member, member)});
        portraits_[member] = &ui.image(portraitOf(KnightKind::None), {588, 435 - 125 * member});
    }
}

void UnitPanel::addPageTabs(Ui ui, int accountLevel) {
    const float fontSize = ui.texts().languageId() == LanguageId::English ? 14 : 18;
    // The tabs are made without a place, which placePageTabs sets at the end. Their order must
    // follow UnitPage, whose value pageTab() uses as the index.
    for (int tab = 0; tab < std::ssize(pageTabs_); ++tab) {
        pageTabs_[tab] = &tabs_.add(ui, "Common_Eight00", {}, {traits_.callback, tagAt(UnitTag::PartyPage, tab)});
        ui.in(*pageTabs_[tab]).label(kTabCaptions[tab], fontSize, kTabCaptionPlace).fitted(kCaptionWidth);
    }
    pageTab(UnitPage::Evolve).hide();
    // An account at exactly the needed level gets the tab. Below it, say at 32 of 33, the tab is
    // hidden and the padlocked picture stands in.
    if (accountLevel < traits_.transcendLevel) {
        pageTab(UnitPage::Transcend).hide();
        pageTabLock = &ui.image("Common_Eight00_In.png", {}).tinted(kGrey);
        // The level it waits for stands under its caption, inside the frame.
        const Ui cover = ui.in(*pageTabLock);
        cover.label("Servant38", fontSize, kTabCaptionPlace + Vec2{0, 9}).fitted(kCaptionWidth).tinted(kLockedCaption);
        cover.image("Common_SlotLock.png", {14, 19}).scaled(0.8f);
        cover.literal(ui.texts().format("MenuInfo3", traits_.transcendLevel), 13, {50, 18})
            .aligned(Align::Centre)
            .fitted(60);
    }
    placePageTabs(false);
}

// With the Awaken tab, three tabs share the row at 750, 862 and 974, which is 112 apart; without
// it two spread out. The lock exists only for an account below the transcend level, hence the null
// check.
void UnitPanel::placePageTabs(bool withAwaken) {
    pageTab(UnitPage::Party).at({withAwaken ? 750 : 780, kTabY});
    pageTab(UnitPage::Transcend).at({withAwaken ? 862 : 944, kTabY});
    pageTab(UnitPage::Awaken).at({974, kTabY}).hidden(!withAwaken);
    if (pageTabLock) pageTabLock->setPosition({withAwaken ? 862 : 974, kTabY});
}

void UnitPanel::showPage(UnitPage which) {
    for (Layer* layer : pages_) layer->setVisible(layer == &page(which));
    // shownPage() reads the choice back from the tab bar, so layers and tabs must change together.
    tabs_.choose(static_cast<std::size_t>(which));
}

// Hiding the member's grey button uncovers the coloured picture beneath; the others stay grey.
void UnitPanel::showMember(int member) {
    for (int each = 0; each < kPartySize; ++each) memberTab[each]->setVisible(each != member);
}

void UnitPanel::showPortrait(int member, KnightKind hero) {
    portraits_.at(member)->setPicture(portraitOf(hero));
}

void UnitPanel::showSelected(const Unit& unit) {
    details.show(unit);
    dismantleButton->setEnabled(canDismantle(unit));
    lockedIcon->setVisible(unit.locked);
    // A unit that is neither locked nor lockable shows no padlock at all.
    unlockedIcon->setVisible(!unit.locked && canLock(unit));
    // For a unit that does not fight, the tabs stay where the last one left them.
    if (unit.fights()) placePageTabs(unit.grade() == UnitGrade::S);
}

}  // namespace kestrune::lobby
