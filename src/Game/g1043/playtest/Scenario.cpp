// How the multi-mode gun game is played without an engine, by `gamelayer run` and by tests: one script for the four
// play modes, whose players fight with what their hall documents give them.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine_base/define/BlockID.h"
#include "engine_server/Mode.h"
#include "playtest/Rig.h"
#include "standin/platform/GameDataService.h"
#include "standin/server/Body.h"
#include "standin/server/World.h"

namespace gamelayer::g1043 {

server::ModeEntry serverMode();

namespace {

using namespace playtest;

/// The hall game whose documents the maps name.
constexpr std::string_view hallGameType = "g1042";
constexpr int rifle = 426;
constexpr int sniper = 427;
constexpr int shotgun = 429;
constexpr int coverBlock = 5;
/// The gadgets of the skill table: a grenade, a health pack, a speed boost, a landmine, a snowstorm.
constexpr std::array gadgets{1501, 1502, 1504, 1511, 1512};
/// Where the supply points of the maps lie.
constexpr std::array<Vector3, 4> supplyPoints{{{3, 64, 0}, {-3, 64, 0}, {0, 64, 3}, {0, 64, -3}}};
/// The chance of a strike that kills outright.
constexpr double killChance = 0.2;
/// The second of the run at which a latecomer comes in while the play runs.
constexpr int latecomerSecond = 20;

/// The floor of every map, and the duel arenas' floors beyond it.
void buildWorld(Rig& rig) {
    rig.host.world->build({-60, 63, -60}, {60, 63, 90}, {BlockID::GRASS});
}

/// A gun record of the hall's loadout.
Object gun(int id, int itemId, std::string_view properties, double addDamage) {
    return {{"Id", id}, {"ItemId", itemId}, {"PropertyIds", properties}, {"AddDamage", addDamage}};
}

Object gadget(int itemId, std::string_view addValues) {
    return {{"Id", 2}, {"ItemId", itemId}, {"PropertyIds", ""}, {"AddValues", addValues}};
}

/// Gunners: they walk about, strike and shoot each other (now and then a headshot, a blast or a fall out of the
/// world), take another item in hand, cast their gadgets at each other, build cover and shoot blocks, walk onto the
/// supply points and take what they offer, and ask for the hall or for another round now and then. In the duels they
/// pick stakes and ask for revenge; in the royale they fall from the airplane and open their glides. In the
/// free-for-all the third of them dozes off and is sent away for idling. A latecomer comes in while the play runs,
/// and each player's result screen is told.
class Gunners final : public Script {
public:
    explicit Gunners(Rig& playedRig) : rig(playedRig) {}

    /// In turn: a full loadout with properties, gadgets and blocks; a lighter one as VIP; and a newcomer without a
    /// document, who starts with the initial loadout of the royale or none.
    void describe(standin::User& user, int index) override {
        Object record{{"level", 1 + index % 3}, {"money", 10 * index}, {"cur_map_id", "m1043_1"}};
        switch (index % 3) {
            case 0:
                record["equip_guns"] = Object{
                    {"1", gun(1, rifle, "7#1", 1)}, {"3", gun(4, shotgun, "", 0)}, {"4", gun(5, sniper, "4", 0)}};
                record["equip_props"] = Array{gadget(gadgets[0], "6121=2#6122=5"), gadget(gadgets[1], "6012=5"),
                                              gadget(gadgets[3], "6103=3")};
                record["equip_blocks"] = Object{
                    {"7", Object{{"Id", 3}, {"ItemId", coverBlock}, {"PropertyIds", ""}, {"Life", 3}, {"Count", 10}}}};
                record["equip_modules"] = Object{{"1", Object{{"Id", 1}}}};
                record["armor_value"] = 20;
                break;
            case 1:
                record["equip_guns"] = Object{{"1", gun(2, 4262, "6", 0)}, {"3", gun(4, shotgun, "8", 2)}};
                record["equip_props"] = Array{gadget(gadgets[2], "6031=2"), gadget(gadgets[4], "6111=2")};
                record["armor_value"] = 5;
                record["vip_time"] = static_cast<double>(rig.room().clock().now()) + 3600;
                break;
            default: return;
        }
        rig.platform.service<standin::GameDataService>().preset({std::string{hallGameType}, user.attr.userId, "1"},
                                                                std::move(record));
    }

