/*
 * Holds the servants' and the artifacts' screens and hands each what concerns it, or both what
 * they share.
 */
#include "lobby/progression/units.h"

#include "lobby/shell/game_title.h"

namespace kestrune::lobby {
namespace {

constexpr int kEnchantItemIds = 1000;

// Grade 2 gives the id 1002. Saving waits until the last item is in, so a batch is sorted and
// saved once.
void addEnchantItems(UnitScreen& screen, int grade, int count) {
    for (int item = 0; item < count; ++item) screen.inventory.add(kEnchantItemIds + grade);
    screen.saveAndRefresh();
}

}  // namespace

Units::Units(GameTitle& lobby)
    : servants(lobby, UnitKind::Servant), artifacts(lobby, UnitKind::Artifact), lobby_(lobby) {}

// Anything but Screen::Servants counts as the artifacts' screen.
void Units::screenOpened(Screen screen) {
    (screen == Screen::Servants ? servants : artifacts).opened();
}

void Units::refresh() {
    servants.refresh();
    artifacts.refresh();
}

void Units::showPartyPortraits() {
    for (int member = 0; member < kPartySize; ++member) {
        for (UnitScreen* screen : {&servants, &artifacts})
            screen->panel.showPortrait(member, lobby_.party.knights[member].kind);
    }
}

void Units::GetServant(int grade, int count) {
    addEnchantItems(servants, grade, count);
}

void Units::GetArtifact(int grade, int count) {
    addEnchantItems(artifacts, grade, count);
}

}  // namespace kestrune::lobby
