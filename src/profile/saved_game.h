#pragma once

#include <json/value.h>

#include <utility>

namespace kestrune {

class ProfileStore;

/// A save record as the game server hands it back, found to be whole.
class SavedGame {
public:
    /// Every number and both inventories are there, and whatever else is there has its type.
    static bool isWhole(const Json::Value& fields);
    /// Of fields that are whole.
    explicit SavedGame(Json::Value fields) : fields_(std::move(fields)) {}

    /// Takes the place of the profile's game. The settings stay.
    void restore(ProfileStore& profile) const;

private:
    Json::Value fields_;
};

}  // namespace kestrune
