/*
 * Checks that texts, translation tables and server times are read as expected, and that bad input
 * yields the raw format, an empty text or no time. Table tests write their JSON to a temporary
 * folder, while time tests pass theirs through parseJson.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/server/server_time.h"
#include "app/text/text_table.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "support/temporary_folder.h"

namespace kestrune {
namespace {

TEST(FormatText, FillsTheFieldsOfAFormat) {
    EXPECT_EQ(formatText("%02d : %d", {7, -2147483648LL}), "07 : -2147483648");
    // The field without decimals rounds 12.6 to 13, and a whole number may fill a %f field.
    EXPECT_EQ(formatText("+%0.f%% %.1f %s", {12.6f, 3, "레벨"}), "+13% 3.0 레벨");
    EXPECT_EQ(formatText("no fields", {1}), "no fields");
}

TEST(FormatText, ShowsAFormatThatDoesNotFitAsItIs) {
    // One argument of 5 fits none of these: %s wants text, the second %d has nothing left, and
    // 100% breaks off inside a field.
    for (const char* format : {"%s", "%d %d", "%n", "%999999d", "%*d", "%1$d", "100%"}) {
        EXPECT_EQ(formatText(format, {5}), format);
    }
    EXPECT_EQ(formatText("%d", {"text"}), "%d");
    EXPECT_EQ(formatText("%d", {1.5}), "%d");
}

TEST(FormatText, RecognisesWhatAFormatMade) {
    EXPECT_TRUE(matchesFormat("Lv. 12 (50%)", "Lv. %d (%d%%)"));
    // The doubled per cent sign stands for a single one, which this text lacks.
    EXPECT_FALSE(matchesFormat("Lv. 12 (50)", "Lv. %d (%d%%)"));
    // The whole text has to match, not just its beginning.
    EXPECT_FALSE(matchesFormat("Shop list", "Shop"));
}

TextTable tableOf(const std::string& json) {
    const TemporaryFolder folder;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // table reads it.
    std::ofstream(folder.path() / kEnglish.translationFile) << json;
    return {AssetFiles(folder.path()), kEnglish};
}

TEST(TextTable, ReadsTextsAndBooleansAndNothingElse) {
    const TextTable texts = tableOf(R"({"LOGO": {"a": "text", "b": true, "c": 5, "d": [], "e": null}, "TIP": [1]})");
    EXPECT_EQ(texts["a"], "text");
    EXPECT_EQ(texts["b"], "true");
    for (const char* key : {"c", "d", "e", "absent"}) EXPECT_EQ(texts[key], "");
}

TEST(TextTable, KeepsWhatCanBeReadOfADamagedFile) {
    EXPECT_EQ(tableOf(R"({"LOGO": {"a": "text", "b": "cut)")["a"], "text");
    // The 5000 open brackets check that deep nesting is survived as well.
    for (const std::string& json : {std::string("[1]"), std::string(), std::string(5000, '[')}) {
        EXPECT_EQ(tableOf(json)["a"], "");
    }
}

TEST(ServerTime, SplitsTheTimeAndRefusesAGarbledOne) {
    const auto time = serverTimeOf(parseJson(R"({"TIME": "2026-03-04 12:08:09", "VER": 10304, "WEEK": 3})").root);
    ASSERT_TRUE(time);
    EXPECT_EQ((std::array{time->year, time->month, time->day, time->hour, time->minute, time->second, time->version,
                          time->weekDay}),
              (std::array{2026, 3, 4, 12, 8, 9, 10304, 3}));
    // Among the refusals are a month of 13, a letter within the hour and a WEEK given as a string.
    for (const char* reply :
         {"", "[]", R"({"TIME": 5})", R"({"TIME": "2026-03-04", "VER": 99999})", R"({"TIME": "2026-13-04 12:08:09"})",
          R"({"TIME": "2026-03-04 1x:08:09"})", R"({"TIME": "2026-03-04 12:08:09", "WEEK": "3"})"}) {
        EXPECT_FALSE(serverTimeOf(parseJson(reply).root)) << reply;
    }
}

}  // namespace
}  // namespace kestrune
