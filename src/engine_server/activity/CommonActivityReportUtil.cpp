/*
 * Turns what players do in the activities into analytics events. Each public method composes a
 * detail text, such as a reward id or a band of draws, and hands it to `report`, which puts the
 * game type before it and sends the event. On a test build the same call also writes a chat line
 * to the player. The object keeps no record of what was sent, so callers must see to it that an
 * event meant to happen once is reported once.
 */
#include "engine_server/activity/CommonActivityReportUtil.h"

#include <array>

#include <fmt/core.h>

#include "engine_server/BaseMain.h"
#include "engine_server/analytics/GameAnalytics.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::server {
namespace {

// Stands for a player without draws. He is counted in no band, so nothing is subtracted when he
// leaves this one.
constexpr std::string_view noBand = "0";

// Takes the first row whose upper limit is not below `draws`, so the rows must stay in ascending
// order. 10 gives "2_10", 11 gives "11_20", and 301 passes every row and gives "300_".
std::string_view bandOf(int draws) {
    constexpr std::array<std::pair<int, std::string_view>, 10> highestOfBand{{
        {0, noBand},
        {1, "1"},
        {10, "2_10"},
        {20, "11_20"},
        {30, "21_30"},
        {50, "31_50"},
        {100, "51_100"},
        {150, "101_150"},
        {200, "151_200"},
        {300, "201_300"},
    }};
    for (const auto& [highest, band] : highestOfBand) {
        if (draws <= highest) return band;
    }
    return "300_";
}

} // namespace

CommonActivityReportUtil::CommonActivityReportUtil(const BaseMain& baseMain, GameAnalytics& gameAnalytics,
                                                   MsgSender& msgSender)
    : analytics(gameAnalytics), messages(msgSender), gameType(baseMain.getGameType()), isTest(baseMain.isTest()) {}

// With game type "g1", event "LuckLottery" and detail "2_10" the subject is "g1_2_10". The sign
// appears only in the chat line, here "LuckLottery -1g1_2_10"; analytics gets it as `value`.
void CommonActivityReportUtil::report(const BasePlayer& player, std::string_view event, std::string_view detail,
                                      double value, std::string_view echoedSign) const {
    const std::string subject = fmt::format("{}_{}", gameType, detail);
    analytics.design(player.userId, value, {std::string{event}, subject});
    if (!isTest) return;
    messages.sendMsgToTarget(player.rakssid, Message::literal(fmt::format("{}{}{}", event, echoedSign, subject)));
}

// Going from 9 to 20 draws sends -1 for "2_10" and +1 for "11_20". From 0 to 1 only the +1 for "1"
// is sent, and a change within one band sends nothing.
void CommonActivityReportUtil::reportLuckLotteryTimes(const BasePlayer& player, int oldLotteryTimes,
                                                      int newLotteryTimes) const {
    const std::string_view oldBand = bandOf(oldLotteryTimes), newBand = bandOf(newLotteryTimes);
    if (oldBand == newBand) return;
    if (oldBand != noBand) report(player, "LuckLottery", oldBand, -1, " -1");
    report(player, "LuckLottery", newBand, 1, " +1");
}

void CommonActivityReportUtil::reportLuckLotterySuccess(const BasePlayer& player, double lotteryType) const {
    // The second button is known to the collector by its usual eleven draws.
    report(player, "2LuckLotteryBuy", lotteryType == 2 ? "11" : toText(lotteryType));
}

// Does not check that the purchase is the first; `LuckyLottery::reportPurchase` does so with flags
// in the player's record.
void CommonActivityReportUtil::reportLuckLotterySuccessPeople(const BasePlayer& player, double lotteryType) const {
    report(player, "3LuckLotteryPeopleBuy", toText(lotteryType));
}

void CommonActivityReportUtil::reportLuckLotteryGrandPrize(const BasePlayer& player, int realRewardId) const {
    report(player, "5LuckLotteryGrandPrize", toText(realRewardId));
}

void CommonActivityReportUtil::reportMustLottery(const BasePlayer& player, int lotteryTimes) const {
    report(player, "MustLottery", toText(lotteryTimes));
}

// Sends two separate events, one for each removed reward, so that rewards can be counted singly.
void CommonActivityReportUtil::reportMustLotteryDelete(const BasePlayer& player, int firstRewardId,
                                                       int secondRewardId) const {
    for (const int rewardId : {firstRewardId, secondRewardId}) report(player, "MustLotteryDelete", toText(rewardId));
}

// Type 2 and chest 5 give the detail "2_5".
void CommonActivityReportUtil::reportRewardChestReceive(const BasePlayer& player, int activityType, int chestId) const {
    report(player, "7RewardsReceive", fmt::format("{}_{}", activityType, chestId));
}

void CommonActivityReportUtil::reportBlindBoxBuy(const BasePlayer& player, int blindBoxId) const {
    report(player, "9BlindBoxBuy", toText(blindBoxId));
}

void CommonActivityReportUtil::reportBlindBoxBuyTime(const BasePlayer& player, int blindBoxId, int times) const {
    report(player, "10BlindBoxBuyTime", fmt::format("{}_{}", blindBoxId, times));
}

} // namespace gamelayer::server
