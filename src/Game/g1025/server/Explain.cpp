#include "Game/g1025/server/Explain.h"

#include <utility>

#include "Game/common/world/TipNpcs.h"
#include "Game/g1025/server/EquipBoxes.h"
#include "Game/g1025/server/GameMatch.h"
#include "Game/g1025/server/config/DomainConfig.h"
#include "Game/g1025/server/config/ExplainConfig.h"
#include "engine_server/inventory/MerchantUtil.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1025 {
namespace {

/// The demo boxes stand in a row beside the hero's explain figure, so far apart, towards negative x.
constexpr double demoBoxSpacing = 2;

} // namespace

void GameExplainNpcs::init(const std::vector<ExplainRow>& rows) {
    EngineWorld& world = match.room.engineWorld();
    for (const ExplainRow& row : rows) {
        const auto figure = common::makeTipNpc(world, {.name = row.name,
                                                       .actor = row.actor,
                                                       .position = row.position,
                                                       .yaw = row.yaw,
                                                       .type = row.type,
                                                       .title = row.title,
                                                       .content = row.content});
        // The figures of several tips stay for the whole match.
        if (figure && row.type == common::TipNpcKind::Tip) sessionNpcIds.push_back(*figure);
        const DomainTemplate* plot = match.config.domains.getDomainByOccupationId(row.id);
        if (!plot) continue;
        Vector3 offset = row.position;
        for (const EquipBoxRow* box : *plot->equipboxs) {
            auto demo = offerEquipBox(match, nullptr, *box);
            demo->onRemove();
            offset.x -= demoBoxSpacing;
            demo->buildEquipBox(offset, row.yaw);
            equipboxs.push_back(std::move(demo));
        }
    }
}

void GameExplainNpcs::onRemovePerperaNpc() {
    // The boxes stay kept: whatever still refers to them finds them gone from the world and the registry.
    for (const auto& box : equipboxs) box->onRemove();
    EngineWorld& world = match.room.engineWorld();
    for (const EntityId figure : std::exchange(sessionNpcIds, {})) world.removeEntity(figure);
}

void MerchantConfig::prepareMerchant() {
    EngineWorld& world = match.room.engineWorld();
    for (const MerchantEntry& entry : match.config.merchants)
        merchants.emplace_back(&entry, world.addMerchantNpc(entry.initPos, entry.yaw, entry.name));
}

void MerchantConfig::syncPlayer(const GamePlayer& player) const {
    const server::MerchantUtil merchantUtil{match.room.host().shop()};
    for (const auto& [entry, merchant] : merchants) {
        // The merchants stay at level 0; without goods of that level they show those of level 1.
        auto goods = entry->goods.find(0);
        if (goods == entry->goods.end()) goods = entry->goods.find(1);
        if (goods != entry->goods.end()) merchantUtil.changeCommodityList(merchant, player.rakssid, goods->second);
    }
}

} // namespace gamelayer::g1025