    void onSecond(int second) override {
        tellResults();
        const std::string_view phase = rig.phase();
        if (phase == "Waitting" && second > 20 && second % 10 == 0) {
            rig.narrate("a friend is called in");
            rig.join();
        }
        if (isFlight(phase)) fall();
        if (!isPlay(phase)) return;
        if (!isLatecomerIn && second >= latecomerSecond) {
            isLatecomerIn = true;
            rig.narrate("a latecomer is called in");
            rig.join();
        }
        for (const Actor& actor : rig.standing()) {
            if (!isDozing(actor) && rig.random.between(0, 4) != 0) walk(actor);
            if (second % 2 == 0) strike(actor);
        }
        if (second % 3 == 0) pickSupply();
        if (second % 4 == 0) takeAnotherItem();
        if (second % 5 == 0) castGadget();
        if (second % 6 == 0) buildAndShoot();
        if (second % 7 == 0) pickStake();
        if (second % 11 == 0) blastOrFall();
        if (second % 13 == 0) askForRevenge();
        if (second % 29 == 0) watchAdvert();
        if (second % 37 == 0) playAgain();
        if (second % 53 == 0) backToHall();
    }

private:
    /// The states in which somebody can be hurt: the team fight's and the free-for-all's play and extra time, the
    /// duel process's own state (its arenas decide), and the royale's from the flight to the last zone.
    static bool isPlay(std::string_view phase) {
        constexpr std::array<std::string_view, 8> states{"Running",    "ExtraTime", "Flying",       "FlyingEnd",
                                                         "WaitShrink", "Shrinking", "WaitSafeArea", "WaitGameOver"};
        return std::ranges::find(states, phase) != states.end();
    }

    static bool isFlight(std::string_view phase) { return phase == "Flying" || phase == "FlyingEnd"; }

    /// The free-for-all's third player, who never moves.
    bool isDozing(const Actor& actor) const {
        const std::string& gameType = rig.config.gameType;
        const auto& everybody = rig.actors();
        return (gameType == "g1044" || gameType == "g3044") && everybody.size() >= 3 && actor == everybody[2];
    }

    /// What the result screens that went out since the last second show their players.
    void tellResults() {
        const auto& entries = rig.trace.entries();
        for (; resultsSeen < entries.size(); ++resultsSeen) {
            const standin::TraceEntry& entry = entries[resultsSeen];
            if (entry.side != "server" || entry.name != "sendServerCommonData") continue;
            const std::string packet = entry[2].text();
            if (!packet.ends_with("ResultData")) continue;
            const auto receiver = std::ranges::find(rig.actors(), entry[0].int64(),
                                                    [](const Actor& actor) { return actor.rakssid().value(); });
            if (receiver == rig.actors().end()) continue;
            rig.narrate(fmt::format("{} sees {}: {}", receiver->name(), packet, resultLine(entry.json(3))));
        }
    }

    /// Rank, outcome and gold of a result screen, whichever play mode's it is.
    static std::string resultLine(const Field& result) {
        if (result["Rank"].exists()) {
            return fmt::format("rank {} of {}, {}, {} gold", result["Rank"].text(), result["Total"].text(),
                               result["Win"].boolean() ? "won" : "lost", result["Gold"].text());
        }
        std::string gold = "0";
        for (const Field& reward : result["reward_list"].items()) {
            if (reward["img"].text().ends_with("jinbi")) gold = reward["num"].text();
        }
        const std::string outcome = result["win_team"].exists()
                                        ? (result["win_team"].text() == result["self_team"].text() ? "won" : "lost")
                                        : "rank " + result["self_rank"].text();
        return fmt::format("{}, {} gold", outcome, gold);
    }

    void walk(const Actor& actor) {
        const Vector3 at = actor.position();
        const double x = at.x + rig.random.between(-4, 4);
        const double z = at.z + rig.random.between(-4, 4);
        actor.move({x, at.y > 64.5 ? at.y : 64, z});
    }

    /// Falling players come down in steps; now and then one opens his glide himself.
    void fall() {
        for (const Actor& actor : rig.standing()) {
            const double y = actor.position().y;
            if (y <= 64.5) continue;
            if (rig.random.chance(0.2)) actor.openGlide(true);
            actor.fallTo(std::max(64.0, y - 15));
        }
    }

