#pragma once

#include <type_traits>
#include <typeinfo>

namespace kestrune {

/// Names a tick or a running action of a node. Any enumerator serves, and those of different enums never clash.
class TimeKey {
public:
    template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
    TimeKey(Enum name) : family_(&typeid(Enum)), value_(static_cast<int>(name)) {}

    bool operator==(const TimeKey& other) const { return value_ == other.value_ && *family_ == *other.family_; }

private:
    const std::type_info* family_;
    int value_;
};

}  // namespace kestrune
