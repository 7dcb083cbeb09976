#pragma once

#include <compare>
#include <variant>

#include "drive/game/game.h"
#include "drive/script/words.h"

namespace kestrune::drive {

/// NAME INDEX: an entry of the profile. All are whole numbers but one.
class ProfileEntry {
public:
    explicit ProfileEntry(Words& words) : name_(words.text("a profile name")), index_(words.integer()) {}

    double parseValue(Words& words) const;
    void write(Game& game, double value) const;
    std::partial_ordering compare(Game& game, double value) const;
    std::string show(Game& game) const;

private:
    bool isFloat() const { return name_ == key::kAccountExp; }

    std::string name_;
    int index_;
};

/// NAME: a plain flag. It is read as the kind of value that it is compared with.
class FlagEntry {
public:
    using Value = std::variant<int, bool, std::string>;

    explicit FlagEntry(Words& words) : name_(words.text("a flag's name")) {}

    Value parseValue(Words& words) const;
    void write(Game& game, const Value& value) const;
    std::partial_ordering compare(Game& game, const Value& value) const;
    std::string show(Game& game) const;

private:
    std::string name_;
};

}  // namespace kestrune::drive
