/*
 * Reads an SVG transform list step by step, turning each step's name and numbers into a cairo
 * matrix and multiplying it into the result.
 */
#include "bake/art/transform.h"

#include <charconv>
#include <cmath>
#include <numbers>

#include "bake/support.h"

namespace kestrune::bake {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

/// SVG lets numbers touch, as in "1-2.5.5".
std::vector<double> numbersIn(std::string_view text) {
    std::vector<double> numbers;
    for (const char* next = text.begin(); next < text.end();) {
        double number = 0;
        const auto [end, error] = std::from_chars(next, text.end(), number);
        // A character that starts no number, such as a letter, comma or bracket, is stepped over.
        // "1-2.5.5" gives 1, -2.5 and 0.5.
        if (error == std::errc()) numbers.push_back(number);
        next = error == std::errc() ? end : next + 1;
    }
    return numbers;
}

cairo_matrix_t stepOf(const std::string& name, std::vector<double> n) {
    // Must come before the resize, which hides how many numbers were given. Missing ones become 0,
    // so rotate(90) turns about the origin.
    if (name == "scale" && n.size() == 1) n.push_back(n[0]);
    n.resize(6);
    const double sine = std::sin(n[0] * kDegree);
    const double cosine = std::cos(n[0] * kDegree);
    if (name == "matrix") return {n[0], n[1], n[2], n[3], n[4], n[5]};
    if (name == "translate") return {1, 0, 0, 1, n[0], n[1]};
    if (name == "scale") return {n[0], 0, 0, n[1], 0, 0};
    if (name == "skewX") return {1, 0, sine / cosine, 1, 0, 0};
    if (name == "skewY") return {1, sine / cosine, 0, 1, 0, 0};
    if (name != "rotate") throw Fault("there is no transform '" + name + "'");
    // The last two terms keep the centre in place: rotate(90 10 0) gives the offset 10, -10, and
    // the point 10, 0 stays there.
    return {cosine, sine, -sine, cosine, n[1] * (1 - cosine) + n[2] * sine, n[2] * (1 - cosine) - n[1] * sine};
}

}  // namespace

cairo_matrix_t transformed(cairo_matrix_t matrix, std::string_view transform) {
    for (auto close = transform.find(')'); close != transform.npos; close = transform.find(')')) {
        const std::string_view text = transform.substr(0, close + 1);
        const cairo_matrix_t step = stepOf(wordsOf(text, ",(").front(), numbersIn(text));
        // The new step acts on points before the earlier ones: "translate(10) scale(2)" takes x =
        // 3 to 6, then to 16.
        cairo_matrix_multiply(&matrix, &step, &matrix);
        transform.remove_prefix(close + 1);
    }
    return matrix;
}

}  // namespace kestrune::bake
