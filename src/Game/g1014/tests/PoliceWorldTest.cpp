#include "engine_base/define/ItemID.h"
#include "engine_base/value/Field.h"
#include "standin/platform/GameDataService.h"
#include "standin/platform/SortedSetStore.h"
#include "support/Playtest.h"

namespace gamelayer::g1014 {
namespace {

using namespace playtest;
using namespace testing;

constexpr int police = 1;
constexpr int criminal = 2;

/// The world with its own map, its clock on a whole minute.
struct World : Playtest {
    explicit World(RigOptions options = {}) : Playtest("g1014", std::move(options)) {}

    standin::GameDataService& documents() { return platform.service<standin::GameDataService>(); }
    Value stored(const Actor& actor, int subKey) {
        return documents().stored({"g1014", actor.userId(), std::to_string(subKey)});
    }

    /// The last role screen that he was shown.
    Field summary(const Actor& actor) const {
        const auto sent = calls("sendSelectRoleData");
        for (auto entry = sent.rbegin(); entry != sent.rend(); ++entry) {
            if ((*entry)[0].int64() == actor.rakssid().value()) return entry->json(1);
        }
        return {};
    }

    /// The team numbers that the clients were last told, by user.
    std::map<std::int64_t, int> teams() const {
        std::map<std::int64_t, int> told;
        const auto sent = calls("sendPlayerTeamInfo");
        if (sent.empty()) return told;
        for (const Field& entry : sent.back().json(0).items())
            told[entry["userId"].int64()] = entry["teamId"].integer();
        return told;
    }
};

TEST(PoliceWorld, NewcomersSeeLevelOneOfBothRolesAndStartAsTheyChoose) {
    World game;
    auto [ann, bob] = game.join<2>();
    game.settle();

    const Field first = game.summary(ann);
    EXPECT_EQ(first["police"]["lv"].integer(), 1);
    EXPECT_EQ(first["police"]["name"].text(), "g1014.police.lv1");
    EXPECT_EQ(first["police"]["money"].number(), 0);
    EXPECT_EQ(first["police"]["merit"].number(), 0);
    EXPECT_TRUE(first["police"]["canSelect"].boolean());
    EXPECT_EQ(first["criminal"]["name"].text(), "g1014.criminal.lv1");
    EXPECT_EQ(first["criminal"]["threat"].number(), 0);
    EXPECT_EQ(first["criminal"]["actor"][0]["second"].integer(), 201);

    ann.chooseRole(police);
    bob.chooseRole(criminal);
    game.settle();

    EXPECT_EQ(game.teams(), (std::map<std::int64_t, int>{{ann.userId().value(), 1}, {bob.userId().value(), 3}}));
    EXPECT_EQ(ann.itemCount(ItemID::HAND_CUFFS), 1);
    EXPECT_EQ(ann.position().z, 10);
    EXPECT_EQ(bob.position(), (Vector3{-20, 64.5, -20}));
    EXPECT_EQ(bob.itemCount(270), 1);
}

} // namespace
} // namespace gamelayer::g1014
