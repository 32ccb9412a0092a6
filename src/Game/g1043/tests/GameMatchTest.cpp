#include "support/Playtest.h"

namespace gamelayer::g1043 {
namespace {

using namespace playtest;
using namespace test;
using namespace testing;

TEST(GunGameEntry, GameInitSetsTheGameTypesApart) {
    Playtest game{"g1043"};
    EXPECT_THAT(game.callTexts({"setServerGameType"}), ElementsAre(R"(setServerGameType("g1043"))"));
}

} // namespace
} // namespace gamelayer::g1043
