/*
 * Checks what a repeated bake does: which jobs run again, which faults are reported and which
 * outputs remain. The tests change sources or outputs between bakes of one folder and compare the
 * outcome, so the order of their steps matters.
 */
#include <gmock/gmock.h>

#include "assets_folder.h"

namespace kestrune::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Bake = AssetsFolder;

std::string picture(const std::string& name, const std::string& content = "<circle r='3'/>") {
    return "<picture name='" + name + "' width='4' height='4'>" + content + "</picture>";
}

TEST_F(Bake, RedoesOnlyWhatChanged) {
    write("kit/k.xml", "<art><template name='t'><circle r='2'/></template></art>");
    write("art/a.xml", "<art sheet='s'><include file='kit/k.xml'/>" + picture("A", "<t/>") + picture("B") + "</art>");
    write("art/c.xml", "<art>" + picture("C") + "</art>");
    ASSERT_THAT(bake().faults, IsEmpty());

    // The fixture's paths are switched first, so that later calls use the new place, while the old
    // ones are kept for the renames. No job may run: what the bake remembers must not depend on
    // where the folders lie.
    const Folders first = std::exchange(folders, {root / "moved", root / "moved-baked"});
    rename(first.sources, folders.sources);
    rename(first.baked, folders.baked);
    EXPECT_EQ(bake().jobsRun, 0);

    write("kit/k.xml", "<art><template name='t'><circle r='1'/></template></art>");
    EXPECT_EQ(bake().jobsRun, 3) << "the file's catalogue, picture A and the sheet";
    remove(folders.baked / "Sprite/C.png");
    // An output that has gone is made again although its source is unchanged.
    EXPECT_EQ(bake().jobsRun, 1);
    // Calls the function directly because bake() always passes the fixture's key. One job depends
    // on the key.
    EXPECT_EQ(bakeAssets(folders, {9, 9, 9, 9}).jobsRun, 1);

    remove(folders.sources / "art/c.xml");
    EXPECT_THAT(bake().faults, IsEmpty());
    // The output of a removed source is removed as well.
    EXPECT_FALSE(exists(folders.baked / "Sprite/C.png"));
}

TEST_F(Bake, FaultsComeBackUntilMendedAndStopNothingElse) {
    write("art/a.xml", "<art sheet='s'>" + picture("A") + picture("Empty", "") + "</art>");
    write("art/b.xml", "<art>" + picture("A") + "</art>");
    // The second round has unchanged sources. It must report the same faults again instead of
    // taking the failed jobs as done, and the sheet still holds the picture that could be drawn.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(bake().faults, ElementsAre("art/b.xml: A is already drawn in art/a.xml",
                                               HasSubstr("art/a.xml: picture Empty: draws nothing")));
        EXPECT_THAT(bakedJson("Sprite/s.plist")["frames"].getMemberNames(), ElementsAre("A.png"));
    }
}

TEST_F(Bake, EnglishFillsTheGapsAndNoKeyIsDefinedTwice) {
    write("text/en/a.json", R"({"LOGO": {"Yes": "Yes"}})");
    write("text/en/b.json", R"({"LOGO": {"No": "No"}})");
    write("text/kr/a.json", R"({"LOGO": {"Yes": "예"}})");
    ASSERT_THAT(bake().faults, IsEmpty());
    // "Yes" keeps its Korean text and "No" comes from English. The language in the next check has
    // no sources here, so it equals English throughout.
    EXPECT_EQ(bakedJson("translationRQ_kr.json"), fromText(R"({"LOGO": {"Yes": "예", "No": "No"}})"));
    EXPECT_EQ(bakedJson("translationJF_Ti.json"), bakedJson("translationRQ_en.json"));

    write("text/en/c.json", R"({"LOGO": {"No": "Nay"}})");
    EXPECT_THAT(bake().faults, ElementsAre("text/en/c.json: LOGO/No is already defined in text/en/b.json"));
}

}  // namespace
}  // namespace kestrune::bake
