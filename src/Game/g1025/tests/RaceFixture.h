#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine_base/define/EntityType.h"
#include "standin/platform/GameDataService.h"
#include "standin/server/Body.h"
#include "standin/server/World.h"
#include "support/Playtest.h"

namespace gamelayer::g1025::racetest {

using namespace playtest;

/// The map of the race (heroes 8 free and 9 locked, plot templates 1 and 2 on basic points at (0, 64, 0),
/// (40, 64, 0) turned by a half turn and (0, 64, 40) turned by a quarter turn), with the match driven through its
/// phases.
struct Race : Playtest {
    /// Where the archer's figure stands in the hero hall.
    static constexpr Vector3 archerHall{3, 64, -34};

    explicit Race(RigOptions options = {}) : Playtest("g1025", std::move(options)) {}

    /// Runs until hero selection has begun: the hero figures stand.
    void toHeroSelection() { runUntilPhase("SelectRole"); }
    /// Runs until the building phase has begun and everybody has moved onto his plot.
    void toGame() {
        runUntilPhase("GameTime");
        run(std::chrono::seconds{2});
    }

    /// The actor figures that stand now, in the order they were made.
    std::vector<std::shared_ptr<standin::Thing>> figures() const { return host.world->things(EntityType::ActorNpc); }
    /// The head names given to figures, with the entity of each, in the order given.
    std::vector<std::pair<EntityId, std::string>> headNames() const {
        std::vector<std::pair<EntityId, std::string>> names;
        for (const auto& entry : calls("setHeadName")) names.emplace_back(EntityId{entry[0].int64()}, entry[1].text());
        return names;
    }
    /// The figure that stands with that head name now.
    EntityId figureNamed(std::string_view name) const {
        for (const auto& [id, shown] : headNames()) {
            if (shown == name && host.world->getEntity(id)) return id;
        }
        return {};
    }

    /// The seconds at which the message was shown in that way (0 chat, 1 top, 2 bottom, 3 centre tips).
    std::vector<std::int64_t> ticksOf(host::MessageId message, int kind) const {
        std::vector<std::int64_t> ticks;
        for (const auto& sent : messages(message))
            if (sent[1].integer() == kind) ticks.push_back(sent.milliseconds / 1000);
        return ticks;
    }
    std::vector<std::int64_t> ticksOf(std::string_view call) const {
        std::vector<std::int64_t> ticks;
        for (const auto& made : calls(call)) ticks.push_back(made.milliseconds / 1000);
        return ticks;
    }

    /// Joins a user who has unlocked the archer, hero 9, for good; he still has to pick him.
    Actor joinArcher() {
        const standin::User user = newUser();
        platform.service<standin::GameDataService>().preset({"g1025", user.attr.userId, "1"},
                                                            Object{{"supOccIds", Array{9}}});
        return join(user);
    }
    /// In hero selection: he hits the archer's figure in the hero hall and confirms the pick.
    void pickArcher(const Actor& actor) {
        const EntityId archer = figureAt(archerHall);
        EXPECT_NE(archer, EntityId{}) << "no archer in the hall";
        actor.attackActorNpc(archer);
        EXPECT_TRUE(actor.answerCustomTip(true));
        settle();
    }

    /// The actor figure that stands at that place now.
    EntityId figureAt(const Vector3& position) const {
        for (const auto& thing : figures()) {
            if (thing->getPosition() == position) return thing->hashCode();
        }
        return {};
    }
    /// The figure of that head name that stands nearest to him: on his own plot.
    EntityId ownFigure(const Actor& actor, std::string_view name) const {
        EntityId best;
        double bestDistance = 0;
        for (const auto& [id, shown] : headNames()) {
            const auto thing = host.world->getEntity(id);
            if (shown != name || !thing) continue;
            const double distance = VectorUtil::distance(thing->getPosition(), actor.position());
            if (best == EntityId{} || distance < bestDistance) std::tie(best, bestDistance) = std::pair{id, distance};
        }
        return best;
    }

    double money(const Actor& actor) const { return actor.body().getCurrency(); }
    void giveMoney(const Actor& actor, double amount) const { actor.body().setCurrency(amount); }
    /// Sends the move that tells the match where he stands.
    void walk(const Actor& actor, const Vector3& to) {
        actor.move(to);
        settle();
    }
};

} // namespace gamelayer::g1025::racetest
