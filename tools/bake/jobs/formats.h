#pragma once

#include <json/value.h>

#include "bake/image/atlas.h"
#include "bake/image/render.h"

namespace kestrune::bake {

// The JSON that the game loads; docs/assets.md describes it.

/// What a sheet says of one frame, besides its place.
struct FrameLabel {
    std::string name;
    Point size;
    Box ink;  ///< From the picture's top left.
};

Json::Value atlasJson(const std::string& textureName, const Atlas& atlas, const std::vector<FrameLabel>& labels);

/// Part n shows the frame "n".
Json::Value skeletonJson(const Skeleton& skeleton, const std::vector<RenderedPart>& parts);

Json::Value jsonList(std::initializer_list<double> numbers);
std::string toText(const Json::Value& json);
/// Throws when the text is damaged or repeats a key.
Json::Value fromText(const std::string& text);

}  // namespace kestrune::bake
