#pragma once

#include <string>
#include <string_view>

namespace gamelayer::client {

class ClientGame;

/// Reports the player's taps in the activity screens as design events. A test build also echoes each in the chat.
/// The collector's queries depend on the event ids, "LuckLottery" and all.
class CommonActivityReportUtil {
public:
    explicit CommonActivityReportUtil(ClientGame& clientGame);

    void reportClickCommonActivity() const;
    /// The entry button of the blind boxes.
    void reportClickChristmas() const;
    void reportClickTab(int activityType, int activityId) const;
    /// The button's price row, or 0.5 while the discount is there.
    void reportLuckLotteryClick(double lotteryType) const;
    void reportLuckLotteryItemClick(int rewardId) const;
    void reportMustLotteryItemClick(int rewardId) const;
    void reportRewardChestClick(int activityId, int chestId) const;
    void reportBlindBoxClick(int blindBoxId) const;
    void reportBlindBoxView(int blindBoxId, int rewardId) const;

private:
    template <class... Numbers>
    std::string subject(Numbers... numbers) const;
    void report(std::string_view event, const std::string& about) const;
    void echo(std::string_view key, const std::string& about) const;

    ClientGame& game;
    const std::string gameType;
};

} // namespace gamelayer::client
