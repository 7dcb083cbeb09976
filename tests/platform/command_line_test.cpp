/*
 * Feeds argument lists to parseCommandLine and checks the settings it gives, or the message and
 * exit status when there are none. The test of the data folder sets environment variables for the
 * whole process, and they stay set after it.
 */
#include "platform/command_line.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <vector>

namespace kestrune {
namespace {

using testing::HasSubstr;
using Arguments = std::vector<const char*>;

CommandLine parse(Arguments arguments) {
    // The first argument is by convention the program's name. The list was passed by value, so the
    // caller's copy stays as it was.
    arguments.insert(arguments.begin(), "kestrune");
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ReadsOptionsIntoTheirUsualForm) {
    const Settings settings =
        parse({"--data", "my saves", "--server", "localhost:8080/", "--language", "ko", "--fullscreen"})
            .settings.value();
    EXPECT_EQ(settings.dataFolder, "my saves");
    // The scheme is added and the closing slash removed, so paths that begin with a slash can be
    // appended.
    EXPECT_EQ(settings.server, "http://localhost:8080");
    EXPECT_EQ(settings.language, 1);
    EXPECT_TRUE(settings.fullscreen);
    EXPECT_EQ(parse({"--language=4"}).settings.value().language, 4);
    EXPECT_EQ(parse({}).settings.value().language, std::nullopt);
}

TEST(CommandLine, TheDefaultDataFolderFollowsXdg) {
    setenv("HOME", "/home/knight", true);
    setenv("XDG_DATA_HOME", "/data", true);
    EXPECT_EQ(parse({}).settings.value().dataFolder, "/data/kestrune");
    // A relative path counts as if the variable were unset, which leads to the folder under HOME.
    setenv("XDG_DATA_HOME", "relative", true);
    EXPECT_EQ(parse({}).settings.value().dataFolder, "/home/knight/.local/share/kestrune");
}

TEST(CommandLine, HelpAndBadOptionsGiveTheUsageAndNoGame) {
    // Language 5 lies just past the 4 accepted above, and an empty folder name is refused like a
    // missing one.
    const std::pair<Arguments, int> cases[] = {
        {{"--help"}, 0},     {{"--nonsense"}, 1},      {{"--data"}, 1},
        {{"--data", ""}, 1}, {{"--language", "5"}, 1}, {{"--server", "file:///x"}, 1},
        {{"stray"}, 1},
    };
    for (const auto& [arguments, status] : cases) {
        SCOPED_TRACE(arguments.front());
        const CommandLine line = parse(arguments);
        EXPECT_FALSE(line.settings);
        EXPECT_EQ(line.exitStatus, status);
        EXPECT_THAT(line.message, HasSubstr("Usage: kestrune"));
    }
}

}  // namespace
}  // namespace kestrune
