#pragma once

#include <string>

#include "profile/saved_game.h"

namespace kestrune {

class Answer;

/// What the game server tells of its copy of a profile, when it is asked and after an upload.
struct SaveStatus {
    bool blocked = false;
    int playTime = 0;
    int saveTime = 0;  ///< YYMMDDHH.
    std::string installId;
};

/// What an answer to a status check, a display check or an upload tells; each carries the keys that it needs.
SaveStatus readSaveStatus(const Answer& answer);
/// The copy that an answer to a download carries, whole.
SavedGame readSavedGame(const Answer& answer);

}  // namespace kestrune
