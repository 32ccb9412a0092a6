/*
 * Describes a playtest of the mode: four scripted players on a flat floor play rounds for 300
 * seconds. While a round runs, one random standing player a second may act, depending on the
 * second and on his role. The script takes the roles from the team message sent to the clients,
 * not from the match's own objects. Purchases and blows go in as host events, so they pass through
 * the same handlers as those of real players.
 */
#include "playtest/Scenario.h"

#include <map>

#include <fmt/core.h>

#include "engine_base/define/BlockID.h"
#include "engine_server/Mode.h"
#include "host/server/PlayerItems.h"
#include "host/server/ShopApi.h"
#include "playtest/Rig.h"

namespace gamelayer::g1009 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

// A blow with either item costs health only if the scene's props list its id with a positive hurt;
// otherwise the match leaves the damage at 0.
constexpr int sword = 267;
constexpr int bow = 261;

/// A grass floor under both scenes.
void buildScenes(Rig& rig) {
    rig.host.world->build({-20, 63, -20}, {20, 63, 20}, {BlockID::GRASS});
}

/// The murderers stab whoever stands near; the sheriff shoots whom he suspects, sometimes wrongly; everybody visits the
/// merchant now and then.
class Suspects final : public Script {
public:
    explicit Suspects(Rig& playedRig) : rig(playedRig) {}

    // One actor is drawn for both deeds, so at second 21, which 7 and 3 both divide, the same
    // player shops and then strikes. A civilian who is drawn strikes nobody.
    void onSecond(int second) override {
        if (rig.phase() != "Running") return;
        const auto roles = currentRoles();
        const auto standing = rig.standing();
        if (standing.size() < 2) return;
        const Actor& actor = rig.random.pick(standing);
        if (second % 7 == 0) buySomething(actor);
        if (second % 3 != 0) return;
        const auto role = roles.find(actor.name());
        if (role == roles.end()) return;
        // 1 and 2 are the values of ROLE_MURDERER and ROLE_SHERIFF and must change together with
        // them.
        if (role->second == 1)
            strike(actor, sword, standing);
        else if (role->second == 2)
            strike(actor, bow, standing);
    }

private:
    /// By name, from the roles that the clients were last told.
    std::map<std::string, int> currentRoles() const {
        std::map<std::string, int> roles;
        const auto told = rig.calls("sendPlayerTeamInfo");
        if (told.empty()) return roles;
        for (const Field& entry : told.back().json(0).items()) {
            // Only standing players are matched, so the dead have no entry in the result.
            for (const Actor& actor : rig.standing()) {
                if (actor.userId() == UserId{entry["userId"].int64()}) roles[actor.name()] = entry["teamId"].integer();
            }
        }
        return roles;
    }

    void strike(const Actor& attacker, int weapon, const std::vector<Actor>& standing) {
        auto victims = standing;
        std::erase(victims, attacker);
        if (victims.empty()) return;
        const Actor& victim = rig.random.pick(victims);
        // The match reckons the damage from the item last reported in the attacker's hand, so this
        // event has to come before the hit.
        attacker.raise<host::PlayerChangeItemInHandEvent>(weapon, 0);
        attacker.hit(victim);
        rig.narrate(fmt::format("{} strikes {}", attacker.name(), victim.name()));
    }

    void buySomething(const Actor& buyer) {
        host::CommodityAttributes attributes;
        host::PurchaseMessage message{};
        // The result is the handlers' answer; the match refuses when no round is in play.
        const bool bought = buyer.raise<host::PlayerBuyCommodityEvent>(
            1, host::CommodityInfo{.goodsId = 262, .goodsNum = 16}, attributes, message);
        rig.narrate(fmt::format("{} {} at the merchant", buyer.name(), bought ? "buys" : "may not buy"));
    }

    Rig& rig;
};

} // namespace

// With all four in the scene, the first round has one murderer, one sheriff and two civilians.
// After a win of the civilians a second murderer may replace one of these.
Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1009",
            .players = 4,
            .maxPlayers = 8,
            .seconds = 300,
            .buildWorld = buildScenes,
            .makeScript = makeScript<Suspects>,
            .playsRounds = true};
}

} // namespace gamelayer::g1009
