#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace kestrune {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

/// A table by name that is searched with a `string_view`, without making a string of it.
template <class Value>
using NameMap = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

/// The entry of that name, which `make` supplies the first time it is asked for.
template <class Value, class Make>
Value& findOrMake(NameMap<Value>& map, std::string_view name, Make make) {
    const auto known = map.find(name);
    return (known != map.end() ? known : map.emplace(name, make()).first)->second;
}

}  // namespace kestrune
