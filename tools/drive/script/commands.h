#pragma once

#include "drive/script/script.h"
#include "drive/script/words.h"

namespace kestrune::drive {

/// A line that has been understood. Nothing is done before the whole line has been read.
using Deed = std::function<void()>;

/// A row of a table of commands: the word, and what reads the words after it.
struct Verb {
    std::string_view name;
    Deed (*parse)(Script&, Words&);
};

Deed parseCommand(Script& script, Words& words);

}  // namespace kestrune::drive
