#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrune {

/// What the game server tells of its copy of a profile, when it is asked and after an upload.
struct SaveStatus {
    bool hasRecord = false;  ///< A server says no with anything that is not JSON.
    bool blocked = false;
    int playTime = 0;
    int saveTime = 0;  ///< YYMMDDHH.
    std::string installId;
};

/// Nothing for JSON that is no object or has a number of the wrong type: it tells neither yes nor no.
std::optional<SaveStatus> parseSaveStatus(std::string_view reply);

}  // namespace kestrune
