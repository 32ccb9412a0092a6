#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// A spawn point of the play mode's table.
struct SpawnPoint {
    std::string id;
    /// None where the table has no such column or the cell holds no number.
    std::optional<double> teamId;
    /// 0 where the table has no such column or the cell holds no number.
    double areaId = 0;
    Vector3 position;
    double yaw = 0;
};

/// The spawn points of the play mode's table: Blue's, Red's and the general list.
class RespawnConfig {
public:
    void init(GameMatch& match, const Field& rows);

    /// Sets up the draw of a team's list, or of the general list without a team.
    void initRandomSeed(GameMatch& match, std::optional<int> teamId = {});
    /// One point of the team's list, or of the general list without a team; none when the list is empty.
    std::optional<SpawnPoint> randomRespawn(GameMatch& match, std::optional<int> teamId = {}) const;
    std::vector<SpawnPoint> getRespawnByArea(double areaId) const;
    /// The royale's draw by zone: one of the zone's points, or the first general point when it has none.
    std::optional<SpawnPoint> ChickenRandomRespawn(GameMatch& match, double areaId) const;
};

} // namespace gamelayer::g1043
