#pragma once

#include <map>

#include "Game/common/snowball/SnowballConfig.h"
#include "Game/common/team/TeamMember.h"
#include "Game/common/team/Teams.h"
#include "engine_server/player/Players.h"

namespace gamelayer::common {

class SnowballField;

/// A player of the team that the platform put him in, or of team 1 if the map has no such team.
class SnowballPlayer : public TeamMember<ArenaPlayer> {
public:
    SnowballPlayer(Room& playerRoom, const host::ClientPeerPtr& peer, SnowballField& playedField);

    /// His team's part of the map.
    const TeamRecord& home;

    void init() override;
    void teleInitPos() { teleportPos(home.initPos); }

private:
    SnowballField& field;
};

/// What the snowball modes have in common: teams with a part of the map each, and what they are supplied with.
class SnowballField {
public:
    static constexpr MessageForm<Text /*teams*/, double /*score*/> msgGameData{56, "msgGameData"};

    /// The configuration must outlive it.
    SnowballField(Room& matchRoom, const SnowballConfig& snowballConfig);

    const SnowballConfig& config;

    const Teams& teams() const { return joined; }
    /// The team, for a player who joins it. The first puts up the signs of its producers.
    GameTeam& enter(const TeamRecord& record);

    /// For every second of play: on every tenth, everybody gets snowballs.
    void giveSnowball(Ticks ticks) const;
    /// For every second of play. The producers of a team that nobody joined work too.
    void produceResource(Ticks ticks);

    /// A player builds with snow blocks only, and only within his own part of the map.
    bool mayPlace(Rakssid rakssid, int itemId, const Vector3i& position) const;

private:
    Players<SnowballPlayer> players;
    Teams joined;
    /// By team id.
    std::map<int, Producers> producers;
};

} // namespace gamelayer::common
