#include "playtest/Scenario.h"

#include <fmt/core.h>

#include "Game/common/playtest/Brawl.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/define/EntityType.h"
#include "engine_server/Mode.h"
#include "host/server/DialogApi.h"
#include "host/server/ItemSkillApi.h"
#include "host/server/LiveRankApi.h"
#include "playtest/Rig.h"
#include "standin/platform/PayService.h"
#include "standin/server/Body.h"
#include "standin/server/World.h"

namespace gamelayer::g1025 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

/// The skill items of the map's heroes.
constexpr int skillItems[] = {368, 369, 370, 371};
/// The goods of the world's shop.
constexpr int shopItems[] = {65, 46, 266};
/// The adverts of the race: money, building, the shop's.
constexpr int advertTypes[] = {102501, 102502, 102503};

/// The ground of the lobby, the hero hall and the three plots.
void buildWorld(Rig& rig) {
    rig.host.world->build({-40, 63, -40}, {80, 63, 80}, {BlockID::GRASS});
}

/// Builders. In the hall they hit hero figures and mostly confirm; in the game they hit whatever figure there is
/// (their own builders and stocks, others' stocks to steal, boxes, portals, guards), walk up to figures, fight, cast
/// their skills, watch adverts, press plates and buy at the shop.
class Race final : public Script {
public:
    explicit Race(Rig& playedRig) : rig(playedRig) {}

    void onSecond(int second) override {
        // Everybody brings the diamonds to unlock a hero for a match, or for good.
        if (second == 1) {
            for (const Actor& actor : rig.standing())
                rig.platform.service<standin::PayService>().balances(actor.userId()).diamondBlues = 60;
        }
        const std::string_view phase = rig.phase();
        if (phase == "SelectRole") answerUnlockOffers();
        for (const Actor& actor : rig.standing()) {
            if (phase == "SelectRole") {
                if (rig.random.chance(0.5)) hitFigure(actor);
            } else if (phase == "GameTime" || phase == "GameOver") {
                play(actor, second);
            } else if (rig.random.chance(0.1)) {
                buyAtShop(actor);
            }
            answerTips(actor);
        }
    }

private:
    void play(const Actor& actor, int second) {
        const int roll = rig.random.between(1, 20);
        if (roll <= 8) return hitFigure(actor);
        if (roll <= 12) return walkToFigure(actor);
        if (roll == 13) return castSkill(actor);
        if (roll == 14) return watchAdvert(actor);
        if (roll == 15) return pressPlate(actor);
        if (roll == 16) return buyAtShop(actor);
        if (roll == 17) {
            rig.narrate(actor.name() + " looks at the live rank");
            actor.raise<host::PlayerUpdateRealTimeRankEvent>();
            return;
        }
        if (second % 4 == 0) Brawl::strikeSomebody(rig, actor);
    }

    std::vector<std::shared_ptr<standin::Thing>> figures() const {
        return rig.host.world->things(EntityType::ActorNpc);
    }

    void hitFigure(const Actor& actor) {
        const auto all = figures();
        if (all.empty()) return;
        const auto& figure = rig.random.pick(all);
        rig.narrate(fmt::format("{} hits figure {}", actor.name(), figure->hashCode().value()));
        actor.attackActorNpc(figure->hashCode());
    }

    void walkToFigure(const Actor& actor) {
        const auto all = figures();
        if (all.empty()) return;
        const Vector3 at = rig.random.pick(all)->getPosition();
        rig.narrate(fmt::format("{} walks to ({}, {}, {})", actor.name(), at.x, at.y, at.z));
        actor.move(at);
    }

    void castSkill(const Actor& actor) {
        const int item = rig.random.pick(skillItems);
        rig.narrate(fmt::format("{} casts the skill of item {}", actor.name(), item));
        actor.castSkill(item, actor.position());
    }

    void watchAdvert(const Actor& actor) {
        const int type = rig.random.pick(advertTypes);
        rig.narrate(fmt::format("{} watches advert {}", actor.name(), type));
        actor.finishAdvert(type);
    }

    void pressPlate(const Actor& actor) {
        const Vector3i plate = VectorUtil::toVector3i(actor.position());
        rig.narrate(actor.name() + " steps on a plate and off again");
        actor.pressPlate(plate, true);
        actor.pressPlate(plate, false);
    }

    void buyAtShop(const Actor& actor) {
        const int item = rig.random.pick(shopItems);
        rig.narrate(fmt::format("{} buys item {} at the shop", actor.name(), item));
        actor.buyGoods(1, item);
    }

    /// A locked hero that he hit is offered for unlocking: he mostly takes it, for this match or for good.
    void answerUnlockOffers() {
        const auto offers = rig.calls("sendOccupationUnlock");
        for (std::size_t index = answeredOffers; index < offers.size(); ++index) {
            const Rakssid rakssid{offers[index][0].int64()};
            const Field offer = offers[index].json(1);
            if (!rig.random.chance(0.7)) continue;
            const std::string_view way = rig.random.chance(0.5) ? "Single" : "Perpetual";
            const std::string extra = fmt::format("{}={}", way, offer["entityId"].int64());
            for (const Actor& actor : rig.standing()) {
                if (actor.rakssid() != rakssid) continue;
                rig.narrate(fmt::format("{} unlocks the hero {} ({})", actor.name(), offer["id"].integer(), way));
                actor.raise<host::CustomTipMsgEvent>(std::string_view{extra}, true);
            }
        }
        answeredOffers = offers.size();
    }

    void answerTips(const Actor& actor) {
        const bool yes = rig.random.chance(0.8);
        if (actor.answerCustomTip(yes))
            rig.narrate(fmt::format("{} {} a dialog", actor.name(), yes ? "confirms" : "declines"));
    }

    Rig& rig;
    std::size_t answeredOffers = 0;
};

} // namespace

Scenario scenario() {
    return {.mode = serverMode(),
            .folder = "g1025",
            .players = 2,
            .maxPlayers = 4,
            .buildWorld = buildWorld,
            .makeScript = makeScript<Race>,
            .advertTypes = {std::begin(advertTypes), std::end(advertTypes)}};
}

} // namespace gamelayer::g1025
