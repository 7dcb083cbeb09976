#pragma once

#include <string>
#include <string_view>

namespace kestrune {

class ProfileStore;

/// The `SaveRecord`: the profile as one line of "name=value" fields for the game server. `saveTime` is YYMMDDHH.
std::string buildSaveRecord(const ProfileStore& profile, std::string_view playerId, int saveTime);

}  // namespace kestrune
