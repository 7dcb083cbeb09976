#pragma once

#include <string>
#include <string_view>

#include "profile/flags.h"
#include "profile/keys.h"

namespace kestrune {

class KeyValueStore;

/// What stands between the values of a list.
inline constexpr char kListSeparator = 'z';

/// The text under which (name, index) is kept, before it is encoded.
std::string StorageKey(std::string_view name, int index);

/// The player's saved profile: (name, index) to a number, kept encoded in the key-value store, and the plain flags
/// beside it. It holds nothing itself, so every scene sees the same profile.
class ProfileStore {
public:
    explicit ProfileStore(KeyValueStore& values) : values_(values) {}

    /// 0 when absent or no number.
    int LoadData(std::string_view name, int index = 0) const;
    void SaveData(std::string_view name, int value, int index = 0);
    /// For batches: the caller flushes after its last write.
    void SaveData_D(std::string_view name, int value, int index = 0);
    /// Adds `amount`, stopping at the ends of the int range, and returns the new value.
    int add(std::string_view name, int amount, int index = 0);

    /// A float is kept under its bare name.
    float Load_float_Data(std::string_view name) const;
    void Save_float_Data(std::string_view name, float value);

    /// Save a list such as "5z7z9" under consecutive indices, from 0 or from 1.
    void LOAD_GAME_DATA_0(std::string_view list, std::string_view name) { saveList(list, name, 0); }
    void LOAD_GAME_DATA_1(std::string_view list, std::string_view name) { saveList(list, name, 1); }

    int get(Flag<int> flag) const;
    bool get(Flag<bool> flag) const;
    std::string get(Flag<std::string> flag) const;
    /// Setting a flag flushes.
    void set(Flag<int> flag, int value);
    void set(Flag<bool> flag, bool value);
    void set(Flag<std::string> flag, std::string_view value);

    void flush();

private:
    std::string read(std::string_view key) const;
    void write(std::string_view key, std::string_view text);
    void saveList(std::string_view list, std::string_view name, int firstIndex);

    KeyValueStore& values_;
};

}  // namespace kestrune
