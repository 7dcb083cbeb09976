#include "lobby/panels/party_line_up.h"

#include <fmt/core.h>

#include "app/ui/widgets.h"
#include "lobby/panels/menu_commands.h"
#include "lobby/panels/unit_traits.h"

namespace kestrune::lobby {
namespace {

/// Small enough to stand under the level plate.
constexpr float kHeroScale = 0.75f;
/// The servant's name stands on the floor between the slot's turn button and the next slot's number, since the hero
/// and its servant fill all that lies above.
constexpr int kServantNameDx = 190;
constexpr int kServantNameY = 208;
constexpr float kServantNameWidth = 94;

/// On one line where it fits; else the name on a line of its own under "SV."; else both wrapped.
void showTitle(Label& label, const TextTable& texts, ServantId id) {
    label.boxed({});
    const std::optional<std::string> title = servantTitle(texts, id);
    label.setText(title.value_or(""));
    if (!title || label.size().width <= kServantNameWidth) return;
    if (const auto twoLines = servantTitle(texts, id, "\n")) label.setText(*twoLines);
    if (label.size().width <= kServantNameWidth) return;
    label.setText(*title);
    label.boxed({kServantNameWidth, 0});
}

}  // namespace

PartyLineUp::PartyLineUp(Ui ui) : floor_(ui.z(4)) {
    for (int slot = 0; slot < kPartySize; ++slot) {
        const int figureX = 252 + 261 * slot;
        const int turnX = 210 + 260 * slot;
        // The level stands at the figure's upper left, clear of the hand that a lesson bobs over the leader.
        const int levelX = figureX - 40;
        const Command choose{kMenu, tagAt(MenuTag::ChooseFirstHero, slot)};
        ui.image(fmt::format("Common_Turn{:02}.png", slot + 1), {turnX, 206});
        columns_[slot] = {
            .partyUpBadge = &badge(ui, "Common_Up.png", {figureX, 332}),
            .partyShadowFront = &floor_.image("Main_ChShadow00.png", {figureX + 37, 235}),
            .partyShadowBack = &floor_.image("Main_ChShadow01.png", {figureX + 124, 235}),
            .partyLevelPlate = &floor_.image("Main_ChLvBlank.png", {levelX, 395}),
            .partyProfileButton =
                &ui.button("Common_Profile", {turnX + 152, 396}, {kMenu, tagAt(MenuTag::FirstProfile, slot)}),
            .partySlotButton = &ui.button("Main_SelectTurn", {turnX + 79, 206}, choose),
            .partyEmptyButton = &ui.button("Main_SelectTurn02", {turnX + 79, 206}, choose),
            .partyNameLabel = &ui.label(16, {turnX + 79, 208}).fitted(110),
            .partyLevelLabel = &ui.label(18, {levelX, 395}),
            .partyInfoLabel = &ui.label(14, {turnX + kServantNameDx, kServantNameY}).aligned(Align::Centre),
        };
    }
}

void PartyLineUp::show(int slot, const PartyMember& member) {
    showServant(slot, member.servant);
    showHero(slot, member.knight);
}

void PartyLineUp::showHero(int slot, const Knight& knight) {
    Column& column = columns_.at(slot);
    const bool present = knight.kind != KnightKind::None;
    const int number = knightNumber(knight.kind);
    for (Node* node : std::initializer_list<Node*>{column.partyShadowFront, column.partyLevelPlate,
                                                   column.partyProfileButton, column.partySlotButton}) {
        node->setVisible(present);
    }
    column.partyEmptyButton->setVisible(!present);
    if (!present) column.partyUpBadge->hide();
    column.partyNameLabel->setText(floor_.texts()[present ? fmt::format("knightName{}_2", number) : "knightName0"]);
    column.partyLevelLabel->setText(present ? numbered("Lv.", knight.level) : "");
    replace(column.partyHeroNode, present ? fmt::format("CH_{:03}", number) : "", {292 + 260 * slot, 235}, kHeroScale,
            "ST");
}

void PartyLineUp::showServant(int slot, const Unit& servant) {
    Column& column = columns_.at(slot);
    column.partyShadowBack->setVisible(!servant.empty());
    showTitle(*column.partyInfoLabel, floor_.texts(), servant.id);
    replace(column.partyServantNode, servantSkeleton(servant.id), {378 + 261 * slot, 270}, 0.6f, "MV");
}

/// An empty name leaves no figure.
void PartyLineUp::replace(Skeleton*& figure, const std::string& name, Vec2 at, float scale,
                          std::string_view animation) {
    if (figure) figure->removeFromParent();
    figure = name.empty() ? nullptr : &floor_.skeleton(name, at, scale).playing(animation);
}

}  // namespace kestrune::lobby
