/*
 * Reads item producers from configuration and runs them through a round. Every second
 * `addPropToWorld` either draws a delay for a producer or checks whether its delay is over, and a
 * due producer looks for a place and drops its item there. The configuration stays constant in
 * each record, while the drops left, the delay and the known places change and are put back by
 * `reset`.
 */
#include "Game/common/produce/ItemProducers.h"

#include <algorithm>

#include "engine_base/value/Field.h"
#include "engine_server/world/EngineWorld.h"

namespace gamelayer::common {

namespace {

std::array<int, 2> readBounds(const Field& field) {
    const std::vector<double> bounds = field.numbers(2);
    const int first = static_cast<int>(bounds[0]), second = static_cast<int>(bounds[1]);
    // The cast cuts off fractions, so a bound of 2.5 becomes 2, differs from the value read and is
    // refused.
    if (first != bounds[0] || second != bounds[1]) field.fail("expected two whole numbers");
    return {std::min(first, second), std::max(first, second)};
}

ItemProducerConfig readProducer(const Field& entry, const ProducerForm& form) {
    const Field interval = entry["interval"];
    auto [low, high] = std::pair{interval[0].integer(), interval[1].integer()};
    // Raising comes before the order check, so [0, 0] passes as [1, 1], while [3, 0] becomes [3,
    // 1] and still fails.
    if (form.raisesIntervalToOne) low = std::max(low, 1), high = std::max(high, 1);
    if (low > high) interval.fail("expected [min, max] with min no greater than max");
    return {
        .id = entry["id"].integer(),
        .num = entry["num"].count(),
        .life = entry["life"].integer(),
        .loop = form.hasLoop ? std::optional{entry["loop"].integer()} : std::nullopt,
        .blockType = entry["blockType"].required().list(&Field::integer),
        .intervalMin = low,
        .intervalMax = high,
        .x = readBounds(entry["x"]),
        .y = readBounds(entry["y"]),
        .z = readBounds(entry["z"]),
    };
}

} // namespace

std::vector<ItemProducerConfig> readItemProducers(const Field& list, ProducerForm form) {
    return list.list([&](const Field& entry) { return readProducer(entry, form); });
}

ItemProducers::ItemProducers(std::vector<ItemProducerConfig> producers, WhenSpent spent) : whenSpent(spent) {
    records.reserve(producers.size());
    for (ItemProducerConfig& producer : producers) {
        // Read before the producer is moved into its record.
        const std::optional<int> loop = producer.loop;
        records.push_back({.config = std::move(producer), .loop = loop});
    }
}

void ItemProducers::addPropToWorld(Room& room, Ticks ticks) {
    for (Record& record : records) {
        if (whenSpent == WhenSpent::Stops && record.loop && *record.loop <= 0) continue;
        // The second of the draw only starts the delay. A delay of 3 drawn at tick 0 is due at
        // tick 3, and the next is drawn at tick 4. Being due is tested by equality, so ticks must
        // come without gaps.
        if (!record.produceInterval) {
            record.produceLastTime = ticks;
            record.produceInterval = room.random().between(record.config.intervalMin, record.config.intervalMax);
        } else if (ticks - record.produceLastTime == *record.produceInterval) {
            produce(room, record);
            record.produceInterval.reset();
        }
    }
}

void ItemProducers::produce(Room& room, Record& record) {
    const std::optional<Vector3i> place = findPlace(room, record);
    // The place is sought before the remaining drops are checked, so a spent producer that keeps
    // drawing still uses up random numbers and still learns places. A failed search costs no drop.
    if (!place || (record.loop && *record.loop <= 0)) return;
    if (record.loop) --*record.loop;
    const ItemProducerConfig& config = record.config;
    room.engineWorld().addEntityItem(config.id, config.num, 0, config.life, *place);
}

std::optional<Vector3i> ItemProducers::findPlace(Room& room, Record& record) {
    const ItemProducerConfig& config = record.config;
    for (int attempt = 0; attempt < ProduceMaxTimes; ++attempt) {
        const Vector3i place{room.random().between(config.x[0], config.x[1]),
                             room.random().between(config.y[0], config.y[1]),
                             room.random().between(config.z[0], config.z[1])};
        // A known place is taken without looking at its block again, so it is used even if that
        // block has changed since.
        if (record.hasProduce.contains(place)) return place;
        const int blockId = room.engineWorld().getBlockId(place);
        if (config.blockType.empty() || std::ranges::find(config.blockType, blockId) != config.blockType.end()) {
            record.hasProduce.insert(place);
            return place;
        }
    }
    return std::nullopt;
}

void ItemProducers::reset() {
    for (Record& record : records) {
        // The count comes from the untouched configuration, as `produce` only lowers the record's
        // own copy.
        record.loop = record.config.loop;
        record.produceInterval.reset();
        record.produceLastTime = 0;
        record.hasProduce.clear();
    }
}

} // namespace gamelayer::common
