#pragma once

#include <functional>

#include "engine/core/json.h"
#include "engine/core/name_map.h"
#include "engine/draw/picture.h"

namespace kestrune {

/// The frames of a sheet or of a skeleton's atlas.
using Sheet = NameMap<Picture>;

/// Gives the texture of a file name, or null when there is no such file.
using TextureFinder = std::function<std::shared_ptr<Texture>(std::string_view name)>;

/// Empty when the text is damaged or its texture is missing.
Sheet parseSheet(std::string_view text, const TextureFinder& findTexture);

/// `[x, y]`.
Vec2 jsonVec2(const Json::Value& array);
/// `[x, y, width, height]`.
Rect jsonRect(const Json::Value& array);

}  // namespace kestrune
