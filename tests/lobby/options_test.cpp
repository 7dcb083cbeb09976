/*
 * Turns music and effects off and on through the options buttons and checks that each switch
 * affects only its own sound.
 */
#include "app/sound/sound_manager.h"
#include "app/sound/sounds.h"
#include "support/played_lobby.h"

namespace kestrune::lobby {
namespace {

using OptionsTest = PlayedLobby;

TEST_F(OptionsTest, EachSwitchSilencesItsOwnSoundAlsoAfterARestart) {
    using Heard = std::pair<bool, bool>;
    // Music is asked whether it plays, but effects are tested by playing one: a silenced effect
    // returns the invalid id.
    const auto heard = [] {
        CSoundManager& sound = *CSoundManager::getInstance();
        return Heard{sound.isBgmPlaying("BGM000.mp3"), sound.playEffect(sfx::kOpen) != CSoundManager::INVALID_AUDIO_ID};
    };
    ASSERT_EQ(heard(), Heard(true, true));
    ASSERT_TRUE(passes("button menuCallback 600\nbutton OptionCallback 5"));
    EXPECT_EQ(heard(), Heard(false, true));
    // The relaunch shows that both switches are read back from storage.
    ASSERT_TRUE(passes("button OptionCallback 6\nlaunch\nwait 3"));
    EXPECT_EQ(heard(), Heard(false, false));
    ASSERT_TRUE(passes("button menuCallback 600\nbutton OptionCallback 50"));
    EXPECT_EQ(heard(), Heard(true, false));
    ASSERT_TRUE(passes("button OptionCallback 60"));
    EXPECT_EQ(heard(), Heard(true, true));
}

}  // namespace
}  // namespace kestrune::lobby
