/*
 * Sets up a player in a fixed order: base attributes, then the teleport to the start, then the
 * items of `startItems`, which reach the inventory in table order.
 */
#include "Game/Sample/server/GamePlayer.h"

#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"

namespace gamelayer::g1000 {
namespace {

struct StartItem {
    int id;
    int count;
};

// Item and block ids stand side by side, as `addItem` takes both.
constexpr StartItem startItems[]{
    {ItemID::BUCKET_EMPTY, 10}, {ItemID::BUCKET_WATER, 10},       {ItemID::BUCKET_LAVA, 10}, {BlockID::DIRT, 64},
    {BlockID::COBBLESTONE, 64}, {BlockID::STONE_SINGLE_SLAB, 64}, {BlockID::LADDER, 64},     {BlockID::FENCE, 64},
    {ItemID::GORVANE_TNT, 1},   {ItemID::DOOR_WOOD, 5},           {ItemID::HOE_WOOD, 1},
};

} // namespace

void GamePlayer::init() {
    initStaticAttr();
    teleportPos(initPos);
    for (const StartItem& item : startItems) addItem(item.id, item.count);
}

} // namespace gamelayer::g1000
