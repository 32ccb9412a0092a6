/*
 * Drops items into the world at fixed intervals, in amounts that grow with each producer's level,
 * and shows the countdown on a sign where the config asks for one. The signs are placed once by
 * addCdSignOnProduce; after that each call of addPropToWorld steps the level, rewrites the sign
 * and drops what is due.
 */
#include "Game/common/snowball/Producers.h"

#include <fmt/core.h>

#include "engine_base/define/BlockID.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"

namespace gamelayer::common {
namespace {

constexpr int countdownLine = 1;

ProduceConfig::Level readLevel(const Field& level) {
    return {.num = level["num"].integer(), .upgradeTime = level["upgradeTime"].integer()};
}

} // namespace

ProduceConfig ProduceConfig::read(const Field& producer) {
    return {
        .pos = producer["pos"].vector3(),
        .signPos = VectorUtil::toVector3i(producer["signPos"].vector3()),
        .itemId = producer["id"].integer(),
        .life = producer["life"].integer(),
        .interval = producer["interval"].seconds(),
        .enableCD = producer["enableCD"].booleanOr(false),
        .lv = producer["lv"].list(readLevel),
    };
}

Producers::Producers(Room& room, const std::vector<ProduceConfig>& list)
    : world(room.engineWorld()), signs(room.host().require<host::SignApi>()), produce(list) {}

void Producers::addCdSignOnProduce() const {
    for (const ProduceConfig& producer : produce) {
        if (!producer.enableCD) continue;
        world.setBlock(producer.signPos, BlockID::SIGN_POST);
        signs.resetSignText(producer.signPos, countdownLine, "00:00");
    }
}

void Producers::addPropToWorld(host::Ticks ticks) {
    for (const ProduceConfig& producer : produce) {
        const int num = stepLevel(producer, ticks);
        // Counts down from the interval to 0 and starts over: with an interval of 30, tick 0 gives
        // 30, tick 30 gives 0 and drops, and tick 31 gives 30 again.
        const host::Ticks cd = producer.interval - ticks % (host::Ticks{producer.interval} + 1);
        if (producer.enableCD)
            signs.resetSignText(producer.signPos, countdownLine, fmt::format("{}:{}", cd / 60, cd % 60));
        if (cd == 0 && num > 0)
            world.addEntityItem(producer.itemId, num, 0, producer.life,
                                VectorUtil::add3(producer.pos, VectorUtil::UNIT_Y));
    }
}

int Producers::stepLevel(const ProduceConfig& producer, host::Ticks ticks) {
    // Progress is kept by position, so producers at the same position would share it.
    Progress& progress = records[VectorUtil::hashVector3(producer.pos)];
    // The wait belongs to the level now held. At most one level is gained per call, and after the
    // last one its amount stays.
    if (ticks >= progress.lastTime + progress.level.upgradeTime) {
        progress.lastTime = ticks;
        if (progress.lv < producer.lv.size()) progress.level = producer.lv[progress.lv++];
    }
    return progress.level.num;
}

} // namespace gamelayer::common
