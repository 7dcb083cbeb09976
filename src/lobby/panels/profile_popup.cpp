/*
 * Keeps a hidden page of labels for each party slot and one large hero picture that all pages
 * share. `show` writes a member's figures into its page, open or not, and remembers the hero's
 * kind there. `open` then swaps the visible page and sets the shared picture from that kind, so a
 * slot needs its `show` before its `open` has anything to tell.
 */
#include "lobby/panels/profile_popup.h"

#include <fmt/core.h>

#include "app/ui/motions.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/unit_traits.h"
#include "lobby/panels/widgets.h"
#include "lobby/rules/party_figures.h"

namespace kestrune::lobby {
namespace {

constexpr Vec2 kTopRight{1, 1};
constexpr float kHeroTop = 574;
constexpr float kServantTop = 127;

// Captions end at x 240 and figures begin at 261. Both take the same top, text size and line
// spacing, which is what keeps each figure beside its caption.
void addCaptions(Ui ui, std::string_view key, float top) {
    ui.label(key, 15.5f, {240, top}).anchored(kTopRight).aligned(Align::Right).spaced(17.5f);
}

Label& addFigures(Ui ui, float top) {
    return ui.label(15.5f, {261, top}).anchored(anchor::kTopLeft).spaced(17.5f).tinted(kGreen);
}

}  // namespace

ProfilePopup::ProfilePopup(Ui ui) : profilePopup(modalLayer(ui, {kMenu, MenuTag::ClosePanel})), texts_(ui.texts()) {
    ui = ui.in(profilePopup);
    backdrop(ui, 80);
    // Holds a frame for each kind of knight; `open` picks one by the kind's value, so frames and
    // kinds must keep the same order.
    profileHero = &ui.oneOf(frameNames("Main_Ch", 1, kKnightKinds), {749, 307}).scaled(2);
    ui.button("Knight_Arrow", {58, 331}, {kMenu, MenuTag::PreviousProfile}).running(bob({15, 0}, 0.4f));
    ui.button("Knight_Arrow", {1075, 331}, {kMenu, MenuTag::NextProfile}).scaled({-1, 1}).running(bob({-15, 0}, 0.4f));
    addCaptions(ui, "MenuInfo0", kHeroTop);
    addCaptions(ui, "MenuInfo1", kServantTop);
    for (int slot = 0; slot < kPartySize; ++slot) {
        Layer& layer = ui.layer().hidden();
        const Ui page = ui.in(layer);
        page.image(fmt::format("Common_Turn{:02}.png", slot + 1), {154, 602});
        pages_[slot] = {
            .profilePage = &layer,
            .profileNameLabel = &page.label(20, {184, 602}).anchored(anchor::kLeft).tinted(kYellow),
            .profileStatLabel = &addFigures(page, kHeroTop),
            .profileBonusLabel = &addFigures(page, kServantTop),
            .profileNoteLabel = &page.label(16, {240, 145}).anchored(kTopRight).tinted(kBlue),
        };
    }
    closeButton(ui, {1081, 587}, {kMenu, MenuTag::ClosePanel});
}

// A slot without a knight gets a dash and the figures of an empty block, so those of an earlier
// knight do not linger.
void ProfilePopup::show(int slot, const PartyMember& member, const MemberStats& stats) {
    Page& page = pages_.at(slot);
    page.hero = member.knight.kind;
    const std::string name = numbered("knightName", knightNumber(page.hero));
    page.profileNameLabel->setText(member.hasKnight() ? texts_[name + "_1"] + " " + texts_[name + "_2"] : "-");
    page.profileStatLabel->setText(heroFigures(member.hasKnight() ? stats.knight : KnightStatBlock{}));
    page.profileNoteLabel->setText(servantTitle(texts_, member.servant.id).value_or("-"));
    page.profileBonusLabel->setText(servantFigures(stats.servant));
}

// Hiding comes first because the slot may be the one already open; the other way round, its page
// would end up hidden.
void ProfilePopup::open(int slot) {
    pages_[gi_profilePage].profilePage->hide();
    gi_profilePage = slot;
    pages_.at(slot).profilePage->show();
    profileHero->choose(static_cast<int>(pages_[slot].hero));
    profilePopup.show();
}

}  // namespace kestrune::lobby
