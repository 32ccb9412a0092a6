#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/Random.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;
class RandomUtil;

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

/// The spawn points of the play mode's table: Blue's, Red's and the general list. The lists keep the table's order.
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

    // What those are made of, for a caller without a match. The streams are named after the game type.

    /// Sorts the rows into the three lists; the free-for-all's general list must hold a point.
    void initRespawn(const Field& rows, std::string_view roomGameType);
    void initRandomSeed(RandomUtil& randomUtil, std::optional<int> teamId = {});
    std::optional<SpawnPoint> randomRespawn(RandomUtil& randomUtil, std::optional<int> teamId = {}) const;
    std::optional<SpawnPoint> ChickenRandomRespawn(Random& random, double areaId) const;

    const std::vector<SpawnPoint>& getBluePos() const { return bluePos; }
    const std::vector<SpawnPoint>& getRedPos() const { return redPos; }
    const std::vector<SpawnPoint>& getRespawns() const { return respawns; }

private:
    const std::vector<SpawnPoint>& listOf(std::optional<int> teamId) const;
    std::string streamOf(std::optional<int> teamId) const;

    std::string gameType;
    std::vector<SpawnPoint> bluePos;
    std::vector<SpawnPoint> redPos;
    std::vector<SpawnPoint> respawns;
};

} // namespace gamelayer::g1043
