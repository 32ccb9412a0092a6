#pragma once

#include <map>
#include <string>
#include <vector>

#include "Game/common/Server.h"
#include "engine_base/value/Field.h"
#include "engine_server/Room.h"
#include "host/server/SignApi.h"
#include "host/server/TimerApi.h"

namespace gamelayer::common {

/// A point that drops items at a fixed rhythm, in amounts that rise by levels.
struct ProduceConfig {
    struct Level {
        /// The items of one drop.
        int num = 0;
        /// The seconds until the next level; the last stays for good.
        int upgradeTime = 0;
    };

    Vector3 pos;
    Vector3i signPos;
    int itemId;
    /// Handed to the host with each drop.
    int life;
    /// The seconds between two drops on which there is none.
    int interval;
    /// Whether a sign counts down to the next drop.
    bool enableCD;
    std::vector<Level> lv;

    static ProduceConfig read(const Field& producer);
};

/// One team's producers at work.
class Producers {
public:
    /// The list must outlive it.
    Producers(Room& room, const std::vector<ProduceConfig>& list);

    /// Puts up the countdown signs.
    void addCdSignOnProduce() const;
    /// For every second of play.
    void addPropToWorld(host::Ticks ticks);

private:
    struct Progress {
        /// How many levels it has begun.
        std::size_t lv = 0;
        ProduceConfig::Level level;
        host::Ticks lastTime = 0;
    };

    /// Moves it to its next level if that is due, and gives the items of one drop.
    int stepLevel(const ProduceConfig& producer, host::Ticks ticks);

    EngineWorld& world;
    host::SignApi& signs;
    const std::vector<ProduceConfig>& produce;
    /// By position, so two producers in one place rise together.
    std::map<std::string, Progress> records;
};

} // namespace gamelayer::common