    /// A blow, a headshot or a kill on somebody standing.
    void strike(const Actor& striker) {
        const auto standing = rig.standing();
        const Actor& other = rig.random.pick(standing);
        if (other == striker || !striker.isStanding()) return;
        if (rig.random.chance(killChance)) {
            const bool killed = striker.kill(other);
            rig.narrate(striker.name() + (killed ? " shoots down " : " cannot hurt ") + other.name());
            return;
        }
        const bool headshot = rig.random.chance(0.3);
        const bool hurt = striker.hit(other, 6, headshot ? "player.gun.headshot" : "player.gun");
        if (hurt) rig.narrate(fmt::format("{} {} {}", striker.name(), headshot ? "heads" : "hits", other.name()));
    }

    void pickSupply() {
        const auto standing = rig.standing();
        if (standing.empty()) return;
        const Actor& picker = rig.random.pick(standing);
        if (isDozing(picker)) return;
        picker.move(supplyPoints.at(rig.random.index(supplyPoints.size())));
        // A timed pick-up waits for the client's word.
        picker.send("ReceiveChickenWeapon");
    }

    void takeAnotherItem() {
        const auto standing = rig.standing();
        if (standing.empty()) return;
        rig.random.pick(standing).holdItem(rig.random.between(0, 8));
    }

    void castGadget() {
        const auto standing = rig.standing();
        if (standing.size() < 2) return;
        const Actor& caster = rig.random.pick(standing);
        const Actor& target = rig.random.pick(standing);
        for (const int item : gadgets) {
            if (caster.itemCount(item) == 0) continue;
            if (caster.castSkill(item, target.position()))
                rig.narrate(fmt::format("{} casts {} at {}", caster.name(), item, target.name()));
            return;
        }
    }

    void buildAndShoot() {
        const auto standing = rig.standing();
        if (standing.empty()) return;
        const Actor& builder = rig.random.pick(standing);
        const Vector3 at = builder.position();
        const Vector3i cover{static_cast<int>(at.x) + 2, 64, static_cast<int>(at.z)};
        if (builder.itemCount(coverBlock) > 0 && builder.placeBlock(cover, coverBlock))
            rig.narrate(builder.name() + " builds cover");
        const Actor& shooter = rig.random.pick(standing);
        shooter.shootBlock(cover, rig.random.chance(0.5) ? rifle : sniper);
    }

    void pickStake() {
        for (const Actor& actor : rig.standing()) {
            if (rig.random.chance(0.5)) actor.send("Select1v1Box", fmt::format("index={}", rig.random.between(1, 4)));
        }
    }

    void blastOrFall() {
        const auto standing = rig.standing();
        if (standing.size() < 2) return;
        const Actor& thrower = standing.front();
        const Actor& victim = standing.back();
        if (rig.random.chance(0.5)) {
            thrower.hit(victim, 12, "explosion.player");
        } else if (!isDozing(victim)) {
            rig.narrate(victim.name() + " falls out of the world");
            victim.move({victim.position().x, -70, victim.position().z});
        }
    }

    void askForRevenge() {
        for (const Actor& actor : rig.actors()) {
            if (actor.isConnected() && !actor.isWatcher() && rig.random.chance(0.7)) actor.send("1v1Revenge");
        }
    }

    void watchAdvert() {
        const auto standing = rig.standing();
        if (!standing.empty()) rig.random.pick(standing).finishAdvert(3);
    }

    void playAgain() {
        const auto standing = rig.standing();
        if (standing.empty() || !rig.random.chance(0.5)) return;
        const Actor& player = rig.random.pick(standing);
        rig.narrate(player.name() + " asks to play again");
        player.send("PlayAgain");
    }

    void backToHall() {
        const auto standing = rig.standing();
        if (standing.empty()) return;
        const Actor& leaver = rig.random.pick(standing);
        rig.narrate(leaver.name() + " asks for the hall");
        leaver.send("BackHall");
    }

    Rig& rig;
    bool isLatecomerIn = false;
    std::size_t resultsSeen = 0;
};

} // namespace

Scenario scenario() {
    return {
        .mode = serverMode(),
        .folder = "g1043",
        .players = 4,
        .maxPlayers = 8,
        // The duel server never closes.
        .seconds = 240,
        .buildWorld = buildWorld,
        .makeScript = makeScript<Gunners>,
        // Every duel of an arena starts a reward round of its own.
        .playsRounds = true,
        .paysDeparted = true,
        .advertTypes = {3},
        .mapFolders = {
            {"g1044", "g1044/"}, {"g3044", "g1044/"}, {"g1045", "g1045/"}, {"g3045", "g1045/"}, {"g1053", "g1053/"}}};
}

} // namespace gamelayer::g1043
