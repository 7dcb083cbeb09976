/*
 * Plays the game on damaged assets and on damaged saved values, and expects it to keep running.
 * For assets, a temporary copy of the asset folder gets one spoilt file, a late game is played on
 * it, and the report of missing things must name that file's content where the game can know. For
 * saved values, every entry and flag is filled with a damaged string, alone or among random
 * numbers, and hundreds of random inputs follow. Both kinds of test write the profile before the
 * first launch.
 */
#include <fmt/core.h>

#include <climits>
#include <cstdint>
#include <fstream>

#include "engine/core/build_settings.h"
#include "engine/core/chance.h"
#include "engine/core/files.h"
#include "played_game.h"
#include "profile/base64.h"
#include "profile/save_fields.h"
#include "profile/unit_inventory.h"
#include "support/late_game.h"

namespace kestrune::drive {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The baked assets as links, but for the one file that a test damages.
class DamagedAssets {
public:
    DamagedAssets() {
        for (const auto& entry : fs::recursive_directory_iterator(buildAssetFolder())) {
            const fs::path mirror = folder.path() / entry.path().lexically_relative(buildAssetFolder());
            if (entry.is_directory()) {
                // The iterator gives a folder before its contents, so the parent of each link
                // exists by the time the link is made.
                create_directories(mirror);
            } else {
                create_symlink(entry.path(), mirror);
            }
        }
    }

    void replace(const fs::path& file, const std::function<std::string(std::string)>& damage) const {
        // The file must exist among the baked assets; the result is used without a check.
        const std::string bytes = damage(*readFile(folder.path() / file));
        // The link has to go before the write. Opened through it, the stream would overwrite the
        // baked asset itself, for this and every later test.
        remove(folder.path() / file);
        std::ofstream(folder.path() / file, std::ios::binary) << bytes;
    }

    TemporaryFolder folder;
};

std::string cut(std::string bytes) {
    return bytes.substr(0, bytes.size() / 2);
}

/// Every seventh byte of the second half turned over, which leaves the beginning of the file to be recognised.
std::string garble(std::string bytes) {
    // For 100 bytes these are bytes 50, 57 and so on to 99. Turning over all the bits guarantees
    // that each of them changes.
    for (std::size_t at = bytes.size() / 2; at < bytes.size(); at += 7) bytes[at] = static_cast<char>(~bytes[at]);
    return bytes;
}

std::string emptied(std::string) {
    return "";
}

struct AssetDamage {
    const char* file;
    std::string (*damage)(std::string);
    /// What `print missing` tells of it; nothing where the game cannot know.
    const char* reported;
};

TEST(DamagedAssets, NeverStopTheGameAndAreReported) {
    const AssetDamage damages[] = {
        {"translationRQ_en.json", cut, "text "},
        {"translationRQ_en.json", garble, "text "},
        {"Sprite/MainBg.plist", cut, "MainBg"},
        {"Sprite/MainBg.plist", garble, "MainBg"},
        {"Sprite/MainBg.pvr.ccz", cut, "MainBg"},
        {"Sprite/MainBg.pvr.ccz", garble, "MainBg"},
        {"Spine/CH_000.json", cut, "CH_000"},
        {"Spine/CH_000.json", garble, "CH_000"},
        {"Spine/CH_000.atlas", garble, "skeleton CH_000"},
        {"Spine/CH_000.png", cut, "CH_000"},
        {"Sound/01 Interface Effect/IE01.mp3", emptied, "sound IE01"},
        {"Sound/01 Interface Effect/IE01.mp3", garble, ""},
    };
    for (const auto& [file, damage, reported] : damages) {
        SCOPED_TRACE(file);
        // Each row has its own folder and game, so damages do not add up. The folder is declared
        // before the game and therefore outlives it.
        const DamagedAssets assets;
        assets.replace(file, damage);
        PlayedGame played(gameScenes(), "", assets.folder.path());
        ProfileStore profile = played.game.profile();
        // The late game is written before the first launch in the script. The second launch brings
        // the game back to its start, wherever the monkey left it, so that the lobby can be
        // reached by a known path.
        writeLateGame(profile);
        // Pictures are read as they are drawn, so the lobby, where all of these are shown, is drawn last.
        EXPECT_TRUE(played.passes(fmt::format(R"(launch
            monkey 300
            launch
            wait 3
            tap 640 320
            until 5 scene GameTitle
            wait 2
            shot {}/lobby.png
            print missing)",
                                              assets.folder.path().string())));
        EXPECT_THAT(played.output, HasSubstr(reported));
    }
}

/// A profile that holds the same damaged value in every entry and every flag.
struct ValueDamage {
    // It becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::string stored;
    // What a numeric entry must give when it is read: a number too large for an int is held at
    // INT_MAX or INT_MIN, and text without a number gives 0.
    int read;
};

