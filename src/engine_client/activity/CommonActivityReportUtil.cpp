/*
 * Turns taps in the activity screens into design events. The public methods build a subject from
 * the game type and their numbers, and most of them hand it to `report`, which sends the event and
 * then calls `echo`. The others call the analytics and `echo` directly. The object holds no
 * changing state, so the order of calls does not matter.
 */
#include "engine_client/activity/CommonActivityReportUtil.h"

#include "engine_base/util/NumberUtil.h"
#include "engine_client/ClientGame.h"
#include "engine_client/analytics/GameAnalytics.h"
#include "host/client/ClientHostApi.h"
#include "host/client/gui/WindowApi.h"

namespace gamelayer::client {
namespace {

// These tell the two entry buttons apart, since both report the same "Enter" event: one subject
// ends in "_1", the other in "_2".
constexpr int activityEntry = 1;
constexpr int blindBoxEntry = 2;

} // namespace

CommonActivityReportUtil::CommonActivityReportUtil(ClientGame& clientGame)
    : game(clientGame), gameType(clientGame.getGameType()) {}

template <class... Numbers>
std::string CommonActivityReportUtil::subject(Numbers... numbers) const {
    // The fold appends an underscore and a number for each argument. For the game type "g1001" and
    // the numbers 7 and 3 it gives "g1001_7_3".
    return (gameType + ... + ("_" + toText(numbers)));
}

void CommonActivityReportUtil::reportClickCommonActivity() const {
    report("Enter", subject(activityEntry));
}

void CommonActivityReportUtil::reportClickChristmas() const {
    report("Enter", subject(blindBoxEntry));
}

void CommonActivityReportUtil::reportClickTab(int activityType, int activityId) const {
    // The activity id is a third part of the event, for which `report` has no room. The echo
    // leaves it out.
    game.gameAnalytics().design(1, {"LotteryType", subject(activityType), toText(activityId)});
    echo("LotteryType", subject(activityType));
}

void CommonActivityReportUtil::reportLuckLotteryClick(double lotteryType) const {
    report("1LuckLotteryClick", subject(lotteryType));
}

void CommonActivityReportUtil::reportLuckLotteryItemClick(int rewardId) const {
    report("4LuckLotteryView", subject(rewardId));
}

void CommonActivityReportUtil::reportMustLotteryItemClick(int rewardId) const {
    game.gameAnalytics().design(1, {"MustLotteryView", subject(rewardId)});
    echo("MustLotteryClick", subject(rewardId));
}

void CommonActivityReportUtil::reportRewardChestClick(int activityId, int chestId) const {
    // The order of the numbers matters: activity 12 and chest 3 give a subject that ends in
    // "_12_3".
    report("6RewardsClick", subject(activityId, chestId));
}

void CommonActivityReportUtil::reportBlindBoxClick(int blindBoxId) const {
    report("8BlindBoxClick", subject(blindBoxId));
}

void CommonActivityReportUtil::reportBlindBoxView(int blindBoxId, int rewardId) const {
    report("11BlindBoxView", subject(blindBoxId, rewardId));
}

void CommonActivityReportUtil::report(std::string_view event, const std::string& about) const {
    game.gameAnalytics().design(1, {std::string{event}, about});
    echo(event, about);
}

void CommonActivityReportUtil::echo(std::string_view key, const std::string& about) const {
    // The key and the subject are joined without a separator, so a tap on the activity button in
    // "g1001" shows as "Enterg1001_1".
    if (game.client().isTest()) game.host().windows().rootLayout().addChatMessage(std::string{key} + about, true);
}

} // namespace gamelayer::client
