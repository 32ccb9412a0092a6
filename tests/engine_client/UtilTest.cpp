/*
 * Tests the client's small helpers: text filling, translation, file loading, messages, sounds and
 * calls to the app. The file tests write into the map and setting folders and read back through
 * FileUtil, while the others compare the calls that reach the host. Lang and FileUtil belong to a
 * game and need one to be started or at least initialised. The message, sound and app helpers
 * belong to the client and are used here without starting a game.
 */
#include "engine_client/util/ClientHelper.h"
#include "engine_client/util/FileUtil.h"
#include "engine_client/util/Lang.h"
#include "engine_client/util/MsgSender.h"
#include "engine_client/util/SoundUtil.h"
#include "support/ClientTest.h"

namespace gamelayer::client {
namespace {

using namespace test;
using namespace testing;

using ClientUtil = ClientTest;

TEST(FillText, FillsPlacesInOrderAndTrustsNeitherTextNorArguments) {
    EXPECT_EQ(fillText("%s has %d%%", {"Ann", "30"}), "Ann has 30%");
    // The argument "%s" is put in as it is and not scanned again, and the second place, which has
    // no argument left, stays in the text.
    EXPECT_EQ(fillText("%s, %s", {"%s"}), "%s, %s");
    // Only plain %s and %d are places, so %n, %5s and a lone percent sign are copied and the
    // argument goes unused.
    EXPECT_EQ(fillText("%n %5s 100%", {"unused"}), "%n %5s 100%");
}

TEST_F(ClientUtil, KeysAreTranslatedOnlyOnceTheGameIsReady) {
    rig.host().language().texts["left"] = "%d of %s left";
    rig.initGame(gameType);
    const Lang& lang = rig.game().lang();
    // Before the game is ready a key comes back untranslated, although the host already knows its
    // text. Tips by number are answered even now.
    EXPECT_EQ(lang.getString("left"), "left");
    EXPECT_EQ(lang.getTipString(7, "a\tb"), "en_US:7(a\tb)");

    rig.loadMap();
    rig.ready();
    // A whole number held as a double fills %d without decimals, so 3.0 becomes 3.
    EXPECT_EQ(lang.format("left", 3.0, "ten"), "3 of ten left");
    EXPECT_EQ(lang.getString("unknown"), "unknown");
    // No key at all gives the text "nil", unlike an unknown key, which gives itself.
    EXPECT_EQ(lang.getString(std::nullopt), "nil");
}

TEST_F(ClientUtil, FilesAreReadFromTheMapAndSettingFolders) {
    files.write("map/config.yml", "time: 30");
    // Columns are separated by tabs in spite of the file's ending. The heading is in row 3, which
    // is why the call below passes 3; for b.csv the heading is in row 2 and no number is passed.
    files.write("map/a.csv", "notes\nmore\nid\tprice\n1\t5\n");
    files.write("game/setting/Skin.yml", "name: red");
    files.write("game/setting/b.csv", "notes\nid\tprice\n2\t7\n");
    const FileUtil& util = startGame().fileUtil();

    EXPECT_EQ(util.getConfigFromYml("config")["time"].integer(), 30);
    // The ending may be given or left out.
    EXPECT_EQ(util.getConfigFromYml("config.yml")["time"].integer(), 30);
    // Rows are found by the text in their first column, so "1" is the id and not a position.
    EXPECT_EQ(util.getConfigFromCsv("a.csv", 3)["1"]["price"].integer(), 5);
    EXPECT_EQ(util.getGameConfigFromYml("Skin").value()["name"].text(), "red");
    EXPECT_EQ(util.getGameConfigFromCsv("b.csv").value()["2"]["price"].integer(), 7);
    rig.host().game().scriptPath = R"(a\b/c)";
    // Both kinds of slash become a doubled backslash: a\b/c turns into .\\a\\b\\c\\scripts,
    // written in a raw string exactly as it is returned.
    EXPECT_EQ(util.getScriptPath(), R"(.\\a\\b\\c\\scripts)");
}

TEST_F(ClientUtil, XmlKeepsTheAttributesOfEachNamesLastElement) {
    // Nested elements end up side by side under their names. The second item replaces the first,
    // so a="1" is lost, and the text inside an element is not kept.
    files.write("map/a.xml", R"(<root><item a="1"/><group><item b="2" c="3">text</item></group></root>)");

    EXPECT_THAT(startGame().fileUtil().getConfigFromXml("a.xml").value(), IsJson(R"({"root": [], "group": [],
                           "item": [{"name": "b", "value": "2"}, {"name": "c", "value": "3"}]})"));
}

TEST_F(ClientUtil, EachLoaderHasItsRuleForAMissingFile) {
    const FileUtil& util = startGame().fileUtil();
    trace.clear();

    // Loaders for the game's settings give an empty optional and log nothing. Those for the map's
    // YML and CSV throw DataError, unless the last argument is true, which gives an empty value.
    // XML and JSON give an empty optional and log a line.
    EXPECT_FALSE(util.getGameConfigFromYml("none"));
    EXPECT_FALSE(util.getGameConfigFromCsv("none.csv"));
    EXPECT_EQ(util.getConfigFromYml("none", true).size(), 0);
    EXPECT_EQ(util.getConfigFromCsv("none.csv", 2, true).size(), 0);
    EXPECT_THROW(util.getConfigFromCsv("none.csv"), DataError);
    EXPECT_THROW(util.getConfigFromYml("none"), DataError);
    EXPECT_FALSE(util.getConfigFromXml("none.xml"));
    EXPECT_FALSE(util.getConfigFromJson("none.json"));
    EXPECT_THAT(rig.logLines(), ElementsAre("[Error] FileUtil.getConfigFromYml not file " + files.path("map/none.yml"),
                                            "[Error] FileUtil.getConfigFromXml none.xml failed",
                                            "[Info] FileUtil.getConfigFromJson none.json not exist"));
}

TEST_F(ClientUtil, MessagesGoByIdOrAsFinishedTexts) {
    MsgSender& sender = rig.client().msgSender();
    trace.clear();

    // A number goes out through sendMsgByType and a finished text through sendMsg. The first
    // argument tells the place, from 0 for sendMsg to 4 for sendOtherTips. Without a given time it
    // is 5.
    sender.sendMsg(1001);
    sender.sendTopTips(2, 1002, "x");
    sender.sendBottomTips(4, "low");
    // A finished text has no places to fill, so the further argument does not reach the host.
    sender.sendCenterTips(3, "middle", "dropped");
    sender.sendOtherTips(1, "other");
    // No message at all leads to a log line instead of a tip.
    sender.sendCenterTips(3, {});

    EXPECT_THAT(rig.calls(),
                ElementsAre(Call(R"(sendMsgByType(0, 5, 1001, ""))"), Call(R"(sendMsgByType(1, 2, 1002, "x"))"),
                            Call(R"(sendMsg(2, 4, "low"))"), Call(R"(sendMsg(3, 3, "middle"))"),
                            Call(R"(sendMsg(4, 1, "other"))"), Call(R"(log("Msg.sendCenterTips  is nil msg", null))")));
}

TEST_F(ClientUtil, ANegativeSoundPlaysNothing) {
    SoundUtil& sounds = rig.client().soundUtil();
    // The host must see three effects in the end, so neither call with -1 may reach it.
    EXPECT_FALSE(sounds.playSound(-1));
    sounds.playSound3D(-1, {});
    EXPECT_TRUE(sounds.playSound(SoundType::Sure));
    sounds.playSound3D(SoundType::GetCoin, {1, 2, 3});
    // A click has its own effect, 70, and like playSound passes no position.
    sounds.clickUI();

    EXPECT_THAT(rig.calls("playEffectByType"),
                ElementsAre(Call("playEffectByType(0, null)"), Call("playEffectByType(14, [1,2,3])"),
                            Call("playEffectByType(70, null)")));
}

TEST_F(ClientUtil, AppFunctionsCarryTheirName) {
    ClientHelper& helper = rig.client().clientHelper();
    helper.callAppDataFunction("f");
    helper.callAppJsonFunction("g", {{"count", 2}});

    const auto actions = rig.calls("onAppActionTrigger");
    ASSERT_THAT(actions, SizeIs(2));
    // The data form sends the name as functionName=f under 10000, while the JSON form puts it
    // beside the given members under 10001.
    EXPECT_THAT(actions[0], Call(R"(onAppActionTrigger(10000, "functionName=f"))"));
    EXPECT_EQ(actions[1][0].integer(), 10001);
    EXPECT_THAT(actions[1].json(1), IsJson(R"({"functionName": "g", "count": 2})"));
    EXPECT_EQ(rig.calls("print")[0][0].text(), "[ClientHelper.onAppActionTrigger][10000] params=functionName=f");
}

} // namespace
} // namespace gamelayer::client
