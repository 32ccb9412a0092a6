#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Game/common/area/Area.h"
#include "Game/common/phase/MatchPhases.h"
#include "Game/common/snowball/Producers.h"
#include "Game/common/team/GameTeam.h"

namespace gamelayer {
class LogUtil;
}

namespace gamelayer::common {

/// A team, and its part of the map.
struct TeamRecord : TeamDefinition {
    Vector3 initPos;
    Area area;
    std::vector<ProduceConfig> produce;
};

/// The teams of a map. Team 1 is always among them and is red; all others are blue.
class TeamConfig {
public:
    TeamConfig(const Field& list, const LogUtil& log);

    /// Team 1 for an id that no team has.
    const TeamRecord& getTeam(int id) const;
    const std::map<int, TeamRecord>& all() const { return teams; }

private:
    std::map<int, TeamRecord> teams;
};

/// What it is worth to have outlived so many deaths.
class SurvivalScores {
public:
    SurvivalScores(const Field& scoresByDeaths, const Field& bonusForAWin);

    /// A count above 0 without an entry gets that of 7. None if that is missing too.
    std::optional<int> getScore(int deaths, bool win = false) const;

private:
    std::map<std::string, int> scores;
    int winScore;
};

/// Three staircases of how many snowballs a delivery brings as the match goes on.
class SnowballSpeed {
public:
    explicit SnowballSpeed(const Field& snowballSpeed);

    /// That of the highest step that the seconds have reached, or 1. An unknown `spp` is staircase 0.
    int getSnowballCount(std::size_t spp, Ticks seconds) const;

private:
    /// The count from each second on.
    using Staircase = std::map<double, int>;

    std::array<Staircase, 3> speed;
};

/// The keys of "config.yml" that the snowball modes share.
struct SnowballConfig {
    PhaseTimes times;
    /// Whether players may break ordinary blocks.
    bool enableBreak;
    TeamConfig teams;
    SurvivalScores scores;
    SnowballSpeed snowballSpeed;

    static SnowballConfig read(const Field& config, const LogUtil& log);
};

} // namespace gamelayer::common
