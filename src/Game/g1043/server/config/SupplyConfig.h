#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine_base/util/VectorUtil.h"
#include "engine_base/value/Field.h"

namespace gamelayer::g1043 {

class GameMatch;

/// A row of "SupplySetting.csv": one kind of supply and how it shows and is taken.
struct SupplySettingRow {
    int id = 0;
    /// The supply kind (`SupplyType`); a kind outside them is taken without effect.
    int type = 0;
    std::string model;
    double value = 0;
    /// Empty for none.
    std::string effect;
    std::string playerEffect;
    double playerEffectTime = 0;
    double weight = 0;
    std::string image;
    /// Seconds of the timed pick-up; 0 is taken at once.
    double time = 0;
};

/// A row of "SupplyConfig.csv", or the record of a death box's supply.
struct SupplyPointRow {
    std::int64_t id = 0;
    Vector3 position;
    /// Setting ids, one drawn each time a point is made from the record; they may name no setting.
    std::vector<int> supplyIds;
    double refreshInterval = 10;
};

/// The supply kinds of "SupplySetting.csv" and the supply points of "SupplyConfig.csv".
class SupplyConfig {
public:
    /// The seconds after which a taken death-box supply brings a configured point.
    static constexpr double dieSupplyRefresh = 1200;

    void initSupplySetting(GameMatch& match, const Field& rows);
    void initSupply(GameMatch& match, const Field& rows);

    /// None for an id without a row.
    const SupplySettingRow* getSupplySettingById(int id) const;
    /// A point record drawn uniformly; there must be one.
    const SupplyPointRow& randomSupply(GameMatch& match) const;
    /// The smaller of the number of points and `maxSupplyNum`.
    int getMaxSupplyCount(const GameMatch& match) const;
    /// A record for a death box, drawn by the settings' weights, with its position still to be set; none in the
    /// draw of the whole weight.
    std::optional<SupplyPointRow> randomDieSupply(GameMatch& match) const;

    /// In file order.
    const std::vector<SupplySettingRow>& settings() const { return SupplySetting; }
    const std::vector<SupplyPointRow>& points() const { return supplyPoints; }
    double sumOfWeight() const { return SumOfWeight; }

private:
    std::vector<SupplySettingRow> SupplySetting;
    std::vector<SupplyPointRow> supplyPoints;
    double SumOfWeight = 0;
};

} // namespace gamelayer::g1043
