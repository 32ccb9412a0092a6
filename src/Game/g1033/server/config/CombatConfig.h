#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer {
class Random;
}

namespace gamelayer::g1033 {

class GameTeam;

/// What a kill and a death pay, by how far the match has gone and the dead player's streak, of "KillReward.csv".
struct KillRewardRow {
    int id = 0;
    /// Its bucket: the match's kills from `min` up to but not including `max`.
    double min = 0;
    double max = 0;
    /// The streak that it pays for.
    int kills = 0;
    double baseMoney = 0;
    double killMoney = 0;
    double dieMoney = 0;
};

class KillRewardConfig {
public:
    void init(const Field& rows);
    /// The row for a dead player's streak at a kill count of the match; none pays nothing.
    const KillRewardRow* getReward(int kills, int killCount) const;

private:
    const KillRewardRow* find(double min, double max, int kills) const;

    /// In file order.
    std::vector<KillRewardRow> rows;
};

/// A respawn point of a team, of "Respawn.csv".
struct RespawnRow {
    std::string id;
    int teamId = 0;
    /// From the death to the rebirth.
    int waitTime = 0;
    /// After the rebirth.
    int invincibleTime = 0;
    Vector3i position;
};

class RespawnConfig {
public:
    /// Every team needs a row.
    void init(const Field& rows, const std::vector<std::unique_ptr<GameTeam>>& teams);
    /// One of the team's rows, each as likely; none for a team id that names no team.
    const RespawnRow* randomRespawn(int teamId, Random& random) const;

private:
    /// In file order.
    std::vector<RespawnRow> rows;
};

} // namespace gamelayer::g1033
