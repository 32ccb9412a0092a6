#pragma once

#include <string>
#include <string_view>

namespace gamelayer::server {

class BaseMain;
class BasePlayer;
class GameAnalytics;
class MsgSender;

/// Tells analytics how players use the activities. A test build also shows each event to its player as a chat line.
/// The event ids say "LuckLottery" where messages say "LuckyLottery"; the collector's reports depend on that.
class CommonActivityReportUtil {
public:
    /// As a `lotteryType`, in place of the number of draws bought.
    static constexpr double discounted = 0.5;

    /// Takes the mode's game type as it is now.
    CommonActivityReportUtil(const BaseMain& baseMain, GameAnalytics& gameAnalytics, MsgSender& msgSender);

    /// Moves the player from one band of draws to another, so that each band sums to the number of players in it.
    void reportLuckLotteryTimes(const BasePlayer& player, int oldLotteryTimes, int newLotteryTimes) const;
    void reportLuckLotterySuccess(const BasePlayer& player, double lotteryType) const;
    /// For his first purchase of that type.
    void reportLuckLotterySuccessPeople(const BasePlayer& player, double lotteryType) const;
    void reportLuckLotteryGrandPrize(const BasePlayer& player, int realRewardId) const;
    void reportMustLottery(const BasePlayer& player, int lotteryTimes) const;
    void reportMustLotteryDelete(const BasePlayer& player, int firstRewardId, int secondRewardId) const;
    void reportRewardChestReceive(const BasePlayer& player, int activityType, int chestId) const;
    void reportBlindBoxBuy(const BasePlayer& player, int blindBoxId) const;
    void reportBlindBoxBuyTime(const BasePlayer& player, int blindBoxId, int times) const;

private:
    void report(const BasePlayer& player, std::string_view event, std::string_view detail, double value = 1,
                std::string_view echoedSign = {}) const;

    GameAnalytics& analytics;
    MsgSender& messages;
    std::string gameType;
    bool isTest;
};

} // namespace gamelayer::server
