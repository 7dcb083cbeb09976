/*
 * Takes form-encoded text apart and decodes its values. `fieldsOf` cuts a query or a body into
 * fields; `queryValue` decodes the first one with the wanted name, while `readRecord` converts
 * them all through `recordValue` and gives up at the first that fails.
 */
#include "platform/server/form.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "engine/net/percent_encoding.h"

namespace kestrune {
namespace {

// Both views point into the text given to `fieldsOf`, which must outlive them.
struct Field {
    std::string_view name;
    std::string_view value;  ///< Still encoded.
};

/// Splits "a=1&b=2".
std::vector<Field> fieldsOf(std::string_view form) {
    std::vector<Field> fields;
    while (!form.empty()) {
        const std::string_view field = form.substr(0, form.find('&'));
        const std::string_view name = field.substr(0, field.find('='));
        // The minimum covers a field without '=': for "a" the value starts at min(2, 1) = 1, the
        // end, and is empty.
        fields.push_back({name, field.substr(std::min(name.size() + 1, field.size()))});
        form.remove_prefix(std::min(field.size() + 1, form.size()));
    }
    return fields;
}

template <class Number>
bool readWhole(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops at the first character it can't use, so without the check of `end` the
    // text "12x" would pass as 12.
    return error == std::errc() && end == text.data() + text.size();
}

std::optional<Json::Value> recordValue(const Field& field) {
    const std::string_view text = field.value;
    // Tested first, so that an id made of digits stays a string.
    if (field.name == "DB_ID") return percentDecode(text);
    if (text.size() >= 2 && text.starts_with('\'') && text.ends_with('\'')) {
        return percentDecode(text.substr(1, text.size() - 2));
    }
    if (Json::Int64 whole = 0; readWhole(text, whole)) return whole;
    // Takes fractions and whole numbers too large for 64 bits. `from_chars` also reads "inf" and
    // "nan", which the finite check turns away.
    if (double large = 0; readWhole(text, large) && std::isfinite(large)) return large;
    return std::nullopt;
}

}  // namespace

std::string queryValue(std::string_view url, std::string_view name) {
    const auto mark = url.find('?');
    if (mark == url.npos) return {};
    for (const Field& field : fieldsOf(url.substr(mark + 1))) {
        if (field.name == name) return percentDecode(field.value);
    }
    return {};
}

std::optional<Json::Value> readRecord(std::string_view body) {
    Json::Value record(Json::objectValue);
    for (const Field& field : fieldsOf(body)) {
        std::optional<Json::Value> value = recordValue(field);
        if (!value) return std::nullopt;
        // When a name comes twice, the last value stays.
        record[std::string(field.name)] = std::move(*value);
    }
    return record;
}

}  // namespace kestrune
