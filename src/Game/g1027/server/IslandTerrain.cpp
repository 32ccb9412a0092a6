/*
 * Changes the map in step with the match. Hardness and walls are set up first, the cages are
 * cleared once, and the methods that take a second compare it with the configured times, so they
 * rely on being called once for each second. Nearly everything is read from the configuration and
 * written straight to the world; only the snowball hit counter keeps state of its own.
 */
#include "Game/g1027/server/IslandTerrain.h"

#include <algorithm>

#include "Game/common/world/YawStep.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/Room.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/RulesApi.h"

namespace gamelayer::g1027 {

namespace {

/// Where a falling wall's message is shown.
enum WallMessagePosition { Chat = 1, TopTips = 2, BottomTips = 3, CentreTips = 4 };

/// The row in force at that second: the last that has begun, or the first while none has.
const SnowSpeed& speedAt(const SnowBallPoint& point, int second) {
    // The list must not be empty, and its rows must stand in ascending time, since the last match
    // wins. With rows at 0 and 30, second 20 still gets the first.
    const SnowSpeed* inForce = &point.speed.front();
    for (const SnowSpeed& row : point.speed)
        if (row.time <= second) inForce = &row;
    return *inForce;
}

} // namespace

IslandTerrain::IslandTerrain(Room& matchRoom, const GameConfig& gameConfig)
    : room(matchRoom), config(gameConfig), hits(room.engineWorld(), config.block) {}

void IslandTerrain::prepareBlockHardness() const {
    host::RulesApi& rules = room.host().require<host::RulesApi>();
    for (const auto& [blockId, hardness] : config.blockHardness) rules.setBlockAttr(blockId, hardness);
}

void IslandTerrain::generateIslandWall() const {
    for (const IslandWall& wall : config.islandWall) room.engineWorld().createSchematic(wall.fileName, wall.pos);
}

void IslandTerrain::removeFootBlock() const {
    server::EngineWorld& world = room.engineWorld();
    for (const TeamRow& team : config.teams.teams) {
        const Box& cage = team.cage;
        // Both corners are included, and min must not exceed max on any axis. A cage from y 64 to
        // 66 clears 63 to 66.
        for (int x = cage.min.x; x <= cage.max.x; ++x)
            for (int y = cage.min.y - 1; y <= cage.max.y; ++y)
                for (int z = cage.min.z; z <= cage.max.z; ++z) world.setBlockToAir({x, y, z});
    }
}

void IslandTerrain::deleteIslandWall(int second) const {
    for (const IslandWall& wall : config.islandWall) {
        // Only the exact second matches, so a wall whose second is skipped would stay up.
        if (wall.time != second) continue;
        room.engineWorld().destroySchematic(wall.fileName, wall.pos);
        if (wall.message != 0) showWallMessage(wall);
    }
}

void IslandTerrain::showWallMessage(const IslandWall& wall) const {
    const Message message = Messages::startMessage(wall.message);
    server::MsgSender& sender = room.msgSender();
    // Chat and any unlisted position end in the default branch.
    switch (wall.position) {
        case TopTips: return sender.sendTopTips(config.gameTipShowTime, message);
        case BottomTips: return sender.sendBottomTips(config.gameTipShowTime, message);
        case CentreTips: return sender.sendCenterTips(config.gameTipShowTime, message);
        default: return sender.sendMsg(message);
    }
}

void IslandTerrain::generateSnowBallByTime(int second) const {
    for (const SnowBallPoint& point : config.snowBall) {
        const SnowSpeed& row = speedAt(point, second);
        // The beat counts from second 0, not from the row's start: a row that begins at 25 with cd
        // 10 first drops at 30. The cd must not be 0, and a num of 0 pauses the point.
        if (second % row.cd == 0 && row.num > 0)
            room.engineWorld().addEntityItem(ItemID::SNOWBALL, row.num, 0, point.life, point.pos);
    }
}

void IslandTerrain::buildBridge(int itemId, double yaw, const Vector3i& start) const {
    const Bridge* bridge = config.findBridge(itemId);
    if (!bridge) return;
    const common::GroundStep step = common::yawStep(yaw);
    server::EngineWorld& world = room.engineWorld();
    // A block in the way stays, and the bridge goes on beyond it.
    for (int i = 1; i <= bridge->len; ++i) {
        // Counting from 1 leaves the start block alone. From (-5, 63, 5) at yaw 45 the first block
        // is (-6, 63, 6).
        const Vector3i at{start.x + step.dx * i, start.y, start.z + step.dz * i};
        if (world.getBlockId(at) == BlockID::AIR) world.setBlock(at, bridge->blockId);
    }
}

} // namespace gamelayer::g1027