class DamagedProfile : public testing::TestWithParam<ValueDamage>, public PlayedGame {
protected:
    // The function is called anew for each entry, so a caller may give the same string throughout
    // or a different one each time.
    void fillProfile(const std::function<std::string()>& stored) {
        KeyValueStore& values = game.store();
        for (const SaveField& field : kSaveFields) {
            // Inventory fields are filled over all their slots. The maximum gives any other field
            // at least one entry, even if its last index is below its first.
            const int last = field.isInventory() ? kInventorySlots : std::max(field.last, field.first);
            for (int index = field.first; index <= last; ++index) {
                // The strings go straight into the store, past ProfileStore, so nothing corrects
                // them on the way. Entries have both key and value encoded.
                values.setString(qeloSaveData(StorageKey(field.name, index)), stored());
            }
        }
        using namespace flag;
        for (const std::string_view name :
             {kGameStage.name,       kGameDifficulty.name,   kRepeatMode.name,      kSaveCombo.name,
              kPause.name,           kOnPause.name,          kStory.name,           kTutorial.name,
              kReview.name,          kMapOpen.name,          kLanguage.name,        kMusicOff.name,
              kEffectsOff.name,      kSignedIn.name,         kBlocked.name,         kGameLoad.name,
              kNickname.name,        kInstallId.name,        kGoddessBuff.name,     kGoddessBuffGet.name,
              kVideoTurn.name,       kTwoDayEvent.name,      kThreeDayEvent.name,   kEventGoddessLv1.name,
              kEventGoddessLv2.name, kEventDifficulty1.name, kEventDifficulty2.name}) {
            // Flags, unlike entries, are stored plainly: the name as it is and the value decoded.
            values.setString(name, qeloParseData(stored()));
        }
        values.flush();
    }

    /// Plays on a profile whose balances may be below 0, which the monkey would stop at after each input.
    void playWithoutHarm() {
        ASSERT_TRUE(passes("launch\nwait 3"));
        for (int input = 0; input < 300; ++input) {
            if (run("monkey 1") == Status::Passed) continue;
            // Only the complaints about balances and about values out of range are expected here,
            // since the damage itself causes them. Anything else, such as a dead end, stops the
            // test.
            ASSERT_THAT(output, testing::AnyOf(HasSubstr("expected no balance below 0"), HasSubstr("expected only")));
        }
    }
};

TEST_P(DamagedProfile, IsReadByTheRulesAndPlayedWithoutHarm) {
    fillProfile([] { return GetParam().stored; });
    // Gold is a plain number and slot 100 an inventory entry, so both ways of filling are seen to
    // have worked before the play begins.
    ASSERT_TRUE(passes(fmt::format("expect profile DB_GOLD 0 == {}\nexpect profile DB_Servant 100 == {}",
                                   GetParam().read, GetParam().read)));
    playWithoutHarm();
}

TEST_P(DamagedProfile, IsPlayedWithoutHarmAmongOtherValues) {
    // The seed comes from the parameter, so each case repeats exactly. Cases that read as 0 share
    // the same rolls and differ in the damaged string.
    SeededChance chance(GetParam().read);
    fillProfile([&chance] {
        const int roll = chance.below(4);
        if (roll == 0) return GetParam().stored;
        // One entry in four is damaged, one is a number of any size, and two are from 0 to 9. The
        // shift by 0 to 31 bits keeps the sign and makes small numbers as likely as huge ones:
        // 1073741824 >> 28 is 4.
        const std::int64_t any = std::int64_t{static_cast<std::int32_t>(chance.next())} >> chance.below(32);
        return qeloSaveData(std::to_string(roll == 1 ? any : chance.below(10)));
    });
    playWithoutHarm();
}

INSTANTIATE_TEST_SUITE_P(
    InEveryEntry, DamagedProfile,
    testing::Values(ValueDamage{"Negative", qeloSaveData("-123456"), -123456},
                    ValueDamage{"Huge", qeloSaveData("99999999999999"), INT_MAX},
                    ValueDamage{"HugelyNegative", qeloSaveData("-99999999999999"), INT_MIN},
                    ValueDamage{"NotBase64", "%%~~ not Base64 ~~%%", 0},
                    ValueDamage{"ValidOnlyAtFirst", qeloSaveData("77") + "!!" + qeloSaveData("1"), 77},
                    ValueDamage{"NoNumber", qeloSaveData("twelve"), 0}, ValueDamage{"Empty", "", 0}),
    [](const auto& damage) { return std::string(damage.param.name); });

}  // namespace
}  // namespace kestrune::drive
