/*
 * Builds a font file from one face of a collection. It finds the face's directory, copies it,
 * appends the tables one after another while pointing their records at the new places, and finally
 * corrects the sum kept in the head table. Numbers are big-endian, and those from the file are
 * read through readNumber(), which checks the bounds.
 */
#include "bake/jobs/font_face.h"

#include <fmt/core.h>

#include <cstdint>

#include "bake/support.h"

namespace kestrune::bake {
namespace {

// A font file begins with a directory of its tables; a collection begins with the places of several such
// directories, whose tables they share.
constexpr std::size_t kDirectorySize = 12;
constexpr std::size_t kRecordSize = 16;
constexpr std::string_view kCollectionTag = "ttcf";
constexpr std::string_view kHeadTag = "head";
constexpr std::size_t kHeadAdjustment = 8;
constexpr std::uint32_t kWholeFileSum = 0xB1B0AFBA;

std::uint32_t readNumber(std::string_view bytes, std::size_t at, std::size_t size) {
    // Compares by subtraction after the first test, so that a huge offset cannot wrap around and
    // pass.
    if (at > bytes.size() || bytes.size() - at < size) throw Fault("the font file is cut short");
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < size; ++i) number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

void writeNumber(std::string& bytes, std::size_t at, std::uint32_t number, std::size_t size) {
    // Fills from the last byte backwards, so 0x0102 in four bytes becomes 00 00 01 02. The caller
    // makes sure that the bytes exist.
    for (std::size_t i = size; i-- > 0; number >>= 8) bytes[at + i] = static_cast<char>(number & 0xff);
}

// Adds big-endian words of four bytes, wrapping at 32 bits. Bytes missing at the end count as
// zero: a lone 01 adds 0x01000000.
std::uint32_t sumOf(std::string_view bytes) {
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < 4; ++i)
            word = word << 8 | (at + i < bytes.size() ? static_cast<unsigned char>(bytes[at + i]) : 0);
        sum += word;
    }
    return sum;
}

std::size_t directoryOf(std::string_view file, int face) {
    if (!file.starts_with(kCollectionTag)) {
        if (face != 0) throw Fault(fmt::format("the font is no collection, so it has no face {}", face));
        return 0;
    }
    const std::uint32_t faces = readNumber(file, 8, 4);
    if (face < 0 || static_cast<std::uint32_t>(face) >= faces)
        throw Fault(fmt::format("the collection has {} faces, and no face {}", faces, face));
    // The places follow a header of 12 bytes, four bytes each: that of face 3 is at 24.
    return readNumber(file, 12 + 4 * static_cast<std::size_t>(face), 4);
}

}  // namespace

std::string fontFace(std::string_view file, int face) {
    const std::size_t directory = directoryOf(file, face);
    const std::size_t tables = readNumber(file, directory + 4, 2);
    std::string font(file.substr(directory, kDirectorySize + tables * kRecordSize));
    // substr() shortens its result silently when the file ends early, so the length is checked
    // here.
    if (font.size() < kDirectorySize + tables * kRecordSize) throw Fault("the font file is cut short");

    std::size_t head = std::string::npos;
    for (std::size_t table = 0; table < tables; ++table) {
        const std::size_t record = directory + kDirectorySize + table * kRecordSize;
        const std::size_t at = readNumber(file, record + 8, 4);
        const std::size_t size = readNumber(file, record + 12, 4);
        if (at > file.size() || file.size() - at < size) throw Fault("a table of the font lies past its end");
        if (file.substr(record, 4) == kHeadTag) head = font.size();
        // The table will start at the present end of the font: with 10 tables, the first lies at
        // 12 + 10 * 16 = 172. The copied length stays valid, as it does not count the padding.
        writeNumber(font, kDirectorySize + table * kRecordSize + 8, static_cast<std::uint32_t>(font.size()), 4);
        font += file.substr(at, size);
        // Pads to a multiple of four, say from 173 to 176, so that the next table starts on a
        // whole word.
        font.resize((font.size() + 3) / 4 * 4, '\0');
    }
    // The head table holds what makes the sum of the whole file come out right, which depends on where it lies.
    if (head != std::string::npos && font.size() >= head + kHeadAdjustment + 4) {
        // The sum must be taken with this field at zero. The difference written next then brings
        // the sum of the whole font to kWholeFileSum.
        writeNumber(font, head + kHeadAdjustment, 0, 4);
        writeNumber(font, head + kHeadAdjustment, kWholeFileSum - sumOf(font), 4);
    }
    return font;
}

}  // namespace kestrune::bake
