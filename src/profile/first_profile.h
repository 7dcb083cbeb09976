#pragma once

namespace kestrune {

class ProfileStore;

/// Gives a new player the first hero, the first floor of every place and a little of each currency.
void writeFirstProfile(ProfileStore& store);

}  // namespace kestrune
