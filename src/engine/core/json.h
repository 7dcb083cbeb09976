#pragma once

#include <json/value.h>

#include <string>
#include <string_view>

namespace kestrune {

// JSON comes from files and servers, so nothing here throws, whatever the text or the types in it.

struct ParsedJson {
    Json::Value root;  ///< Of a damaged text, as much as could be read.
    bool ok = false;
};

ParsedJson parseJson(std::string_view text);
/// On one line, with the bytes of every string as they are.
std::string writeJson(const Json::Value& value);

/// The member `key`; null when it is absent or `object` is no object.
const Json::Value& jsonMember(const Json::Value& object, std::string_view key);
/// The element `index`; null when it is absent or `array` is no array.
const Json::Value& jsonElement(const Json::Value& array, int index);

bool isNumberOrAbsent(const Json::Value& value);

/// A text as it is, a boolean as "true" or "false", anything else as "".
std::string jsonText(const Json::Value& value);
/// A number, clamped to the range of the result; anything else gives `otherwise`.
int jsonInt(const Json::Value& value, int otherwise = 0);
float jsonFloat(const Json::Value& value, float otherwise = 0);

}  // namespace kestrune
