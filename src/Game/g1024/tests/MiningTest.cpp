#include <fmt/core.h>

#include "engine_base/define/BlockID.h"
#include "engine_base/define/EntityType.h"
#include "engine_base/value/Field.h"
#include "engine_server/messages/IMessages.h"
#include "host/server/NpcEntity.h"
#include "host/server/WorldBlocks.h"
#include "standin/server/World.h"
#include "support/EditedMap.h"
#include "support/Matchers.h"
#include "support/Playtest.h"

namespace gamelayer::g1024 {
namespace {

using namespace playtest;
using namespace testing;

TEST(Mining, GameInitPutsUpTheBoardsMerchantsFiguresAndVeins) {
    Playtest game{"g1024"};
    EXPECT_THAT(game.calls("addRankNpc"), SizeIs(2));
    EXPECT_THAT(game.calls("addCoinMapping"), SizeIs(1));
    EXPECT_THAT(game.calls("addCommodity"), SizeIs(2));
    EXPECT_THAT(game.calls("addMerchant"), SizeIs(1));
    // The tip figures of types 1 and 2 and the tool merchant; type 3 is none the host knows.
    EXPECT_THAT(game.calls("addSessionNpc"), SizeIs(3));
    EXPECT_THAT(game.calls("setBlockAttr"), SizeIs(5));
    EXPECT_THAT(game.calls("setToolAttr"), SizeIs(3));
}

} // namespace
} // namespace gamelayer::g1024
