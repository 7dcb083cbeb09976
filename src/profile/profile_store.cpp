#include "profile/profile_store.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/core/numbers.h"
#include "engine/store/key_value_store.h"
#include "profile/base64.h"

namespace kestrune {
namespace {

int leadingInt(const std::string& text) {
    return clampToInt(std::strtoll(text.c_str(), nullptr, 10));
}

/// Not `strtod`, whose decimal point follows the locale.
float leadingFloat(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return std::isfinite(value) ? value : 0;
}

}  // namespace

std::string StorageKey(std::string_view name, int index) {
    return key::isIndexed(name) ? fmt::format("{}{}", name, index) : std::string(name);
}

int ProfileStore::LoadData(std::string_view name, int index) const {
    return leadingInt(read(StorageKey(name, index)));
}

void ProfileStore::SaveData(std::string_view name, int value, int index) {
    SaveData_D(name, value, index);
    flush();
}

void ProfileStore::SaveData_D(std::string_view name, int value, int index) {
    write(StorageKey(name, index), std::to_string(value));
}

int ProfileStore::add(std::string_view name, int amount, int index) {
    const int sum = addClamped(LoadData(name, index), amount);
    SaveData(name, sum, index);
    return sum;
}

float ProfileStore::Load_float_Data(std::string_view name) const {
    return leadingFloat(read(name));
}

void ProfileStore::Save_float_Data(std::string_view name, float value) {
    write(name, fmt::format("{:f}", value));
    flush();
}

int ProfileStore::get(Flag<int> flag) const {
    return values_.getInt(flag.name);
}

bool ProfileStore::get(Flag<bool> flag) const {
    return values_.getBool(flag.name);
}

std::string ProfileStore::get(Flag<std::string> flag) const {
    return values_.getString(flag.name);
}

void ProfileStore::set(Flag<int> flag, int value) {
    values_.setInt(flag.name, value);
    flush();
}

void ProfileStore::set(Flag<bool> flag, bool value) {
    values_.setBool(flag.name, value);
    flush();
}

void ProfileStore::set(Flag<std::string> flag, std::string_view value) {
    values_.setString(flag.name, value);
    flush();
}

void ProfileStore::flush() {
    values_.flush();
}

std::string ProfileStore::read(std::string_view key) const {
    return qeloParseData(values_.getString(qeloSaveData(key)));
}

void ProfileStore::write(std::string_view key, std::string_view text) {
    values_.setString(qeloSaveData(key), qeloSaveData(text));
}

void ProfileStore::saveList(std::string_view list, std::string_view name, int firstIndex) {
    for (int index = firstIndex; !list.empty(); ++index) {
        const std::string item(list.substr(0, list.find(kListSeparator)));
        SaveData(name, leadingInt(item), index);
        list.remove_prefix(std::min(item.size() + 1, list.size()));
    }
}

}  // namespace kestrune
