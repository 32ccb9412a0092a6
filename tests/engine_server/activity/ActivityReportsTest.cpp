/*
 * Checks the analytics events that lottery draws, a chest and a blind box leave behind, and their
 * echo as broadcast messages. Both tests edit the tables or the stored data first, because `join`
 * starts the server on them, then play, and read the events last through `reportsOf`. That call
 * ends his stay, so nothing can be played after it.
 */
#include "ActivityTest.h"

namespace gamelayer::test {
namespace {

using namespace testing;

class ActivityReports : public ActivityTest {
protected:
    /// Logs him out, so that his batch goes, and gives its design events as "id value".
    Texts reportsOf(const Actor& actor) {
        actor.leave();
        Texts reports;
        for (const auto& batch : game->calls("asyncEvents")) {
            for (const Field& event : batch.json(1).items()) {
                if (event["category"].text() != "design") continue;
                reports.push_back(event["event_id"].text() + " " + event["value"].text());
            }
        }
        return reports;
    }
};

TEST_F(ActivityReports, LuckyPurchasesAreCountedByKindByFirstBuyerAndByBand) {
    setRewardGroups({"2 1 108 1 0"});
    // The suffix of a kind fits its price over 60: 30 gives 0.5, 60 gives 1, and 660, set here in
    // place of 600, gives 11.
    map.edit("LuckyLotteryPrice.csv", "660\t600", "660\t660");
    const Actor ann = join();
    // His total goes 1, 2, 3, 14, 25, as type 2 draws eleven times. Entering a new band takes 1
    // off the old one, so the third draw moves nothing.
    for (const int type : {1, 1, 1, 2, 2}) drawLucky(ann, type);

    EXPECT_THAT(
        reportsOf(ann),
        ElementsAre("2LuckLotteryBuy:g1000_0.5 1", "3LuckLotteryPeopleBuy:g1000_0.5 1", "LuckLottery:g1000_1 1",
                    "2LuckLotteryBuy:g1000_1 1", "3LuckLotteryPeopleBuy:g1000_1 1", "LuckLottery:g1000_1 -1",
                    "LuckLottery:g1000_2_10 1", "2LuckLotteryBuy:g1000_1 1", "2LuckLotteryBuy:g1000_11 1",
                    "3LuckLotteryPeopleBuy:g1000_11 1", "LuckLottery:g1000_2_10 -1", "LuckLottery:g1000_11_20 1",
                    "2LuckLotteryBuy:g1000_11 1", "LuckLottery:g1000_11_20 -1", "LuckLottery:g1000_21_30 1"));
    EXPECT_THAT(game->calls("broadCastMsg"), IsEmpty());
}

TEST_F(ActivityReports, TheOtherEventsAndTheirEchoOnATestBuild) {
    prepare = [](playtest::Rig& rig) { rig.host.engineInfo.version = 90000; };
    // 300 is the top of the band 201_300, so one more draw leads to 300_. With `offReportRecord`
    // set he is no first buyer at the discount, and no 3LuckLotteryPeopleBuy follows.
    preset(R"({"activity":{"2":{"lotteryTimes":300,"chestEndTime":1623859200,"offReportRecord":true}}})");
    map.edit("CommonActivityRewardGroup.csv", "102\t10\t1", "102\t2000000000\t1");
    const Actor ann = join();
    removeCells(ann, "3,2");
    drawSureWin(ann);
    drawLucky(ann, 1);
    openChest(ann, 2, 3);
    openBox(ann, 2);

    EXPECT_THAT(
        reportsOf(ann),
        ElementsAre("LuckLottery:g1000_201_300 1", "MustLotteryDelete:g1000_103 1", "MustLotteryDelete:g1000_104 1",
                    "MustLottery:g1000_1 1", "5LuckLotteryGrandPrize:g1000_102 1", "2LuckLotteryBuy:g1000_0.5 1",
                    "LuckLottery:g1000_201_300 -1", "LuckLottery:g1000_300_ 1", "7RewardsReceive:g1000_2_3 1",
                    "9BlindBoxBuy:g1000_2 1", "10BlindBoxBuyTime:g1000_2_1 1"));
    Texts lines;
    for (const auto& line : game->calls("broadCastMsg")) lines.push_back(line[3].text());
    EXPECT_THAT(lines, IsSupersetOf({"LuckLottery -1g1000_201_300", "LuckLottery +1g1000_300_", "MustLotteryg1000_1"}));
}

} // namespace
} // namespace gamelayer::test
