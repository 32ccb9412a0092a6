#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Game/g1005/server/GamePlayer.h"
#include "engine_base/Random.h"

namespace gamelayer::g1005 {

/// One player's part in the last round that ended.
struct ResultRecord {
    UserId userId;
    std::int64_t clanId = 0;
    int score = 0;
    std::string name;
    int flags = 0;
    int kills = 0;
    int dies = 0;
    bool isWin = false;
};

/// The clan-war rewards: the records of each round go to the clan-war reward service, and its answer gives each
/// player who is still here the clan-war results of the round.
class ClanWar {
public:
    /// The region that every record names.
    static constexpr int region = 1001;

    /// Its generator of request ids is its own.
    ClanWar(Room& warRoom, std::string gameVersion, std::string rewardAddress, Random uuidSource);

    /// Replaces the records by those of the players, in that order.
    void addRecords(const std::vector<std::shared_ptr<GamePlayer>>& players, const GameTeam& winner);
    /// Posts the records. The answer may come when the players have gone, or another round has ended.
    void getReward();

    const std::vector<ResultRecord>& records() const { return record; }

private:
    Value getRewardRequestBody() const;
    void sendReward(const Value& data) const;
    const ResultRecord* getRecord(const Value& userId) const;

    Room& room;
    const std::string version;
    const std::string address;
    Random uuids;
    std::vector<ResultRecord> record;
};

} // namespace gamelayer::g1005
