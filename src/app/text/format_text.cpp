/*
 * Fills printf formats and recognises texts made from them. split cuts a format into plain text
 * and fields, and both public functions work on its pieces. fill compares a field's kind with the
 * argument's type before fmt::sprintf sees it, so a misfit gives the raw format back instead of an
 * error from the library.
 */
#include "app/text/format_text.h"

#include <fmt/printf.h>

#include <optional>
#include <vector>

namespace kestrune {
namespace {

/// Plain text, then the field that follows it. The last piece of a format has no field.
struct Piece {
    std::string plain;
    std::string_view field;
};

/// The length of the field that `text` starts with; 0 when it is none that we know, or absurdly wide.
std::size_t fieldLength(std::string_view text) {
    constexpr std::size_t kMostDigits = 2;
    std::size_t length = 1;
    const auto skip = [&](std::string_view letters, std::size_t most) {
        for (; most > 0 && length < text.size() && letters.find(text[length]) != letters.npos; --most) ++length;
    };
    skip("-+0", 3);
    skip("0123456789", kMostDigits);
    skip(".", 1);
    // Precision digits count only after a point. Thus "%-05.2f" has length 7, while "%123d" stops
    // after two digits, finds no kind at the 3 and gives 0.
    skip("0123456789", text[length - 1] == '.' ? kMostDigits : 0);
    const std::size_t beforeKind = length;
    skip("difs", 1);
    return length > beforeKind ? length : 0;
}

// There is always one piece more than there are fields: "Lv.%d %s" gives "Lv." with "%d", " " with
// "%s", and an empty last piece. The fields are views into `format`, which must outlive them.
std::optional<std::vector<Piece>> split(std::string_view format) {
    std::vector<Piece> pieces(1);
    while (!format.empty()) {
        // "%%" uses up two characters but adds a single '%' to the plain text.
        std::size_t used = format.starts_with("%%") ? 2 : 1;
        if (format.front() != '%' || used == 2) {
            pieces.back().plain += format.front();
        } else {
            used = fieldLength(format);
            if (used == 0) return std::nullopt;
            pieces.back().field = format.substr(0, used);
            pieces.emplace_back();
        }
        format.remove_prefix(used);
    }
    return pieces;
}

std::optional<std::string> fill(std::string_view field, const TextArgument& argument) {
    const char kind = field.back();
    if (const auto* text = std::get_if<std::string_view>(&argument)) {
        if (kind == 's') return fmt::sprintf(field, *text);
    } else if (const auto* whole = std::get_if<long long>(&argument)) {
        if (kind == 'f') return fmt::sprintf(field, static_cast<double>(*whole));
        // The argument is a long long, so the field's kind is replaced to match: "%03d" becomes
        // "%03lld".
        if (kind != 's') return fmt::sprintf(fmt::format("{}lld", field.substr(0, field.size() - 1)), *whole);
    } else if (kind == 'f') {
        return fmt::sprintf(field, std::get<double>(argument));
    }
    return std::nullopt;
}

}  // namespace

std::string formatText(std::string_view format, std::initializer_list<TextArgument> arguments) {
    const auto pieces = split(format);
    // Must come before the loop, which steps through the arguments without checking for their end.
    // Arguments left over are ignored.
    if (!pieces || pieces->size() > arguments.size() + 1) return std::string(format);

    std::string text;
    const TextArgument* argument = arguments.begin();
    for (const auto& [plain, field] : *pieces) {
        const auto filled = field.empty() ? std::string() : fill(field, *argument++);
        if (!filled) return std::string(format);
        text += plain + *filled;
    }
    return text;
}

bool matchesFormat(std::string_view text, std::string_view format) {
    // formatText returns the format itself when the arguments do not fit, so that counts as a
    // match too.
    if (text == format) return true;
    const auto pieces = split(format);
    if (!pieces || !text.starts_with(pieces->front().plain)) return false;
    if (pieces->size() == 1) return text == pieces->front().plain;

    for (const auto& [plain, field] : *pieces) {
        if (field.empty()) break;
        // Taking the earliest place leaves the most text for later pieces. For "Wave 3 of 10" and
        // "Wave %d of %d", "Wave " and then " of " are cut away, and "10" is left for the last
        // field.
        const auto place = text.find(plain);
        if (place == text.npos) return false;
        text.remove_prefix(place + plain.size());
    }
    return text.ends_with(pieces->back().plain);
}

}  // namespace kestrune
