/*
 * Gathers one language's texts from the groups of its JSON file into a single map, and looks them
 * up by key.
 */
#include "app/text/text_table.h"

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace kestrune {
namespace {

constexpr std::array kGroups{"LOGO", "STORY", "TITLE", "TIP", "PLAY", "INVEN", "EVENT"};

}  // namespace

std::string numbered(std::string_view family, int number) {
    return std::string(family) + std::to_string(number);
}

TextTable::TextTable(const AssetFiles& files, Language language) : language_(language) {
    const Json::Value root = parseJson(files.read(language.translationFile).value_or("")).root;
    for (const char* name : kGroups) {
        const Json::Value& group = jsonMember(root, name);
        if (!group.isObject()) continue;
        // Assignment overwrites, so if a key did stand in two groups, the later one in kGroups
        // would win.
        for (auto member = group.begin(); member != group.end(); ++member) texts_[member.name()] = jsonText(*member);
    }
}

const std::string& TextTable::operator[](std::string_view key) const {
    // The result is a reference, so the empty text must outlive the call.
    static const std::string kNone;
    const auto entry = texts_.find(key);
    // An empty text is reported as missing, although has() is true for its key.
    if (entry != texts_.end() && !entry->second.empty()) return entry->second;
    reportMissing("text", key);
    return kNone;
}

}  // namespace kestrune
