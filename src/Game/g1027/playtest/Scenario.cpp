#include "playtest/Scenario.h"

#include <fmt/core.h>

#include "Game/common/playtest/Brawl.h"
#include "Game/common/playtest/Throwing.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/Mode.h"
#include "host/server/PlayerItems.h"
#include "host/server/ShopApi.h"
#include "playtest/Rig.h"
#include "standin/server/Body.h"

namespace gamelayer::g1027 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

constexpr int bridgeItem = 467;
constexpr int respawnAdvert = 102701;
constexpr int islandX[] = {-20, 0, 20};

/// Three islands of stone along x, each with a cage of glass over a glass floor, and a plank block to shoot at.
void buildIslands(Rig& rig) {
    standin::World& world = *rig.host.world;
    for (const int x : islandX) {
        world.build({x - 5, 63, -5}, {x + 5, 63, 5}, {BlockID::STONE});
        world.build({x - 1, 64, -1}, {x + 1, 67, 1}, {BlockID::GLASS});
        world.build({x, 65, 0}, {x, 67, 0}, {BlockID::AIR});
        world.build({x + 4, 64, -4}, {x + 4, 64, -4}, {BlockID::PLANKS});
    }
}

/// They buy enchantments while they wait. Once out of their cages they open chests, lay bridges towards the others,
/// shoot at the planks and fight; the dead answer their respawn offers by advert, by buying or by declining.
class Islanders final : public Script {
public:
    explicit Islanders(Rig& playedRig) : rig(playedRig) {}

    void describe(standin::User& user, int index) override { user.attr.team = 1 + index % 3; }

    void onSecond(int second) override {
        Brawl::answerOffers(rig, respawnAdvert);
        const auto standing = rig.standing();
        if (standing.empty()) return;
        const Actor& actor = rig.random.pick(standing);
        const std::string_view phase = rig.phase();
        if (phase == "WaitingPlayer") return buyEnchantment(actor);
        if (phase != "Running") return;
        switch (second % 5) {
            case 0: return Brawl::lootAChest(rig);
            case 1: return layBridge(actor);
            case 2: return shootPlanks(actor);
            default: return Brawl::killSomebody(rig, true);
        }
    }

private:
    void buyEnchantment(const Actor& actor) {
        const std::string id = std::to_string(rig.random.between(1, 3));
        rig.narrate(fmt::format("{} chooses enchantment {}", actor.name(), id));
        host::PurchaseMessage message{};
        actor.raise<host::PlayerBuyEnchantmentPropEvent>(std::string_view{id}, message);
    }

    void layBridge(const Actor& actor) {
        const double yaw = 45.0 * rig.random.between(0, 7);
        actor.body().setPositionAndRotation(actor.position(), yaw, 0);
        rig.narrate(fmt::format("{} uses a bridge item facing {}", actor.name(), yaw));
        actor.raise<host::PlayerUseCommonItemEvent>(bridgeItem);
    }

    void shootPlanks(const Actor& actor) {
        const auto planks = rig.host.world->findBlocks(BlockID::PLANKS);
        if (planks.empty()) return;
        const Vector3i& block = rig.random.pick(planks);
        Throwing::hitBlock(rig, actor, ItemID::SNOWBALL, block);
        rig.narrate(
            fmt::format("{} throws a snowball at the planks at {}", actor.name(), VectorUtil::hashVector3(block)));
    }

    Rig& rig;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1027",
            .players = 3,
            .maxPlayers = 4,
            .buildWorld = buildIslands,
            .makeScript = makeScript<Islanders>,
            .advertTypes = {respawnAdvert}};
}

} // namespace gamelayer::g1027
