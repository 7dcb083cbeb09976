/*
 * Checks what the store keeps when an app ends, is killed or cannot write. Opening the folder
 * again plays the part of a new start, and goldOnDisk opens a snapshot to see what such a start
 * would find while the store still runs. Flushes inside a frame are committed together at its end,
 * a damaged file gives way to a copy from an earlier start, and failed writes are tried again in
 * later frames. The last test kills a writing process at random moments.
 */
#include "engine/store/key_value_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <fstream>
#include <thread>

#include "engine/core/chance.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "support/temporary_folder.h"

namespace kestrune {
namespace {

namespace fs = std::filesystem;

/// No file of this process can take a byte while one of these lives.
class FullDisk {
public:
    FullDisk() {
        // By default this signal would end the process at the first write over the limit; ignored,
        // it leaves the write to fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before_);
        // Only the soft limit drops to 0. An ordinary process could not raise a lowered hard limit
        // again, and the destructor has to restore the old state.
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

class KeyValueStoreTest : public testing::Test {
protected:
    KeyValueStoreTest() {
        setLogSink([](std::string_view) {});
    }
    ~KeyValueStoreTest() override { setLogSink({}); }

    KeyValueStore open() const { return KeyValueStore::open(folder).value(); }

    static void saveGold(KeyValueStore& store, int gold) {
        store.setInt("gold", gold);
        store.flush();
    }
    // The store closes when this returns, so each call is one whole run of the app, from start to
    // end.
    void playAndSave(int gold) const {
        KeyValueStore store = open();
        saveGold(store, gold);
    }
    /// What a start would find if the running store's process died now.
    int goldOnDisk() const {
        // The running store refuses a second instance on its folder, so a copy of the folder is
        // opened instead.
        const TemporaryFolder snapshot;
        copy(folder, snapshot.path());
        return KeyValueStore::open(snapshot.path())->getInt("gold");
    }
    static void runFrames(KeyValueStore& store, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            store.beginFrame();
            store.endFrame();
        }
    }

    TemporaryFolder root;
    // The characters are ones that a URI would read in its own way, and the path must be taken
    // literally. Neither of the two folders exists yet, so open has to make both.
    fs::path folder = root.path() / "odd? 100% #name" / "data";
    fs::path file = folder / "store.db";
};

TEST_F(KeyValueStoreTest, KeepsWhatWasFlushedAndNothingElse) {
    // The 13 bytes include a quote, a zero byte and one that is not valid UTF-8, with 6 for the
    // two Korean letters.
    const std::string awkward("it's\0\xff 한글", 13);
    {
        KeyValueStore store = open();
        store.beginFrame();
        store.setInt("least", INT_MIN);
        store.setBool("on", true);
        store.setString("text", awkward);
        store.setString("huge", "99999999999999999999");
        store.flush();
        // These two come after the last flush. The running store sees them, but the end of the
        // frame must not commit them, and the next start finds the older values.
        store.setInt("least", 5);
        store.setInt("late", 6);
        EXPECT_EQ(store.getInt("least"), 5);
        store.endFrame();
    }
    KeyValueStore store = open();
    EXPECT_EQ(store.getInt("least"), INT_MIN);
    // A stored number too large for an int is read as the largest int.
    EXPECT_EQ(store.getInt("huge"), INT_MAX);
    EXPECT_TRUE(store.getBool("on"));
    EXPECT_EQ(store.getString("text"), awkward);
    EXPECT_EQ(store.getString("late"), "");
    EXPECT_EQ(store.takeNotice(), std::nullopt);
}

TEST_F(KeyValueStoreTest, CommitsAtTheEndOfAFrameAndAtOnceOutsideOne) {
    KeyValueStore store = open();
    saveGold(store, 1);
    EXPECT_EQ(goldOnDisk(), 1);
    store.beginFrame();
    saveGold(store, 2);
    // Inside a frame a flush is held back until endFrame, so a start at this moment would still
    // find the state before the frame.
    EXPECT_EQ(goldOnDisk(), 1);
    store.endFrame();
    EXPECT_EQ(goldOnDisk(), 2);
    EXPECT_EQ(store.flushCount(), 2);
}

TEST_F(KeyValueStoreTest, CountsTheCommitsThatWroteAndCanStopWritingAfterSome) {
    {
        KeyValueStore store = open();
        saveGold(store, 1);
        runFrames(store, 3);
        store.beginFrame();
        saveGold(store, 2);
        store.setInt("silver", 2);
        store.flush();
        store.endFrame();
        saveGold(store, 2);
        // The first save is one commit, the three empty frames are none, the frame with two
        // flushes is the second, and saving the same 2 again writes nothing.
        EXPECT_EQ(store.commitCount(), 2);

        // One more commit goes through, the one with the 3. The 4 is then seen by the running
        // store alone, does not count as unwritten, and is gone at the next start.
        store.stopWritingAfter(1);
        saveGold(store, 3);
        EXPECT_TRUE(store.hasStoppedWriting());
        saveGold(store, 4);
        runFrames(store, 200);
        EXPECT_EQ(store.getInt("gold"), 4);
        EXPECT_EQ(store.commitCount(), 3);
        EXPECT_FALSE(store.hasUnwritten());
    }
    EXPECT_EQ(open().getInt("gold"), 3);
}

TEST_F(KeyValueStoreTest, RefusesASecondInstanceWhileTheFirstRuns) {
    {
        const KeyValueStore first = open();
        EXPECT_FALSE(KeyValueStore::open(folder));
    }
    EXPECT_TRUE(KeyValueStore::open(folder));
}

TEST_F(KeyValueStoreTest, SetsADamagedFileAsideAndGoesBackToTheCopy) {
    playAndSave(7);
    // The copy lags one run behind: this run finds the 7, which goes into the copy, and then saves
    // 8. Every restoration below therefore gives 7.
    playAndSave(8);
    const std::string sound = readFile(file).value();
    const std::size_t half = sound.size() / 2;
    // An empty file counts as damaged too, not as a new store.
    const std::string damages[] = {"", "no database", sound.substr(0, half),
                                   sound.substr(0, half) + std::string(half, '\x55')};
    int number = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++number);
        std::ofstream(file, std::ios::binary) << damaged;
        {
            KeyValueStore store = open();
            EXPECT_EQ(store.getInt("gold"), 7);
            EXPECT_EQ(store.takeNotice(), StoreNotice::RestoredFromCopy);
            EXPECT_EQ(store.takeNotice(), std::nullopt);
        }
        // The damaged bytes are kept unchanged under a new number each time, so later damage does
        // not replace what was set aside before.
        EXPECT_EQ(readFile(folder / fmt::format("store.damaged-{}.db", number)), damaged);
        KeyValueStore next = open();
        EXPECT_EQ(next.getInt("gold"), 7);
        EXPECT_EQ(next.takeNotice(), std::nullopt);
    }
}

TEST_F(KeyValueStoreTest, TellsOfDamageThatNoCopyCanMend) {
    playAndSave(7);
    // After a single run there is no copy yet, so the damage can only be reported.
    std::ofstream(file) << "no database";
    EXPECT_EQ(open().takeNotice(), StoreNotice::DamagedWithoutCopy);
    EXPECT_EQ(readFile(folder / "store.damaged-1.db"), "no database");
}

TEST_F(KeyValueStoreTest, GoesOnFromMemoryOnAFullDiskAndCatchesUp) {
    playAndSave(1);
    // Lives outside the block, so that the same store is still there when the disk has room again.
    KeyValueStore store;
    int goldAtStart = 0;
    {
        const FullDisk full;
        store = open();
        // Kept and checked later, since a failure reported inside the block could not be written
        // to a file either.
        goldAtStart = store.getInt("gold");
        saveGold(store, 2);
        saveGold(store, 3);
        runFrames(store, 200);
    }
    EXPECT_EQ(goldAtStart, 1);
    EXPECT_EQ(store.getInt("gold"), 3);
    EXPECT_EQ(store.takeNotice(), StoreNotice::CannotWrite);
    EXPECT_EQ(store.takeNotice(), std::nullopt);
    // The snapshot itself needs room on the disk, so it waits for the end of the block. The store
    // has had no frame since then, and the file still holds the 1.
    EXPECT_EQ(goldOnDisk(), 1);
    // No further save is needed: empty frames alone bring the waiting 3 to the disk.
    runFrames(store, 200);
    EXPECT_EQ(goldOnDisk(), 3);
}

TEST_F(KeyValueStoreTest, WritesOnceItsFolderCanBeMade) {
    // A plain file stands where a parent folder belongs, so the store's folder cannot be made
    // until it is removed.
    std::ofstream(folder.parent_path()) << "in the way";
    KeyValueStore store = open();
    EXPECT_EQ(store.takeNotice(), StoreNotice::CannotWrite);
    saveGold(store, 4);
    remove(folder.parent_path());
    runFrames(store, 200);
    EXPECT_EQ(goldOnDisk(), 4);
}

TEST_F(KeyValueStoreTest, SparesASaveThatWasOutOfSightAtTheStart) {
    playAndSave(900);
    const fs::path away = root.path() / "away";
    rename(folder.parent_path(), away);
    std::ofstream(folder.parent_path()) << "in the way";
    {
        KeyValueStore store = open();
        remove(folder.parent_path());
        // The old save returns after the store has started without seeing it. The store must not
        // put its 1 over a file that it never read.
        rename(away, folder.parent_path());
        saveGold(store, 1);
    }
    EXPECT_EQ(open().getInt("gold"), 900);
}

TEST_F(KeyValueStoreTest, AKilledWriterLeavesWholeFramesOnly) {
    constexpr int kKeys = 40;
    // The padding brings a frame to over 12,000 bytes across its 40 keys, which gives a kill
    // something to fall into. Frame 0 stands for a store never written, whose keys read as empty.
    const auto valueOf = [](int frame) { return frame ? std::to_string(frame) + std::string(300, ' ') : ""; };
    const auto writeForEver = [&] {
        KeyValueStore store = open();
        // Goes on from the last committed frame, whose number getInt reads in front of the
        // padding.
        for (int frame = store.getInt("0") + 1;; ++frame) {
            store.beginFrame();
            for (int key = 0; key < kKeys; ++key) {
                store.setString(std::to_string(key), valueOf(frame));
                // A flush after each key: if the frame did not hold them together, a kill could
                // leave new keys beside old ones.
                store.flush();
            }
            store.endFrame();
        }
    };

    SeededChance chance;
    int lastFrame = 0;
    // Goes on past 60 rounds until a frame has been committed, as kills that all came before the
    // first commit would prove nothing.
    for (int round = 0; round < 60 || lastFrame == 0; ++round) {
        ASSERT_LT(round, 2000) << "the writer never commits";
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child never returns from this call, so it does not run the rest of the test.
        if (writer == 0) writeForEver();
        std::this_thread::sleep_for(std::chrono::microseconds(chance.below(30'000)));
        kill(writer, SIGKILL);
        // The writer must be gone before the folder is opened below, or its hold on the folder
        // would get the store refused.
        waitpid(writer, nullptr, 0);

        KeyValueStore store = open();
        ASSERT_EQ(store.takeNotice(), std::nullopt);
        const int frame = store.getInt("0");
        // A frame once found on the disk may not be lost again, so the number stays or grows, and
        // all 40 keys must belong to that one frame.
        ASSERT_GE(frame, lastFrame);
        for (int key = 0; key < kKeys; ++key) ASSERT_EQ(store.getString(std::to_string(key)), valueOf(frame));
        lastFrame = frame;
    }
}

}  // namespace
}  // namespace kestrune
