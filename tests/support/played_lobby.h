/*
 * Starts a game in the lobby for tests, and compares an inventory in play with what the store
 * holds.
 */
#pragma once

#include "drive/played_game.h"
#include "lobby/progression/units.h"
#include "lobby/shell/game_title.h"
#include "support/played_profile.h"

namespace kestrune::lobby {

/// The lobby of a new profile that has heard the story and learnt every lesson.
class PlayedLobby : public testing::Test, public drive::PlayedGame {
protected:
    PlayedLobby() : PlayedGame(drive::lobbyFirst()) {
        // The profile is written before the launch, so that the lobby starts from it.
        ProfileStore profile = game.profile();
        writePlayedProfile(profile);
        game.launch();
        game.wait(3);
    }

    GameTitle& lobby() { return dynamic_cast<GameTitle&>(*game.scene()); }

    // Reads a second inventory from the profile and compares slots, then positions and marks. A
    // failed ASSERT leaves only this helper, not the calling test.
    void expectStoredAsShown(const UnitInventory& live) {
        const UnitInventory stored(game.profile(), live.traits());
        for (int slot = 1; slot <= kInventorySlots; ++slot) ASSERT_EQ(stored[slot], live[slot]) << slot;
        for (int position = 0; position < live.traits().positionCount; ++position) {
            ASSERT_EQ(stored.slotAt(position), live.slotAt(position));
            ASSERT_TRUE(stored.slotAt(position) == kNoSlot || stored.unitAt(position).partyMark == position + 1);
        }
    }
};

}  // namespace kestrune::lobby
