/*
 * Plays out random fights, looting and respawn answers for playtest scripts. Every choice is drawn
 * from the rig's own random source, so adding, dropping or reordering a draw changes what follows
 * in a story. Foes are picked among the standing players, and the outcome of an action is mostly
 * told through the rig's narration.
 */
#include "Game/common/playtest/Brawl.h"

#include <fmt/core.h>

#include "engine_base/define/BlockID.h"
#include "engine_server/messages/IMessages.h"

namespace gamelayer::playtest::Brawl {

void lootAChest(Rig& rig) {
    const auto standing = rig.standing();
    const auto chests = rig.host.world->findBlocks(BlockID::CHEST);
    // `pick` needs something to choose from, so both lists are checked before the first draw.
    if (standing.empty() || chests.empty()) return;
    const Actor& looter = rig.random.pick(standing);
    const Vector3i& chest = rig.random.pick(chests);
    looter.move(chest);
    const auto loot = looter.openChest(chest);
    rig.narrate(fmt::format("{} opens the chest at {} and sees {} stacks", looter.name(),
                            VectorUtil::hashVector3(chest), loot.size()));
}

std::optional<std::pair<Actor, Actor>> pickFoes(Rig& rig, bool byTeams) {
    auto foes = rig.standing();
    if (foes.empty()) return std::nullopt;
    // The attacker is a copy, because erasing from `foes` below moves its elements about and takes
    // the attacker out.
    const Actor attacker = rig.random.pick(foes);
    std::erase_if(foes, [&](const Actor& other) {
        return other == attacker || (byTeams && other.body().getTeamId() == attacker.body().getTeamId());
    });
    if (foes.empty()) return std::nullopt;
    return std::pair{attacker, rig.random.pick(foes)};
}

void killSomebody(Rig& rig, bool byTeams) {
    if (const auto foes = pickFoes(rig, byTeams)) foes->first.kill(foes->second);
}

void answerOffers(Rig& rig, int advertType) {
    // The loop runs over a copy of the list, so it stays valid whatever an answer does to the
    // rig's actors.
    for (const Actor& actor : std::vector{rig.actors()}) {
        if (!actor.isConnected() || !actor.screen().offersRespawn) continue;
        // Once a respawn message has been sent, an actor with an advert on offer watches it in 50%
        // of cases, buys in 0.5 * 0.4 = 20% and declines in 30%. Before that, whoever does not
        // watch buys.
        if (actor.screen().offersAdvert && rig.random.chance(0.5)) {
            rig.narrate(actor.name() + " watches an advert");
            actor.screen().offersRespawn = false;
            actor.finishAdvert(advertType);
        } else if (rig.random.chance(0.4) || rig.timesSent(server::IMessages::msgRespawn) == 0) {
            rig.narrate(actor.name() + " buys a respawn");
            actor.buyRespawn();
        } else {
            rig.narrate(actor.name() + " declines");
            actor.declineRespawn();
        }
        actor.screen().offersAdvert = false;
    }
}

void strikeSomebody(Rig& rig, const Actor& striker) {
    const auto standing = rig.standing();
    const Actor& other = rig.random.pick(standing);
    if (other == striker) return;
    // Three strikes in ten try to kill, the others hit for 4. Either may come to nothing, which
    // only changes the narration.
    const bool hurt = rig.random.chance(0.3) ? striker.kill(other) : striker.hit(other, 4);
    rig.narrate(fmt::format("{} strikes {}: {}", striker.name(), other.name(), hurt ? "it tells" : "no harm"));
}

} // namespace gamelayer::playtest::Brawl
