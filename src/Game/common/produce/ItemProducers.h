#pragma once

#include <array>
#include <optional>
#include <set>
#include <vector>

#include "Game/common/Server.h"
#include "engine_base/util/VectorUtil.h"
#include "engine_server/Room.h"
#include "engine_server/task/ITask.h"

namespace gamelayer {
class Field;
}

namespace gamelayer::common {

/// Drops an item now and then at a random place of a box whose block suits it.
struct ItemProducerConfig {
    int id;
    /// Items per drop.
    int num;
    /// Handed to the host with each dropped item.
    int life;
    /// Drops per round; none for a producer without end.
    std::optional<int> loop;
    /// The blocks that a drop may lie on. Empty allows any.
    std::vector<int> blockType;
    /// Seconds between drops, drawn anew for each, both ends included.
    int intervalMin;
    int intervalMax;
    /// The box, each axis as its lowest and highest whole number.
    std::array<int, 2> x, y, z;
};

/// How a mode writes its producers.
struct ProducerForm {
    /// Whether each has `loop`.
    bool hasLoop = true;
    /// Raises each bound of `interval` below 1 to 1, for modes in which a delay of 0 means nothing.
    bool raisesIntervalToOne = false;
};

/// The producers of a list `[{id, num, life, loop, blockType, interval: [min, max], x: [a, b], y: .., z: ..}]`, in list
/// order. The bounds of an axis may come in either order.
std::vector<ItemProducerConfig> readItemProducers(const Field& list, ProducerForm form = {});

/// The producers of a scene at work. Each draws a delay, and when exactly so many seconds have passed, tries five
/// places for a drop and then draws anew in the next second. A place found fit once stays fit for the round.
class ItemProducers {
public:
    /// Whether a producer that has used up its drops of the round still draws delays and seeks places.
    enum class WhenSpent { KeepsDrawing, Stops };

    ItemProducers(std::vector<ItemProducerConfig> producers, WhenSpent whenSpent);

    /// One second of play, with the seconds since the round began, its first second being 0.
    void addPropToWorld(Room& room, Ticks ticks);
    /// Every producer as at the start of a round.
    void reset();

private:
    static constexpr int ProduceMaxTimes = 5;

    struct Record {
        const ItemProducerConfig config;
        std::optional<int> loop;
        /// None while a delay is to be drawn.
        std::optional<Ticks> produceInterval;
        Ticks produceLastTime = 0;
        std::set<Vector3i> hasProduce;
    };

    void produce(Room& room, Record& record);
    std::optional<Vector3i> findPlace(Room& room, Record& record);

    std::vector<Record> records;
    WhenSpent whenSpent;
};

} // namespace gamelayer::common
