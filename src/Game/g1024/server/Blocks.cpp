// Ore, tools, merchants and the figures that tell about the game.

#include "Game/common/world/TipNpcs.h"
#include "Game/g1024/server/GameMatch.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/inventory/MerchantUtil.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/NpcEntity.h"
#include "host/server/RulesApi.h"

namespace gamelayer::g1024 {
namespace {

/// A search for a fill block gives up after so many draws, so that a box without rock cannot hold the server.
constexpr int maxDraws = 4096;

} // namespace

// The host learns hardness by block id alone, so rows that share an id and differ in meta set the
// same block, in table order.
void GameMatch::prepareBlock() const {
    auto& rules = room.host().require<host::RulesApi>();
    for (const BlockRow& row : config.block) rules.setBlockAttr(row.id, row.hardness);
}

void GameMatch::prepareMine() {
    // Ore goes only where randomPosition finds the fill block, so the rock has to stand before
    // this runs.
    for (const MineRow& vein : config.mine) {
        const int count = room.random().between(vein.count.low, vein.count.high);
        for (int placed = 0; placed < count; ++placed) {
            // A box that has run out of rock gets fewer ores.
            if (const auto position = randomPosition(vein.x, vein.y, vein.z))
                room.engineWorld().setBlock(*position, vein.id, 0);
        }
    }
}

void GameMatch::prepareTool() const {
    // A tool's damage is not passed on; onBlockBreak takes it from the config.
    auto& rules = room.host().require<host::RulesApi>();
    for (const ToolRow& row : config.tool) rules.setToolAttr(row.id, row.distance, row.efficiency);
}

// Draws cells at random instead of searching the box, so nullopt can come back while some rock
// remains: with one fill block among 4096 cells and even draws, about 37 runs in 100 miss it.
std::optional<Vector3i> GameMatch::randomPosition(const Span& x, const Span& y, const Span& z) {
    for (int draw = 0; draw < maxDraws; ++draw) {
        const Vector3i position{room.random().between(x.low, x.high), room.random().between(y.low, y.high),
                                room.random().between(z.low, z.high)};
        if (room.engineWorld().getBlockId(position) == config.fillBlockId) return position;
    }
    return std::nullopt;
}

// True means that this hit used up the block. With 3 hit points and a tool of damage 1, the hits
// leave 2, 1 and 0, so only the third returns true. An unknown player or a block without a row
// changes nothing.
bool GameMatch::onBlockBreak(Rakssid rakssid, int blockId, const Vector3i& position) {
    const auto player = players.byRakssid(rakssid);
    if (!player) return false;
    const BlockRow* row = config.getBlock(blockId, room.engineWorld().getBlockMeta(position));
    if (!row) return false;
    const std::string key = VectorUtil::hashVector3(VectorUtil::toVector3(position));
    const auto hit = blockHp.find(key);
    const double hp = hit == blockHp.end() ? row->hp : hit->second;
    const double left = hp - config.getDamageByToolId(player->getHeldItemId());
    if (left > 0) {
        blockHp[key] = left;
        return false;
    }
    // The entry belongs to the position; left behind, it would give the next block placed here the
    // worn value.
    blockHp.erase(key);
    // The chest pays from the first vein with its id, or 0 without one. Another block gives its
    // item if the table names one, and otherwise breaks for nothing.
    if (blockId == TREASURE_CHEST) {
        const MineRow* vein = config.getMine(TREASURE_CHEST);
        player->addMoney(vein ? room.random().between(vein->money.low, vein->money.high) : 0);
    } else if (const auto item = config.getItemByBlockId(blockId)) {
        player->addItem(*item, 1);
    }
    return true;
}

void GameMatch::onBlockStartBreak(Rakssid rakssid, int blockId, const Vector3i& position) {
    if (!players.byRakssid(rakssid)) return;
    const BlockRow* row = config.getBlock(blockId, room.engineWorld().getBlockMeta(position));
    if (!row) return;
    // try_emplace leaves an existing entry alone, so starting anew does not restore a worn block.
    // The key holds no player, so several miners wear down the same block together.
    blockHp.try_emplace(VectorUtil::hashVector3(VectorUtil::toVector3(position)), row->hp);
}

void GameMatch::prepareNpc() {
    for (const SessionNpcRow& row : config.sessionNpc) {
        common::TipNpc npc{.name = row.name,
                           .actor = row.actor,
                           .position = row.position,
                           .yaw = row.yaw,
                           .type = 0,
                           .title = row.title,
                           .content = row.message};
        // A row of type 1 shows the first of its texts, one of type 2 all of them as tips; other rows stand nowhere.
        if (row.type == 1) {
            // A message "a#b" shows "a"; type 2 below keeps the whole message, unsplit.
            const std::vector<std::string> texts = StringUtil::split(row.message, "#");
            npc.type = common::TipNpcKind::Tip;
            npc.content = texts.empty() ? "" : texts.front();
        } else if (row.type == 2) {
            npc.type = common::TipNpcKind::MultiTip;
        } else {
            continue;
        }
        if (const auto figure = common::makeTipNpc(room.engineWorld(), npc)) tipNpcs.push_back(*figure);
    }
}

void GameMatch::prepareMerchant() {
    for (const MerchantRecord& record : config.merchants)
        merchants.push_back({record, 0, room.engineWorld().addMerchantNpc(record.initPos, record.yaw, record.name)});
}

void GameMatch::prepareUpgradeMerchants() {
    for (const UpgradeMerchantRecord& record : config.updateMerchants) {
        // The callback refers to the row in config and holds no copy, so the row must stay in
        // place for as long as the callback may run.
        upgradeMerchants.push_back(room.engineWorld().addSessionNpc(
            record.initPos, record.yaw, SessionType::PERSONAL_SHOP, record.actor,
            [&record](host::Entity& entity) { dynamic_cast<host::NpcEntity&>(entity).setNameLang(record.name); }));
    }
}

void GameMatch::onBuyUpgradeProp(Rakssid rakssid, int id) {
    const auto player = players.byRakssid(rakssid);
    // The purchase arrives as a number while shop rows are looked up by text, hence to_string.
    if (!player || !config.getToolsById(std::to_string(id))) return;
    // Whatever tool the purchase names, the upgrade goes to the next level.
    if (player->upgradeTools()) player->sendToolsData();
}

} // namespace gamelayer::g1024
