/*
 * Turns judged answers into plain values. Which keys are present depends on the request: an
 * upload's rule asks for the save time, a status check's for the play time.
 */
#include "app/server/save_status.h"

#include "app/server/reply.h"
#include "app/server/requests.h"
#include "engine/core/json.h"
#include "profile/flags.h"
#include "profile/keys.h"

namespace kestrune {

SaveStatus readSaveStatus(const Answer& answer) {
    const Json::Value& reply = answer.json();
    // Same test as in Reply's rules, which let a blocked account pass without its times.
    return SaveStatus{.blocked = jsonInt(jsonMember(reply, flag::kBlocked.name)) > 0,
                      .playTime = jsonInt(jsonMember(reply, key::kPlayTime)),
                      .saveTime = jsonInt(jsonMember(reply, server_key::kSaveTime)),
                      .installId = jsonText(jsonMember(reply, server_key::kInstallId))};
}

SavedGame readSavedGame(const Answer& answer) {
    return SavedGame(answer.json());
}

}  // namespace kestrune
