/*
 * Seals a text with a key and checks that it opens again unchanged with that key alone.
 */
#include "engine/draw/texture_container.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

TEST(TextureContainer, OpensOnlyWholeAndWithItsKey) {
    constexpr TextureKey kKey{1, 2, 3, 4};
    const std::string content = "some pixels";
    const std::string sealed = sealTexture(content, kKey);
    EXPECT_EQ(sealed.find("pixels"), sealed.npos);
    EXPECT_EQ(openTexture(sealed, kKey), content);
    EXPECT_FALSE(openTexture(sealed, {1, 2, 3, 5}));
    // Flips one bit of each byte in turn and also cuts the container at each length, from empty to
    // one byte short.
    for (std::size_t index = 0; index < sealed.size(); ++index) {
        std::string damaged = sealed;
        damaged[index] ^= 1;
        EXPECT_FALSE(openTexture(damaged, kKey)) << index;
        EXPECT_FALSE(openTexture(sealed.substr(0, index), kKey)) << index;
    }
}

}  // namespace
}  // namespace kestrune
