/*
 * Wraps JsonCpp so that callers can walk a document without checking types first. Lookups that
 * fail return the library's shared null value, which can itself be looked into, so a chain of
 * lookups ends in a default instead of an exception.
 */
#include "engine/core/json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>

#include "engine/core/numbers.h"

namespace kestrune {

ParsedJson parseJson(std::string_view text) {
    ParsedJson parsed;
    const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
    try {
        parsed.ok = reader->parse(text.data(), text.data() + text.size(), &parsed.root, nullptr);
    } catch (const Json::Exception&) {
        parsed.ok = false;  // Nested too deeply.
    }
    return parsed;
}

std::string writeJson(const Json::Value& value) {
    Json::StreamWriterBuilder style;
    style["indentation"] = "";
    style["emitUTF8"] = true;
    return Json::writeString(style, value);
}

const Json::Value& jsonMember(const Json::Value& object, std::string_view key) {
    // Checked first, because `find` throws on a value such as a number or a text.
    const Json::Value* member = object.isObject() ? object.find(key.data(), key.data() + key.size()) : nullptr;
    return member ? *member : Json::Value::nullSingleton();
}

const Json::Value& jsonElement(const Json::Value& array, int index) {
    // A negative index must not reach the library; one past the end gives null, as the array is
    // const and cannot grow.
    return array.isArray() && index >= 0 ? array[index] : Json::Value::nullSingleton();
}

bool isNumberOrAbsent(const Json::Value& value) {
    return value.isNull() || value.isNumeric();
}

std::string jsonText(const Json::Value& value) {
    return value.isString() || value.isBool() ? value.asString() : std::string();
}

int jsonInt(const Json::Value& value, int otherwise) {
    // Goes through double because `asInt` throws when out of range: 3.9 gives 3 and 1e10 gives
    // 2147483647.
    return value.isNumeric() ? clampToInt(value.asDouble()) : otherwise;
}

float jsonFloat(const Json::Value& value, float otherwise) {
    // Converting a double beyond the float range is undefined, so 1e300 is first cut to the
    // largest float.
    constexpr double kLargest = std::numeric_limits<float>::max();
    return value.isNumeric() ? static_cast<float>(std::clamp(value.asDouble(), -kLargest, kLargest)) : otherwise;
}

}  // namespace kestrune
