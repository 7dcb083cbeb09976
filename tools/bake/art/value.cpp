/*
 * Converts between numbers and their spelling for expressions, and looks up variables through
 * nested scopes.
 */
#include "bake/art/value.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <ranges>

#include "bake/support.h"

namespace kestrune::bake {

std::optional<double> parseNumber(std::string_view text) {
    while (text.starts_with(' ') || text.starts_with('+')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up, so "12px" is no number. from_chars also accepts "inf" and
    // "nan", which are turned away here.
    if (error != std::errc() || end != text.end() || !std::isfinite(number)) return std::nullopt;
    return number;
}

double numberIn(std::string_view text) {
    if (const auto number = parseNumber(text)) return *number;
    throw Fault(fmt::format("'{}' is no number", text));
}

std::optional<double> Value::asNumber() const {
    const auto* text = std::get_if<std::string>(&content_);
    return text ? parseNumber(*text) : std::get<double>(content_);
}

double Value::number() const {
    const auto* text = std::get_if<std::string>(&content_);
    return text ? numberIn(*text) : std::get<double>(content_);
}

std::string Value::text() const {
    if (const auto* text = std::get_if<std::string>(&content_)) return *text;
    if (!std::isfinite(number())) throw Fault("the result is not a finite number");
    std::string digits = fmt::format("{:.4f}", number());
    // Stops at the point at the latest, so 100 becomes "100." and then "100", while 2.5 becomes
    // "2.5". A tiny negative number ends as "-0", hence the last line.
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.ends_with('.')) digits.pop_back();
    return digits == "-0" ? "0" : digits;
}

bool Value::isTrue() const {
    // A text that reads as a number is judged as one, so "0.0" is false.
    if (const auto number = asNumber()) return *number != 0;
    const auto& text = std::get<std::string>(content_);
    return !text.empty() && text != "-" && text != "false";
}

void Scope::set(std::string_view name, Value value) {
    variables_.emplace_back(name, std::move(value));
}

const Value* Scope::find(std::string_view name) const {
    // Searched from the back, so that the latest of several values set under one name wins. The
    // outer scope, with its own fallback, comes before this scope's fallback.
    for (const auto& [variable, value] : std::views::reverse(variables_)) {
        if (variable == name) return &value;
    }
    const Value* value = outer_ ? outer_->find(name) : nullptr;
    return !value && fallback_ ? fallback_->find(name) : value;
}

}  // namespace kestrune::bake
