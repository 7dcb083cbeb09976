#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/build_settings.h"

namespace kestrune {

// A texture container is the tag "KTEX", then a checksum and the content, both scrambled with the key. It keeps
// casual eyes off the sheets and shows damage; it guards no secret.

std::string sealTexture(std::string_view content, const TextureKey& key);

/// The content, or nothing when the container is damaged or was sealed with another key.
std::optional<std::string> openTexture(std::string_view container, const TextureKey& key);

}  // namespace kestrune
