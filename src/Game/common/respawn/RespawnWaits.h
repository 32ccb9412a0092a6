#pragma once

#include <vector>

namespace gamelayer {
class Field;
}

namespace gamelayer::common {

/// How long a dead player waits to be reborn, by how long the match has run. Not to be mixed up with
/// `RespawnConfig`, the price list of paid respawns.
class RespawnWaits {
public:
    struct Entry {
        /// Seconds of running from which it applies.
        double time;
        /// Seconds of waiting.
        double wait;
    };

    /// The wait when the list is empty.
    static constexpr double defaultWait = 5;

    /// From a list of {time, wait}, which must be there, even if empty.
    static RespawnWaits read(const Field& respawn);

    /// The wait of the last entry in list order whose time has been reached, or of the first one while none has.
    double getRespawnCd(double second) const;

    std::vector<Entry> respawns;
};

} // namespace gamelayer::common
