#pragma once

#include <json/value.h>

#include <optional>
#include <string_view>
#include <utility>

namespace kestrune {

class ProfileStore;

/// A save record as the game server hands it back, found to be whole.
class SavedGame {
public:
    /// Nothing unless every number and both inventories are there, and whatever else is there has its type.
    static std::optional<SavedGame> parse(std::string_view reply);

    /// Takes the place of the profile's game. The settings stay.
    void restore(ProfileStore& profile) const;

private:
    explicit SavedGame(Json::Value fields) : fields_(std::move(fields)) {}

    Json::Value fields_;
};

}  // namespace kestrune
