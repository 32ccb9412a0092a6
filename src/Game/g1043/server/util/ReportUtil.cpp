#include "Game/g1043/server/util/ReportUtil.h"

#include <string>
#include <vector>

#include "Game/g1043/server/GameMatch.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/RewardManager.h"
#include "engine_server/analytics/GameAnalytics.h"

namespace gamelayer::g1043 {
namespace {

/// The seconds of the flight, which a time of death is counted after.
constexpr double flightSeconds = 30;

/// A bucket: the first bound that the count stays within names it, the last name any count beyond.
struct Bucket {
    double bound;
    std::string_view name;
};

/// The count itself, or the cap followed by "a" above it.
std::string capped(int count, int cap) {
    return count > cap ? std::to_string(cap) + "a" : std::to_string(count);
}

/// The name of the first bucket whose bound is not passed; "up to" bounds include themselves.
std::string upTo(double value, std::initializer_list<Bucket> buckets, std::string_view beyond) {
    for (const Bucket& bucket : buckets)
        if (value <= bucket.bound) return std::string{bucket.name};
    return std::string{beyond};
}

/// Likewise with bounds that exclude themselves.
std::string below(double value, std::initializer_list<Bucket> buckets, std::string_view beyond) {
    for (const Bucket& bucket : buckets)
        if (value < bucket.bound) return std::string{bucket.name};
    return std::string{beyond};
}

std::string rareBucket(int count) {
    return upTo(count, {{0, "0_0"}, {4, "1_4"}, {10, "5_10"}}, "10a");
}

std::string epicBucket(int count) {
    return upTo(count, {{0, "0_0"}, {2, "1_2"}, {5, "3_5"}}, "5a");
}

std::string legendBucket(int count) {
    return upTo(count, {{0, "0_0"}, {2, "1_2"}}, "2a");
}

std::string waitingBucket(double seconds) {
    return below(seconds, {{120, "0_2"}, {180, "2_3"}, {240, "3_4"}, {300, "4_5"}}, "5a");
}

std::string playerCountBucket(int count) {
    return upTo(count, {{15, "10_15"}, {20, "16_20"}, {25, "21_25"}, {30, "26_30"}, {35, "31_35"}}, "36_40");
}

std::string deathTimeBucket(double runningSeconds) {
    const double seconds = runningSeconds - flightSeconds;
    if (seconds < 0) return "airplane";
    return upTo(seconds,
                {{15, "0_15"},
                 {45, "16_45"},
                 {90, "46_90"},
                 {135, "91_135"},
                 {180, "136_180"},
                 {250, "181_250"},
                 {320, "251_320"}},
                "320a");
}

void design(GamePlayer& player, double value, const std::vector<std::string>& parts) {
    player.match.room.gameAnalytics().design(player.userId, value, parts);
}

} // namespace

void ReportUtil::reportUpgrade(GamePlayer& player) {
    design(player, player.armor_level,
           {"Upgrade", "PlayerLv" + std::to_string(player.level), "ArmorLv" + toText(player.armor_level)});
}

void ReportUtil::reportDie(GamePlayer& player) {
    const double level = player.level;
    const auto& supplies = player.supplys;
    const auto& weapons = player.qualitySupplys;
    design(player, level, {"g1053_playerDead", "KillNum", std::to_string(player.kills)});
    design(player, level,
           {"g1053_playerDead_Health", "SupplyNum_Hp" + capped(supplies.health, 5),
            // The misspelt part is what the analytics boards are keyed by.
            "SupplyNum_Aromr" + capped(supplies.defense, 6)});
    design(player, level,
           {"g1053_playerDead_Weapon", "GunNum_xiyou" + rareBucket(weapons.rare),
            "GunNum_shishi" + epicBucket(weapons.epic), "GunNum_chuanshuo" + legendBucket(weapons.legend)});
    const auto running = static_cast<double>(player.match.room.rewardManager().getGameRunningTime());
    design(player, level, {"g1053_playerDead_Time", deathTimeBucket(running)});
    design(player, level,
           {"g1053_playerDead_Bullet", "SupplyNum_Bullet" + capped(supplies.bullet, 5),
            "SupplyNum_Block" + capped(supplies.block, 4)});
    if (supplies.health == 0 && supplies.defense == 0 && supplies.block == 0 && supplies.bullet == 0)
        design(player, level, {"g1053_playerDead_NoSupply"});
}

void ReportUtil::reportGameStart(GamePlayer& player, Ticks time, int playerNum) {
    design(player, playerNum,
           {"g1053_gameStart", "WaitTime" + waitingBucket(static_cast<double>(time)),
            "PlayerNum" + playerCountBucket(playerNum)});
}

} // namespace gamelayer::g1043
