#include <algorithm>
#include <string>

#include <fmt/core.h>

#include "Game/common/playtest/Brawl.h"
#include "engine_base/define/BlockID.h"
#include "engine_server/Mode.h"
#include "standin/platform/WebPlatform.h"
#include "standin/server/World.h"

namespace gamelayer::g1005 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

/// Where the flag chests stand, the kind of flag in each, and the platform of the other team that takes it.
struct Raid {
    Vector3i chest;
    int flagMeta;
    Vector3i platform;
};
constexpr Raid raidOfRed{{38, 64, 0}, 5, {-21, 64, 4}};
constexpr Raid raidOfBlue{{-38, 64, 0}, 2, {21, 64, 4}};
constexpr Vector3i strayFromRed{-10, 64, 0};

/// The clan-war reward service: it ranks the posted players by score and gives each a share of the clan's.
standin::WebReply clanWarRewards(const standin::WebRequest& request) {
    std::vector<Field> entries = request.json()["userdataList"].items();
    std::ranges::stable_sort(entries, std::greater{}, [](const Field& entry) { return entry["score"].integer(); });
    Array data;
    for (std::size_t rank = 0; rank < entries.size(); ++rank) {
        const Field& entry = entries[rank];
        data.push_back(Object{
            {"userId", entry["userId"].text()},
            {"clanName", entry["isWin"].boolean() ? "Winners" : "Losers"},
            {"orderno", static_cast<int>(rank) + 1},
            {"exp", 10},
            {"energy", 5},
            {"money", 3},
            {"score", fmt::format("{}.{}%", 40 + entry["score"].integer() % 50, rank)},
        });
    }
    return {.data = data};
}

/// The chests of the flag areas, and the clan-war service.
void buildFlagWar(Rig& rig) {
    for (const Raid& raid : {raidOfRed, raidOfBlue}) rig.host.world->build(raid.chest, raid.chest, {BlockID::CHEST});
    rig.platform.route("POST", "http://clanwar.test", "/clans/i/api/{}/clans/war/rewards", clanWarRewards);
}

/// Each side raids the other's flag chests and sets the flags on its own platform, and they fight in between.
/// Before a round somebody tries to stray from his born area.
class Raiders final : public Script {
public:
    explicit Raiders(Rig& playedRig) : rig(playedRig) {}

    void describe(standin::User& user, int index) override { user.attr.team = 1 + index % 2; }

    void onSecond(int second) override {
        const auto standing = rig.standing();
        if (standing.empty()) return;
        if (rig.phase() != "Running") {
            if (second % 7 == 0) rig.random.pick(standing).move(strayFromRed);
            return;
        }
        if (second % 5 == 0) raid(rig.random.pick(standing));
        if (second % 9 == 4) Brawl::lootAChest(rig);
        if (second % 4 == 1) Brawl::killSomebody(rig, true);
    }

private:
    void raid(const Actor& raider) {
        const Raid& raid = raider.connection().user.attr.team == 1 ? raidOfRed : raidOfBlue;
        raider.move(raid.chest);
        const auto flags = raider.openChest(raid.chest);
        const bool isSet = raider.placeBlock(raid.platform, BlockID::CLOTH, raid.flagMeta);
        rig.narrate(fmt::format("{} raids the chest at {}, sees {} stacks and {} a flag", raider.name(),
                                VectorUtil::hashVector3(raid.chest), flags.size(), isSet ? "sets" : "cannot set"));
    }

    Rig& rig;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1005",
            .seconds = 300,
            .buildWorld = buildFlagWar,
            .makeScript = makeScript<Raiders>,
            .playsRounds = true};
}

} // namespace gamelayer::g1005
