/*
 * Reads, writes, compares and shows values that the game has stored, for entries named on a script
 * line. The entry parses the value itself, which settles its type, and that value is then handed
 * to `write` or `compare`.
 */
#include "drive/script/stored_values.h"

#include <fmt/core.h>

#include <limits>

namespace kestrune::drive {

double ProfileEntry::parseValue(Words& words) const {
    if (!isFloat()) return words.integer();
    const double value = words.number();
    if (std::abs(value) > std::numeric_limits<float>::max()) words.refuse("a number that a float can hold");
    // Narrowed so that it can equal a stored float: 0.1 as a double differs from 0.1 as a float.
    // The range check must come first, because casting a value beyond a float's range is
    // undefined.
    return static_cast<float>(value);
}

void ProfileEntry::write(Game& game, double value) const {
    if (isFloat()) {
        game.profile().Save_float_Data(name_, static_cast<float>(value));
    } else {
        game.profile().SaveData(name_, static_cast<int>(value), index_);
    }
    game.endIfKilled();
}

std::partial_ordering ProfileEntry::compare(Game& game, double value) const {
    if (isFloat()) return game.profile().Load_float_Data(name_) <=> value;
    return game.profile().LoadData(name_, index_) <=> value;
}

std::string ProfileEntry::show(Game& game) const {
    if (isFloat()) return fmt::format("{}", game.profile().Load_float_Data(name_));
    return std::to_string(game.profile().LoadData(name_, index_));
}

FlagEntry::Value FlagEntry::parseValue(Words& words) const {
    // Quotes decide first, so `"true"` is a text and a bare `true` is a bool.
    if (words.nextIsQuoted()) return words.text();
    if (words.skip("true")) return true;
    if (words.skip("false")) return false;
    return words.integer();
}

void FlagEntry::write(Game& game, const Value& value) const {
    std::visit([&]<class Kind>(const Kind& each) { game.profile().set(Flag<Kind>{name_}, each); }, value);
    game.endIfKilled();
}

std::partial_ordering FlagEntry::compare(Game& game, const Value& value) const {
    return std::visit([&]<class Kind>(const Kind& each) { return game.profile().get(Flag<Kind>{name_}) <=> each; },
                      value);
}

std::string FlagEntry::show(Game& game) const {
    // No kind of value is known here, so the stored text is shown as it is. An empty one gets a
    // default picked by name, except for the two names that return it unchanged.
    const std::string& stored = game.store().getString(name_);
    if (!stored.empty() || name_ == flag::kNickname.name || name_ == flag::kInstallId.name) return stored;
    return name_ == flag::kRepeatMode.name || name_ == flag::kOnPause.name ? "false" : "0";
}

}  // namespace kestrune::drive
