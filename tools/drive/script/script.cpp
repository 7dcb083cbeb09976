/*
 * Runs a script line by line, with a stack of places that tells which file and line is running.
 * `run` and `runFile` go through `reporting`, which turns a thrown `Failure` into a message and a
 * status. An included file runs through the same loop, one level deeper.
 */
#include "drive/script/script.h"

#include <fstream>

#include "drive/failure.h"
#include "drive/script/commands.h"

namespace kestrune::drive {
namespace {

constexpr std::size_t kDeepestInclude = 32;

}  // namespace

Status Script::run(std::istream& lines, const std::filesystem::path& file) {
    return reporting([&] { runLines(lines, file); });
}

Status Script::runFile(const std::filesystem::path& file) {
    return reporting([&] { include(file); });
}

void Script::include(const std::filesystem::path& file) {
    if (places_.size() >= kDeepestInclude) throw BadLine("an end to the includes", "a script that includes itself");
    // Inside `a/b.txt`, an include of `c.txt` opens `a/c.txt`.
    const auto path = places_.empty() ? file : places_.back().file.parent_path() / file;
    std::ifstream lines(path);
    lines.peek();  // A folder opens too, but cannot be read.
    if (lines.fail()) throw BadLine("a script", "that " + path.string() + " cannot be read");
    runLines(lines, path);
}

void Script::runLines(std::istream& lines, const std::filesystem::path& file) {
    places_.push_back({file});
    for (std::string line; std::getline(lines, line);) {
        ++places_.back().line;
        Words words(line);
        if (words.atEnd()) continue;
        const Deed deed = parseCommand(*this, words);
        words.end();
        // `words` must still be alive here, as a deed may point into it.
        deed();
        out.flush();
    }
    // A throw skips this, so the innermost place is still there for `reporting` to name.
    places_.pop_back();
}

Status Script::reporting(const std::function<void()>& work) {
    try {
        work();
        return Status::Passed;
    } catch (const Failure& failure) {
        if (!places_.empty()) out << places_.back().file.string() << ':' << places_.back().line << ": ";
        out << failure.what() << std::endl;
        places_.clear();
        return dynamic_cast<const BadLine*>(&failure) ? Status::NotUnderstood : Status::Failed;
    }
}

}  // namespace kestrune::drive
