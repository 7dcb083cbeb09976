/*
 * Turns two compile-time macros into values that other code can call for.
 */
#include "engine/core/build_settings.h"

namespace kestrune {

TextureKey buildTextureKey() {
    return {KESTRUNE_TEXTURE_KEY};
}

std::filesystem::path buildAssetFolder() {
    return KESTRUNE_ASSET_FOLDER;
}

}  // namespace kestrune
