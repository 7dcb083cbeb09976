#pragma once

#include "profile/profile_store.h"

namespace kestrune::drive {

/// Throws a `Failure` when a balance is below 0 or a party position names a unit that is not there.
void checkInvariants(const ProfileStore& profile);

}  // namespace kestrune::drive
