#include "bake/art/expression.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>

#include "bake/art/functions.h"
#include "bake/support.h"

namespace kestrune::bake {
namespace {

bool isNameLetter(unsigned char letter) {
    return std::isalnum(letter) || letter == '_';
}

// Values compare as numbers when both can be read as such, and otherwise as text: 10 is above 9,
// but '10a' is below '9a'.
std::partial_ordering compare(const Value& left, const Value& right) {
    const auto a = left.asNumber();
    const auto b = right.asNumber();
    if (a && b) return *a <=> *b;
    return left.text() <=> right.text();
}

/// Calculates while it reads: one method for each level of precedence, the loosest first.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

    Value whole() {
        Value value = either();
        skipSpace();
        // Catches what no level could use, such as the second number in "1 2".
        if (!rest_.empty()) throw Fault(fmt::format("unexpected '{}'", rest_));
        return value;
    }

private:
    // With an operator the result is true or false; without one the value passes through
    // unchanged. The right side is read first in the condition, so its text is consumed even when
    // the left side has already decided.
    Value either() {
        Value left = both();
        while (take("or") || take("||")) left = onlyIf(!left.isTrue(), &Evaluator::both).isTrue() || left.isTrue();
        return left;
    }

    Value both() {
        Value left = negation();
        while (take("and") || take("&&")) left = onlyIf(left.isTrue(), &Evaluator::negation).isTrue() && left.isTrue();
        return left;
    }

    // Binds more loosely than a comparison: "not a == b" denies the whole of a == b.
    Value negation() { return take("not") || take("!") ? Value(!negation().isTrue()) : comparison(); }

    Value comparison() {
        Value left = sum();
        // Longer signs are tried before their own beginnings, or "<=" would be taken as "<" with a
        // stray "=". Comparisons do not chain: "1 < 2 < 3" stops at the second sign with a fault.
        if (take("==") || take("=")) return compare(left, sum()) == 0;
        if (take("!=")) return compare(left, sum()) != 0;
        if (take("<=")) return compare(left, sum()) <= 0;
        if (take(">=")) return compare(left, sum()) >= 0;
        if (take("<")) return compare(left, sum()) < 0;
        if (take(">")) return compare(left, sum()) > 0;
        return left;
    }

    Value sum() {
        for (Value left = product();;) {
            if (take("+")) {
                const Value right = product();
                // One side that is no number makes it a joining of texts. It works from the left,
                // so 1 + 2 + 'px' adds first and then joins.
                const bool joinsTexts = live_ && !(left.asNumber() && right.asNumber());
                left = joinsTexts ? Value(left.text() + right.text()) : Value(number(left) + number(right));
            } else if (take("-")) {
                left = number(left) - number(product());
            } else {
                return left;
            }
        }
    }

    Value product() {
        for (Value left = term();;) {
            if (take("*")) {
                left = number(left) * number(term());
            } else if (take("/")) {
                left = number(left) / number(term());
            } else if (take("%")) {
                // The result has the sign of the left side: -7 % 3 is -1.
                left = std::fmod(number(left), number(term()));
            } else {
                return left;
            }
        }
    }

    Value term() {
        if (take("-")) return -number(term());
        if (take("+")) return term();
        // A colour such as #ff8800 is written without quotes, and name accepts its digits and
        // letters alike.
        if (take("#")) return "#" + std::string(name());
        if (take("'")) return quoted();
        if (take("(")) {
            Value inner = either();
            expect(")");
            return inner;
        }
        if (rest_.starts_with('.') || (!rest_.empty() && std::isdigit(rest_.front()))) return literal();
        const std::string_view word = name();
        return take("(") ? call(word) : variable(word);
    }

    Value literal() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), value);
        if (error != std::errc()) throw Fault(fmt::format("'{}' is no number", rest_));
        rest_ = {end, rest_.end()};
        return value;
    }

    Value quoted() {
        // There is no escape sign: the next quote ends the text. Spaces within the quotes are
        // kept.
        const std::string text(cut(std::min(rest_.find('\''), rest_.size())));
        expect("'");
        return text;
    }

    Value variable(std::string_view word) const {
        if (const Value* value = scope_.find(word)) return *value;
        // A variable named true or false would win, as the scope is asked first. In a branch that
        // is not needed, an unknown name counts as false.
        if (word == "true" || word == "false" || !live_) return word == "true";
        throw Fault(fmt::format("there is no variable '{}'", word));
    }

    Value call(std::string_view function) {
        std::vector<Value> arguments;
        do {
            const bool isBranch = function == "if" && !arguments.empty();
            // For "if", the second argument is needed when the first is true, and the later ones
            // when it is false. So if(n > 0, 10 / n, missing) does not fail on `missing` while n
            // is positive.
            const bool needed = !isBranch || arguments[0].isTrue() == (arguments.size() == 1);
            arguments.push_back(onlyIf(needed, &Evaluator::either));
        } while (take(","));
        expect(")");
        return live_ ? callFunction(function, arguments) : Value();
    }

    /// Reads on; what is not needed is not calculated, and so cannot be at fault.
    Value onlyIf(bool needed, Value (Evaluator::*read)()) {
        // Combined with the old state, so that nothing inside an unneeded branch can switch
        // calculation on again.
        const bool wasLive = std::exchange(live_, live_ && needed);
        Value value = (this->*read)();
        live_ = wasLive;
        return value;
    }

    // The 1 stands in for operands that were not calculated and may be no numbers at all.
    double number(const Value& value) const { return live_ ? value.number() : 1; }

    std::string_view name() {
        std::size_t length = 0;
        while (length < rest_.size() && isNameLetter(rest_[length])) ++length;
        if (length == 0) throw Fault(fmt::format("a value is missing before '{}}}'", rest_));
        return cut(length);
    }

    bool take(std::string_view token) {
        skipSpace();
        if (!rest_.starts_with(token)) return false;
        // A word must end where the token does, or the variable "orange" would be read as "or"
        // followed by "ange".
        const bool wordGoesOn =
            isNameLetter(token[0]) && rest_.size() > token.size() && isNameLetter(rest_[token.size()]);
        if (!wordGoesOn) cut(token.size());
        return !wordGoesOn;
    }

    void expect(std::string_view token) {
        if (!take(token)) throw Fault(fmt::format("a {} is missing", token));
    }

    // At the end of the text the search finds nothing, and the limit turns that into the remaining
    // length.
    void skipSpace() { cut(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size())); }

    // Removes the first `length` letters from `rest_` and returns them. The length must not exceed
    // what is left.
    std::string_view cut(std::size_t length) { return std::exchange(rest_, rest_.substr(length)).substr(0, length); }

    std::string_view rest_;
    const Scope& scope_;
    bool live_ = true;
};

}  // namespace

std::string interpolate(std::string_view text, const Scope& scope) {
    std::string result;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{')) {
        // The first closing brace ends the expression, so not even a quoted text in it can hold
        // one.
        const auto close = text.find('}', open);
        if (close == text.npos) throw Fault(fmt::format("'{}' lacks its }}", text.substr(open)));
        const std::string_view expression = text.substr(open + 1, close - open - 1);
        result += text.substr(0, open);
        try {
            result += Evaluator(expression, scope).whole().text();
        } catch (const Fault& fault) {
            throw Fault(fmt::format("{{{}}}: {}", expression, fault.what()));
        }
        // Only the remaining text is searched again, so braces in a calculated value are not
        // evaluated.
        text.remove_prefix(close + 1);
    }
    return result += text;
}

}  // namespace kestrune::bake
