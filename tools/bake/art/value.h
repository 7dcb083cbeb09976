#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kestrune::bake {

std::optional<double> parseNumber(std::string_view text);
/// Throws when `text` is no number.
double numberIn(std::string_view text);

/// A number or a text. A text keeps its spelling ("007") until something calculates with it.
class Value {
public:
    Value(double number = 0) : content_(number) {}
    Value(std::string text) : content_(std::move(text)) {}

    std::optional<double> asNumber() const;
    double number() const;
    std::string text() const;
    bool isTrue() const;

private:
    std::variant<double, std::string> content_;
};

/// Variables, in front of those of `outer`. What neither has is looked for in `fallback`.
class Scope {
public:
    explicit Scope(const Scope* outer = nullptr, const Scope* fallback = nullptr)
        : outer_(outer), fallback_(fallback) {}

    void set(std::string_view name, Value value);
    const Value* find(std::string_view name) const;

private:
    std::vector<std::pair<std::string, Value>> variables_;
    const Scope* outer_;
    const Scope* fallback_;
};

}  // namespace kestrune::bake
