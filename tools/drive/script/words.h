#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/input/command.h"

namespace kestrune::drive {

/// One line of a script, read from left to right. Each reader throws a `BadLine` when the next word is not its kind;
/// `what` names that kind in the message.
class Words {
public:
    explicit Words(std::string_view line);

    bool atEnd() const { return next_ == words_.size(); }
    bool nextIsQuoted() const { return !atEnd() && words_[next_].quoted; }
    /// The words that are left, as they were written.
    std::string rest() const;

    const std::string& text(std::string_view what = "a text");
    /// Takes the next word if it is this one.
    bool skip(std::string_view word);
    double number();
    /// A whole number, which stops at the ends of the int range.
    int integer();
    double nonNegative(std::string_view what);
    Vec2 point();
    /// The command points into this line.
    Command command();
    /// The row of a table whose `name` is the next word.
    template <class Table>
    const auto& choose(const Table& table);
    void end() const;

    /// Throws that the word just read is not `what`.
    [[noreturn]] void refuse(std::string_view what) const;

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    std::vector<Word> words_;
    std::size_t next_ = 0;
};

/// With its line breaks written as a script writes them.
std::string onOneLine(std::string_view text);
std::string inQuotes(std::string_view text);

template <class Table>
const auto& Words::choose(const Table& table) {
    std::string choices = "one of";
    for (const auto& row : table) choices.append(" ").append(row.name);
    const std::string& word = text(choices);
    const auto row = std::ranges::find_if(table, [&](const auto& each) { return each.name == word; });
    if (row == std::end(table)) refuse(choices);
    return *row;
}

}  // namespace kestrune::drive
