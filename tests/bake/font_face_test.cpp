/*
 * Builds a tiny font collection by hand and checks that one face of it can be written out as a
 * font file of its own. The expected offsets follow from the sizes in the builder, so a change
 * there shifts the numbers in both tests.
 */
#include <gtest/gtest.h>

#include "bake/jobs/font_face.h"
#include "bake/support.h"

namespace kestrune::bake {
namespace {

std::string number(std::uint32_t value, int size) {
    std::string bytes;
    // Highest byte first, the order that font files use: 44 in four bytes is 00 00 00 2c.
    for (int i = size - 1; i >= 0; --i) bytes += static_cast<char>(value >> (8 * i) & 0xff);
    return bytes;
}

/// A collection of two faces of one table each, "cmap" with text `first` and `second`, which share a "head" table.
std::string collection(const std::string& first, const std::string& second) {
    const std::string head(54, '\x01');
    const auto directory = [&](std::uint32_t at) {
        return number(0x00010000, 4) + number(2, 2) + std::string(6, '\0') + "cmap" + number(0, 4) + number(at, 4) +
               number(6, 4) + "head" + number(0, 4) + number(200, 4) + number(54, 4);
    };
    // The collection header takes 20 bytes and each directory 12 + 2 * 16 = 44, so the directories
    // start at 20 and 64. Table offsets count from the start of the file, not from the directory.
    std::string file = "ttcf" + number(0x00010000, 4) + number(2, 4) + number(20, 4) + number(64, 4);
    file += directory(120) + directory(160);
    file.resize(120, '\0');
    file += first;
    file.resize(160, '\0');
    file += second;
    file.resize(200, '\0');
    return file + head;
}

TEST(FontFace, WritesOneFaceOfACollectionAsAFontOfItsOwn) {
    const std::string file = collection("first!", "second");
    const std::string face = fontFace(file, 1);
    // Its own directory, then its tables in the order of the directory, each padded to four bytes.
    EXPECT_EQ(face.substr(0, 4), number(0x00010000, 4));
    // The first table record starts at 12, with its offset 8 bytes in, at 20; the second record's
    // offset is at 36. The data starts at 12 + 2 * 16 = 44. Six bytes are padded to eight, which
    // puts "head" at 52, and its 54 bytes are padded to 56.
    EXPECT_EQ(face.substr(12, 4), "cmap");
    EXPECT_EQ(face.substr(20, 4), number(44, 4));
    EXPECT_EQ(face.substr(44, 6), "second");
    EXPECT_EQ(face.substr(36, 4), number(52, 4));
    EXPECT_EQ(face.size(), 52u + 56u);

    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < face.size(); at += 4) {
        std::uint32_t word = 0;
        // The padded size is a multiple of four, so the last word stays within the file.
        for (std::size_t i = 0; i < 4; ++i) word = word << 8 | static_cast<unsigned char>(face[at + i]);
        sum += word;
    }
    EXPECT_EQ(sum, 0xB1B0AFBA) << "the whole file sums as a font's must";
    EXPECT_EQ(fontFace(file, 0).substr(44, 6), "first!");
}

TEST(FontFace, RefusesAFaceThatIsNotThereAndACutFile) {
    const std::string file = collection("first!", "second");
    for (int face : {-1, 2}) EXPECT_THROW(fontFace(file, face), Fault) << face;
    // The length is given because the text contains zero bytes, at which a plain literal would
    // end.
    EXPECT_THROW(fontFace(std::string("\0\1\0\0", 4), 1), Fault) << "a plain font has only its first face";
    // The cuts fall in the header, the first directory, the second directory, before the face's
    // "cmap" at 160 and within "head" at 200.
    for (std::size_t size : {10u, 30u, 100u, 150u, 220u})
        EXPECT_THROW(fontFace(file.substr(0, size), 1), Fault) << size;
}

}  // namespace
}  // namespace kestrune::bake
