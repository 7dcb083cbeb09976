#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "fuzz/readers.h"

namespace kestrune {
namespace {

TEST(FuzzSeeds, AreReadWholeAndCutShort) {
    int savedGames = 0;
    for (const auto& seed : std::filesystem::directory_iterator(KESTRUNE_FUZZ_SEEDS)) {
        const std::string bytes = readFile(seed).value();
        savedGames += feedReaders(bytes);
        for (std::size_t size = 0; size < bytes.size() / 2; size += 7) {
            EXPECT_FALSE(feedReaders(bytes.substr(0, size))) << seed << " cut to " << size;
        }
    }
    // Without the upload and the download among its seeds, the fuzzer would never reach the restore.
    EXPECT_EQ(savedGames, 2);
}

}  // namespace
}  // namespace kestrune
