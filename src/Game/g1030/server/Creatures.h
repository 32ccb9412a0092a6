#pragma once

#include <memory>

#include "Game/g1030/server/Define.h"
#include "Game/g1030/server/GameConfig.h"

namespace gamelayer::g1030 {

class GameMatch;

/// A team's guard snowman: at 0 hit points its team loses the battle.
class Snowman {
public:
    Snowman(GameMatch& battle, int team, const CreatureConfig& config);

    /// A hit by the player of that connection.
    void attackedByPlayer(Rakssid fromId, double damage);

    EntityId entityId{};
    int teamId = 0;
    double hp = 0;
    double maxhp = 0;

private:
    GameMatch& match;
};

/// A team's flag: it pays the attacker's team once when it falls to its threshold, and vanishes at 0.
class Flag {
public:
    Flag(GameMatch& battle, int team, const FlagConfig& config);

    void attackedByPlayer(Rakssid fromId, double damage);

    EntityId entityId{};
    int teamId = 0;
    double hp = 0;
    bool isReward = false;

private:
    void onRewradToTeam(Rakssid fromId);

    GameMatch& match;
    const FlagConfig& config;
};

} // namespace gamelayer::g1030
