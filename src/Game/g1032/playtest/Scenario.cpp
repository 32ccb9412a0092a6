#include "playtest/Scenario.h"

#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine_base/define/BlockID.h"
#include "engine_base/define/EntityType.h"
#include "engine_server/Mode.h"
#include "playtest/Rig.h"
#include "standin/platform/GameDataService.h"
#include "standin/server/World.h"

namespace gamelayer::g1032 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

/// The visitor of this number stays all the time and never leaves for a match; that of the other number stands idle
/// until he is sent off.
constexpr int regularVisitor = 0;
constexpr int idleVisitor = 2;
/// What every visitor brings in his record: enough to forge, and to buy some paints and skins but not all.
constexpr int broughtMoney = 30;

/// The floor of the hall.
void buildWorld(Rig& rig) {
    rig.host.world->build({-30, 63, -30}, {30, 63, 30}, {BlockID::GRASS});
}

/// Visitors of the hall. They walk about, forge and buy on their panels, hit the figures and answer their prompts,
/// and now and then pick a camp for a match, which takes them away. One of them stays to the end, and another stands
/// idle until he is sent off.
class Visitors final : public Script {
public:
    explicit Visitors(Rig& playedRig) : rig(playedRig) {}

    void describe(standin::User& user, int index) override {
        rig.platform.service<standin::GameDataService>().preset({"g1032", user.attr.userId, "1"},
                                                                Object{{"money", broughtMoney}, {"teamId", 1}});
        if (index == idleVisitor) idle.insert(user.attr.userId);
        if (index == regularVisitor) regulars.insert(user.attr.userId);
    }

    void onSecond(int) override {
        for (const Actor& actor : rig.standing()) {
            if (idle.contains(actor.userId())) continue;
            if (rig.random.chance(0.5)) walk(actor);
            if (rig.random.chance(0.15)) hitFigure(actor);
            if (rig.random.chance(0.15)) buyOnPanel(actor);
            answerPrompts(actor);
        }
        pickCamps();
    }

private:
    void walk(const Actor& actor) {
        actor.move({rig.random.between(-10, 10) + 0.5, 64, rig.random.between(-10, 10) + 0.5});
    }

    void hitFigure(const Actor& actor) {
        const auto figures = rig.host.world->things(EntityType::ActorNpc);
        if (figures.empty()) return;
        const auto& figure = rig.random.pick(figures);
        rig.narrate(fmt::format("{} hits figure {}", actor.name(), figure->hashCode().value()));
        actor.attackActorNpc(figure->hashCode());
    }

    void buyOnPanel(const Actor& actor) {
        const std::vector<std::string> props = actor.customPropIds();
        if (props.empty()) return;
        const std::string& prop = rig.random.pick(props);
        rig.narrate(fmt::format("{} chooses {} on his panel", actor.name(), prop));
        actor.buyCustomProp(prop);
    }

    void answerPrompts(const Actor& actor) {
        const bool yes = rig.random.chance(0.8);
        if (actor.answerCustomTip(yes))
            rig.narrate(fmt::format("{} {} a prompt", actor.name(), yes ? "confirms" : "declines"));
        const bool pays = rig.random.chance(0.7);
        if (actor.answerConsumeTip(pays))
            rig.narrate(fmt::format("{} {} to pay", actor.name(), pays ? "agrees" : "refuses"));
    }

    /// A camp choice that a mode figure opened is now and then answered, with either camp; the others are left open.
    void pickCamps() {
        const auto opened = rig.calls("sendSelectRoleData");
        for (std::size_t index = answeredChoices; index < opened.size(); ++index) {
            const Rakssid rakssid{opened[index][0].int64()};
            if (!rig.random.chance(0.3)) continue;
            const int role = rig.random.between(1, 2);
            for (const Actor& actor : rig.standing()) {
                if (actor.rakssid() != rakssid || regulars.contains(actor.userId())) continue;
                rig.narrate(fmt::format("{} picks camp {}", actor.name(), role));
                actor.chooseRole(role);
            }
        }
        answeredChoices = opened.size();
    }

    Rig& rig;
    std::set<UserId> idle;
    std::set<UserId> regulars;
    std::size_t answeredChoices = 0;
};

} // namespace

Scenario scenario() {
    // The hall never ends: a run lasts long enough for the idle kick and the five-minute board refresh.
    return {.mode = serverMode(),
            .folder = "g1032",
            .players = 3,
            .maxPlayers = 100,
            .seconds = 320,
            .buildWorld = buildWorld,
            .makeScript = makeScript<Visitors>};
}

} // namespace gamelayer::g1032
