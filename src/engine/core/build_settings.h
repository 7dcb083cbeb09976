#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

namespace kestrune {

using TextureKey = std::array<std::uint32_t, 4>;

/// The key with which this build seals and opens its texture containers.
TextureKey buildTextureKey();

/// Where this build's assets were baked.
std::filesystem::path buildAssetFolder();

}  // namespace kestrune
