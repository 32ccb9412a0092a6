#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Game/common/area/Area.h"
#include "Game/common/merchant/GameMerchant.h"
#include "Game/common/shop/ShopList.h"
#include "Game/g1023/server/Define.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_server/Room.h"
#include "engine_server/pay/WalletUtils.h"

namespace gamelayer {
class Random;
}

namespace gamelayer::g1023 {

/// A building room: each contestant builds in one, and everybody visits each in turn to grade it.
struct BuildRoom {
    /// Its place in the list, from 1.
    int id;
    /// Where a teleport into it lands, spread by up to `offset` whole blocks on each axis.
    Vector3 pos;
    Vector3i offset;
    double yaw;
    /// The hall with a margin all round; a builder found outside it is brought back.
    common::Area area;
};

/// Where a teleport puts a player, and which way he then looks.
struct TargetPos {
    Vector3i pos;
    double yaw;
};

/// The merchants of `merchant.yml`: one for each of its places, each serving one room and showing its own list,
/// which holds all the goods of the file.
struct MerchantConfig {
    std::vector<CoinMapping> coinMapping;
    std::vector<common::GameMerchant> merchants;

    /// Places the merchants and fills their lists.
    static MerchantConfig read(Room& room, const Field& config, int roomCount, int waitingRoomId);
    /// Switches the player to every merchant's list.
    void prepareStore(Rakssid rakssid) const;
    /// The first merchant that serves that room.
    const common::GameMerchant* merchantOf(int roomId) const;
};

/// The map: `config.yml`, with `shop.yml` and `merchant.yml`.
struct GameConfig {
    /// The waiting hall.
    Vector3i initPos;
    common::ShopList shop;
    MerchantConfig merchant;

    int prepareTime;
    int readyToStartTime;
    int buildTime;
    int buildOverInterval;
    int gradeTime;
    int gradeIntervalTime;
    int gradeOverIntervalTime;
    int guessTime;
    int guessOverIntervalTime;
    int gameOverTime;
    int startPlayers;
    std::vector<BuildRoom> targetPos;
    Vector3 buildHallSize;
    /// The message ids of the building topics, both ends included.
    std::pair<int, int> questionRange;
    /// The grade that stands for one not given.
    double gradeAverage;
    /// What each grade is worth, grade 1 first.
    std::vector<double> gradeList;
    double guessRightReward;
    int gradeFavouriteNum;
    /// Stands for the waiting hall; above every room's id.
    int waitingRoomId;
    double blockHardness;

    /// Places the merchants as it reads them.
    static GameConfig read(Room& room, const Field& config);

    /// A grade of the list, from 1.
    bool isGrade(double grade) const;
    /// What the grade is worth: nothing for a grade that the list does not have.
    double getGradeScore(double grade) const;
    /// A point of that room, spread at random, or none for a number that is no room's.
    std::optional<TargetPos> getTargetPos(int roomId, Random& random) const;
    /// Gives every block id from 1 to 256 the configured hardness.
    void prepareBlockHardness(Room& room) const;
};

} // namespace gamelayer::g1023
