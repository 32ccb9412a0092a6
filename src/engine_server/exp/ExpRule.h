#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine_base/Clock.h"
#include "engine_base/value/Value.h"
#include "host/server/PlatformApi.h"

namespace gamelayer::server {

/// The platform's rule for account experience in this game, and its formulas. Until it has been read nobody gains.
/// `hasGet` is always the experience that a user has gained today.
class ExpRule {
public:
    using Status = host::ExpStatus;

    struct Gain {
        double exp;
        Status status;
    };

    /// A level, and the experience within it.
    struct Progress {
        int level;
        double exp;
    };

    explicit ExpRule(const Clock& time) : clock(time) {}

    /// Reads the platform's reply. Entries that cannot be read are skipped.
    void initRule(const Value& data);
    void disable() { Enable = false; }
    bool isEnable() const { return Enable; }
    /// Whether a client of that version code takes part.
    bool admitsVersion(double versionCode) const { return versionCode >= AppVersion; }
    bool isMaxLevel(int level) const { return level >= MaxLv; }
    bool isExpMaxToday(double hasGet) const { return hasGet >= DayMaxExp; }

    /// The raw gain for having played since `time`, and for a win among so many camps.
    double getAddExp(UnixTime time, bool win, int camps) const;
    /// A raw gain after diminishing returns, rounded up.
    double correctAddExp(double hasGet, double addExp) const;
    /// A raw gain after diminishing returns and the daily limit.
    Gain checkTodayExpFull(double hasGet, double addExp) const;
    Progress checkLvUp(int curLv, double curExp, double addExp) const;
    /// What the levels from one to the other take on average, rounded down.
    double getAverageUpExp(int curLv, int toLv) const;

private:
    /// From that much experience in a day on, a raw point yields `factor` points.
    struct Step {
        double threshold;
        double factor;
    };

    static constexpr double noAppVersion = 99999;

    void readCorrections(const Value& recessionRule);
    std::optional<double> expToLeave(int level) const;

    const Clock& clock;
    bool Enable = true;
    double AppVersion = noAppVersion;
    double DayMaxExp = 1000;
    double ExpCoefficient = 1;
    std::map<int, double> UpgradeExpTable;
    int MaxLv = 0;
    // Each in rising order.
    std::vector<Step> ExpCorrectTable;
    std::vector<double> ExpTimeTable;
    std::vector<double> ExpCampsAddTable;
};

} // namespace gamelayer::server
