#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/config/CommonFolder.h"

namespace gamelayer {

/// A row of BlindBox.csv.
struct BlindBox {
    int id = 0;
    int moneyType = 0;
    /// Of one opening; 0 or more.
    double price = 0;
    /// The openings allowed to a player in a sale period, and in a day.
    int totalTimes = 0, dayTimes = 0;
    std::optional<int> worthGroupId;
    std::string name, image;
    /// The worth of the contents, shown as it stands.
    std::string priceRange;
};

struct BlindBoxPeriod {
    UnixTime startTime = noStartTime;
    UnixTime endTime = noEndTime;
    /// As configured: an id may name no box.
    std::vector<int> blindBoxIds;
};

/// The blind boxes of a map and when they are sold. They are on only if BlindBoxSetting.json exists and is JSON.
class BlindBoxConfig {
public:
    BlindBoxConfig(const CommonFolder& folder, const LogUtil& log);

    /// None while the boxes are off.
    const std::optional<Field>& getSetting() const { return setting; }
    const BlindBoxPeriod& getPeriod() const { return period; }
    /// What follows when the first period ends; none unless the settings name its start, end and boxes.
    const std::optional<BlindBoxPeriod>& getNextPeriod() const { return nextPeriod; }

    const BlindBox* getBlindBoxById(const RowId& id) const { return findRow(boxes, id); }
    /// The first three boxes that exist, of ids joined by ",".
    std::vector<const BlindBox*> getBlindBoxByIds(std::string_view ids) const;

private:
    std::optional<Field> setting;
    BlindBoxPeriod period;
    std::optional<BlindBoxPeriod> nextPeriod;
    RowsById<BlindBox> boxes;
};

} // namespace gamelayer
