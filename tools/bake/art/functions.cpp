/*
 * Holds the functions that expressions may call, in a table searched by name. callFunction checks
 * the number of arguments before it calls an entry, so entries may index their required arguments
 * directly. The colour functions all turn their inputs into numbers with colourOf and blend them
 * with mix.
 */
#include "bake/art/functions.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/support.h"

namespace kestrune::bake {
namespace {

using Arguments = const std::vector<Value>&;

// Angles in expressions are degrees; the standard functions take radians.
constexpr double kDegree = std::numbers::pi / 180;
constexpr unsigned long kPlum = 0x241633;
constexpr unsigned long kWhite = 0xffffff;

unsigned long colourOf(const Value& value) {
    std::string text = value.text();
    if (text == "white") return kWhite;
    if (text == "black") return 0;
    const bool hexadecimal = text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    if (!hexadecimal || (text.size() != 4 && text.size() != 7)) throw Fault("'" + text + "' is no #colour");
    // The short form doubles each digit: #f80 becomes #ff8800.
    if (text.size() == 4) text = {'#', text[1], text[1], text[2], text[2], text[3], text[3]};
    return std::stoul(text.substr(1), nullptr, 16);
}

// A share of 0 gives `from` and 1 gives `to`; black to white at 0.5 is 127.5 per channel, rounded
// to 128, so #808080. Shares outside that range go beyond the colours and are held to 0 to 255.
// The six-digit result can be passed to colourOf again.
Value mix(unsigned long from, unsigned long to, const Value& share) {
    std::string colour = "#";
    for (const int shift : {16, 8, 0}) {
        const double level = std::lerp(from >> shift & 0xff, to >> shift & 0xff, share.number());
        colour += fmt::format("{:02x}", std::clamp(std::lround(level), 0L, 255L));
    }
    return colour;
}

Value pick(Arguments arguments) {
    // Counts from 0 and rounds down: pick(1.7, 'a', 'b', 'c') gives 'b'. The range is checked
    // before the cast, as a negative number has no valid conversion to an unsigned type.
    const double index = std::floor(arguments[0].number());
    if (index < 0 || index + 1 >= arguments.size()) throw Fault(fmt::format("pick has no choice {}", index));
    return arguments[static_cast<std::size_t>(index) + 1];
}

// The same arguments give the same number, from 0 to 0.9999, so repeated runs draw alike. The
// comma after each argument keeps (1, 23) and (12, 3) apart.
Value scatter(Arguments arguments) {
    constexpr unsigned kSteps = 10000;
    std::string seed;
    for (const Value& argument : arguments) seed += argument.text() + ',';
    return static_cast<double>(digest(seed) % kSteps) / kSteps;
}

Value pad(Arguments arguments) {
    // Both numbers are rounded first: pad(7, 3) gives 007. A number longer than the width is kept
    // whole.
    return fmt::format("{:0{}}", std::lround(arguments[0].number()), std::lround(arguments[1].number()));
}

struct Function {
    std::string_view name;
    // A minimum only: min, max, pick and rand use any further arguments, and the others ignore
    // them.
    std::size_t leastArguments;
    Value (*call)(Arguments);
};

// min and max compare as numbers but return the chosen argument itself. By the time "if" runs, the
// evaluator has calculated just the branch it returns.
constexpr Function kFunctions[] = {
    {"sin", 1, [](Arguments a) -> Value { return std::sin(a[0].number() * kDegree); }},
    {"cos", 1, [](Arguments a) -> Value { return std::cos(a[0].number() * kDegree); }},
    {"abs", 1, [](Arguments a) -> Value { return std::abs(a[0].number()); }},
    {"floor", 1, [](Arguments a) -> Value { return std::floor(a[0].number()); }},
    {"ceil", 1, [](Arguments a) -> Value { return std::ceil(a[0].number()); }},
    {"round", 1, [](Arguments a) -> Value { return std::round(a[0].number()); }},
    {"sqrt", 1, [](Arguments a) -> Value { return std::sqrt(a[0].number()); }},
    {"pow", 2, [](Arguments a) -> Value { return std::pow(a[0].number(), a[1].number()); }},
    {"min", 1, [](Arguments a) { return std::ranges::min(a, {}, &Value::number); }},
    {"max", 1, [](Arguments a) { return std::ranges::max(a, {}, &Value::number); }},
    {"pad", 2, pad},
    {"if", 3, [](Arguments a) { return a[0].isTrue() ? a[1] : a[2]; }},
    {"pick", 2, pick},
    {"rand", 1, scatter},
    {"mix", 3, [](Arguments a) { return mix(colourOf(a[0]), colourOf(a[1]), a[2]); }},
    {"shade", 2, [](Arguments a) { return mix(colourOf(a[0]), kPlum, a[1]); }},
    {"tint", 2, [](Arguments a) { return mix(colourOf(a[0]), kWhite, a[1]); }},
};

}  // namespace

Value callFunction(std::string_view name, Arguments arguments) {
    const auto* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions)) throw Fault(fmt::format("there is no function '{}'", name));
    if (arguments.size() < function->leastArguments) {
        throw Fault(fmt::format("{} needs {} arguments", name, function->leastArguments));
    }
    return function->call(arguments);
}

}  // namespace kestrune::bake
