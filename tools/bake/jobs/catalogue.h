#pragma once

#include "bake/art/drawings.h"

namespace kestrune::bake {

/// All that planning must know of a drawing. Each art file's entries are cached, so that it is expanded only when it
/// has changed.
struct Entry {
    std::string name;
    bool isSkeleton = false;
    std::string sheet;
    Point size;
    std::string fingerprint;  ///< Of all that its pixels and its rig depend on.
    std::string file;
    std::size_t index = 0;  ///< Among the pictures or the skeletons of its file.
};

std::string writeCatalogue(const Drawings& drawings);
std::vector<Entry> readCatalogue(const std::string& text, const std::string& file);

}  // namespace kestrune::bake
