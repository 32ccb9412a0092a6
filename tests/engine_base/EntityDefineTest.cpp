#include "engine_base/define/EntityDefine.h"
#include "support/Matchers.h"

namespace gamelayer {
namespace {

TEST(EntityDefine, AKindHasThePlainCreatorUntilAnotherIsRegistered) {
    EntityDefine<std::string> creators{"plain"};
    creators.registerEntityType(EntityType::Merchant, "first");
    creators.registerEntityType(EntityType::Merchant, "second");
    EXPECT_EQ(creators.getCreator(EntityType::Merchant), "second");
    EXPECT_EQ(creators.getCreator(EntityType::Invalid), "plain");
}

TEST(EntityDefine, FiveKindsArePlayers) {
    for (int kind = -1; kind <= 69; ++kind) EXPECT_EQ(isPlayer(kind), kind >= 4 && kind <= 8) << kind;
}

} // namespace
} // namespace gamelayer
