#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// A row of "WeaponQualityConfig.csv": how a lying gun of that quality shows.
struct WeaponQualityRow {
    int id = 0;
    std::string effect;
    /// The background of the swap prompt.
    std::string image;
};

/// A marker position of "MapAreaConfigResult.csv".
struct WeaponPosition {
    int id = 0;
    Vector3 point;
};

/// A row of "WeaponAreaConfig.csv" with its marker positions. The lists hold one entry per wave, wave 1 first.
struct WeaponArea {
    struct Range {
        int min = 0;
        int max = 0;
    };
    /// The gun types that lie in the world, in the order in which their counts are drawn.
    static constexpr std::array<int, 4> lyingTypes{1, 2, 4, 5};

    int id = 0;
    std::vector<int> totalNum;
    std::vector<int> epicNum;
    std::vector<int> legendNum;
    /// Rifles, pistols, sniper rifles and bazookas, as `lyingTypes`.
    std::array<Range, 4> ranges;
    /// In the order of the table.
    std::vector<WeaponPosition> positions;
};

/// The guns that lie in the royale's world, placed in waves by weapon area.
class WeaponSupplyConfig {
public:
    /// The bullets of a gun of a wave.
    static constexpr int waveBullets = 1000;

    /// The quotas of a wave: epic guns, legendary guns, and the rest that every other quality counts against.
    struct Quotas {
        int epic = 0;
        int legend = 0;
        int rest = 0;
    };

    void initQuality(GameMatch& match, const Field& rows);
    void initArea(GameMatch& match, const Field& rows);
    /// Also builds the streams and places wave 1.
    void initPosition(GameMatch& match, const Field& rows);

    /// Places wave number `times`.
    void randomSupply(GameMatch& match, int times);
    /// The number of the last wave placed; 1 after the load.
    int getRandomTimes() const;

    /// The count of each lying gun type, as `WeaponArea::lyingTypes`, adding up to the wave's total.
    std::array<int, 4> randomGunType(GameMatch& match, const WeaponArea& area) const;
    /// The item ids of the wave's guns for the area, type by type, within the quotas of its Qualitys.
    std::vector<int> randomGun(GameMatch& match, const WeaponArea& area) const;
    /// Lays the guns on free positions of the area; those beyond the wave's total or the free positions are not laid.
    void randomPositions(GameMatch& match, const WeaponArea& area, const std::vector<int>& guns);
    static void removeBlock(GameMatch& match, const std::vector<WeaponPosition>& positions);
    /// Whether the quota that a gun of that quality takes is used up.
    static bool checkQualityNum(const Quotas& quotas, int gunQuality);
    static void subQualityNum(Quotas& quotas, int gunQuality);
    /// Empty for a quality without a row.
    std::string_view getEffectByQuality(int quality) const;
    std::string_view getImageByQuality(int quality) const;

    const std::vector<WeaponArea>& areas() const { return Areas; }
    /// The positions of the area not used yet in this match.
    const std::vector<WeaponPosition>& pool(int areaId) const;

private:
    static std::string streamName(int areaId);
    /// Every quality in which a gun can lie in the world shows with a row.
    void checkQualities(const GameMatch& match) const;

    Field qualityRows;
    std::vector<WeaponArea> Areas;
    std::map<int, std::vector<WeaponPosition>> Pool;
    std::map<int, WeaponQualityRow> Qualitys;
    int RandomTimes = 1;
};

} // namespace gamelayer::g1043
