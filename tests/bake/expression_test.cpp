/*
 * Feeds texts with expressions in braces to the interpolation, and compares the resulting text or
 * expects a fault. All of them share one small set of variables.
 */
#include "bake/art/expression.h"

#include <gtest/gtest.h>

#include "bake/support.h"

namespace kestrune::bake {
namespace {

std::string evaluate(std::string_view text) {
    Scope scope;
    // Variables are texts: "007" prints unchanged but counts as 7 in a sum, and "-" counts as
    // false.
    scope.set("id", std::string("007"));
    scope.set("notch", std::string("-.5"));
    scope.set("hat", std::string("-"));
    return interpolate(text, scope);
}

TEST(Expression, Calculates) {
    // The branch not taken must stay unevaluated, since "hat * absent" would be a fault.
    // Subtraction and division group from the left: 10 - 4 - 3 is 3, not 9.
    const std::pair<const char*, const char*> cases[] = {
        {"M{1 + 2 * 3} {(1 + 2) * -3}Z", "M7 -9Z"},
        {"{10 - 4 - 3} {8 / 4 / 2} {7 % 4} {1 / 3} {sin(180)}", "3 1 3 0.3333 0"},
        {"{id} {id + 1} {pad(id * 2, 3)} {'MO_' + id}", "007 8 014 MO_007"},
        {"{notch * 2} {-notch}", "-1 0.5"},
        {"{id == 7} {hat != '-'} {not hat and 2 >= 2} {0 or 1 < 0}", "1 0 1 0"},
        {"{if(hat, hat * absent, 'bare')} {hat and hat > 1 / hat}", "bare 0"},
        {"{pick(1, #f00, 'a, b')} {min(3, id, 5)} {max(3, 10, 5)}", "a, b 3 10"},
        {"{mix(#000, #ff8040, .5)} {shade(#fff, 1)} {tint(#123, 0)}", "#804020 #241633 #112233"},
        {"{rand(1, 2) == rand(1, 2)} {abs(rand(1, 2) - rand(1, 3)) > .01}", "1 1"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(evaluate(text), value) << text;
}

TEST(Expression, RejectsNonsense) {
    // Choices count from 0, so pick(2, 1, 1) asks for a third one that it lacks.
    for (const char* text : {"{absent}", "{1 +}", "{(1}", "{1", "{}", "{1 2}", "{'open}", "{hat * 2}", "{1 / 0}",
                             "{pow(2)}", "{wave(2)}", "{pick(2, 1, 1)}", "{shade(hat, 1)}"}) {
        EXPECT_THROW(evaluate(text), Fault) << text;
    }
}

}  // namespace
}  // namespace kestrune::bake
