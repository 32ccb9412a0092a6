#pragma once

#include <string>
#include <vector>

#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// A row of "TeamConfig.csv".
struct TeamRow {
    std::string key;
    int teamId = 0;
    /// A colour mark.
    std::string nameColor;
    std::string teamName;
};

/// The two teams of "TeamConfig.csv".
class TeamConfig {
public:
    /// After the spawn points: sets up the spawn draw of each team.
    void init(GameMatch& match, const Field& rows);

    /// In file order; teams 1 and 2 are there.
    const std::vector<TeamRow>& getTeams() const { return teams; }

    /// Reads the rows without a match.
    void read(const Field& rows);

private:
    std::vector<TeamRow> teams;
};

} // namespace gamelayer::g1043
