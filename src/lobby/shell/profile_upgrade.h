#pragma once

namespace kestrune {
class ProfileStore;
}

namespace kestrune::lobby {

/// Brings a profile of any older format up to the present one. Returns whether lost progress had to be restored.
bool upgradeProfile(ProfileStore& profile);

/// Takes out of the party the heroes who are not unlocked and the servants who are gone.
void repairParty(ProfileStore& profile);

}  // namespace kestrune::lobby
