#pragma once

#include <initializer_list>
#include <string_view>

namespace kestrune {

/// Writes what it is told to the log. Nothing leaves the machine.
class Analytics {
public:
    struct Parameter {
        std::string_view name;
        std::string_view value;
    };

    void init() const;
    void setUserId(std::string_view id) const;
    void setUserProperty(std::string_view name, std::string_view value) const;
    void logEvent(std::string_view name, std::initializer_list<Parameter> parameters = {}) const;
};

}  // namespace kestrune
