/*
 * Splits a script line into words and hands them out from left to right. The constructor does all
 * the splitting, so a missing closing quote is reported before a word is read. The readers build
 * on `text`, which moves `next_` on. `refuse` names the word just before `next_`, so it may be
 * called only after a read.
 */
#include "drive/script/words.h"

#include <charconv>
#include <cmath>

#include "drive/failure.h"
#include "engine/core/numbers.h"

namespace kestrune::drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";
// `#` ends a word as well, so `wait#note` gives the word `wait` and then a comment.
constexpr std::string_view kWordEnds = " \t\r#";

/// Takes a text in quotes off the front of `line`. A backslash before anything but a quote, an n or another
/// backslash stands for itself.
std::string takeQuoted(std::string_view& line) {
    std::string text;
    for (std::size_t i = 1; i < line.size(); ++i) {
        // The comma operator drops the quoted part, closing quote included, before the text is
        // returned.
        if (line[i] == '"') return line.remove_prefix(i + 1), text;
        const char following = i + 1 < line.size() ? line[i + 1] : '\0';
        const bool isEscape = line[i] == '\\' && (following == '"' || following == 'n' || following == '\\');
        if (isEscape) ++i;
        text += isEscape && following == 'n' ? '\n' : line[i];
    }
    throw BadLine("a closing quote", "the end of the line");
}

}  // namespace

Words::Words(std::string_view line) {
    while (true) {
        // `find_first_not_of` gives `npos` when only blanks are left, and `min` turns that into
        // the whole length.
        line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
        if (line.empty() || line.front() == '#') return;
        if (line.front() == '"') {
            words_.push_back({takeQuoted(line), true});
        } else {
            words_.push_back({std::string(line.substr(0, line.find_first_of(kWordEnds)))});
            line.remove_prefix(words_.back().text.size());
        }
    }
}

std::string Words::rest() const {
    std::string written;
    for (std::size_t i = next_; i < words_.size(); ++i) {
        if (i > next_) written += ' ';
        // Quotes are put back, since the stored text is without them.
        written += words_[i].quoted ? inQuotes(words_[i].text) : words_[i].text;
    }
    return written;
}

const std::string& Words::text(std::string_view what) {
    if (atEnd()) throw BadLine(std::string(what), "the end of the line");
    return words_[next_++].text;
}

bool Words::skip(std::string_view word) {
    if (atEnd() || nextIsQuoted() || words_[next_].text != word) return false;
    ++next_;
    return true;
}

double Words::number() {
    const std::string& word = text("a number");
    const char* const wordEnd = word.data() + word.size();
    double value = 0;
    const auto [stop, error] = std::from_chars(word.data(), wordEnd, value);
    // `from_chars` stops at the first character it cannot use, so `12px` fails the test for the
    // word's end. It also reads `inf` and `nan`, which `isfinite` turns away.
    if (error != std::errc() || stop != wordEnd || !std::isfinite(value)) refuse("a number");
    return value;
}

int Words::integer() {
    const double value = number();
    // 3.0 passes as 3, while 2.5 is refused.
    if (value != std::trunc(value)) refuse("a whole number");
    return clampToInt(value);
}

double Words::nonNegative(std::string_view what) {
    const double value = number();
    if (value < 0 || value > std::numeric_limits<std::uint32_t>::max()) refuse(what);
    return value;
}

Vec2 Words::point() {
    // Braces fix the order of evaluation, so the two numbers are taken as written; as arguments in
    // parentheses their order would be unspecified.
    return {number(), number()};
}

Command Words::command() {
    return {Dispatcher{text("a dispatcher")}, integer()};
}

void Words::end() const {
    if (!atEnd()) throw BadLine("the end of the line", rest());
}

void Words::refuse(std::string_view what) const {
    throw BadLine(std::string(what), inQuotes(words_[next_ - 1].text));
}

std::string onOneLine(std::string_view text) {
    std::string line;
    for (const char letter : text) line += letter == '\n' ? std::string("\\n") : std::string(1, letter);
    return line;
}

std::string inQuotes(std::string_view text) {
    return '"' + onOneLine(text) + '"';
}

}  // namespace kestrune::drive
