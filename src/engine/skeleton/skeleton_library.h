#pragma once

#include <memory>
#include <string_view>

#include "engine/core/files.h"

namespace kestrune {

struct SkeletonData;

/// Reads each skeleton once and shares it between the nodes that show it.
class SkeletonLibrary {
public:
    explicit SkeletonLibrary(const AssetFiles& files);
    ~SkeletonLibrary();

    /// By the base name of its ".json" and ".atlas". A missing or damaged one is reported and comes back empty.
    std::shared_ptr<const SkeletonData> find(std::string_view name);
    void purge();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace kestrune
