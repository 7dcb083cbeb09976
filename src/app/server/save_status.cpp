#include "app/server/save_status.h"

#include "engine/core/json.h"
#include "profile/keys.h"

namespace kestrune {

std::optional<SaveStatus> parseSaveStatus(std::string_view reply) {
    const auto [root, ok] = parseJson(reply);
    if (!ok) return SaveStatus{};
    const Json::Value& blocked = jsonMember(root, "BLOCK");
    const Json::Value& playTime = jsonMember(root, key::kPlayTime);
    const Json::Value& saveTime = jsonMember(root, "SAVETIME");
    if (!root.isObject() || !isNumberOrAbsent(blocked) || !isNumberOrAbsent(playTime) || !isNumberOrAbsent(saveTime)) {
        return std::nullopt;
    }
    return SaveStatus{.hasRecord = true,
                      .blocked = jsonInt(blocked) > 0,
                      .playTime = jsonInt(playTime),
                      .saveTime = jsonInt(saveTime),
                      .installId = jsonText(jsonMember(root, "UUID"))};
}

}  // namespace kestrune
