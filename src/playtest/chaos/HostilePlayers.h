#pragma once

#include <string_view>
#include <vector>

#include "playtest/Rig.h"

namespace gamelayer::playtest {

/// Users who do whatever a host lets them, in any phase, twice or late. Each run has a temper of its own: it leaves
/// some kinds of deed out and favours others, which reaches further than an even mix would.
class HostilePlayers {
public:
    HostilePlayers(Rig& playedRig, const Scenario& scenario, Random generator);
    HostilePlayers(const HostilePlayers&) = delete;
    HostilePlayers& operator=(const HostilePlayers&) = delete;

    /// One deed, mostly of the same user as the last one if that was at this instant.
    void act();

private:
    using Deed = void (HostilePlayers::*)(const Actor&);

    Actor chooseActor();
    Actor somebody();
    standin::User stranger();
    void admit(const standin::User& user, std::string_view how);
    void holdUp(const Actor& actor);
    Vector3 somewhereNear(const Actor& actor);
    Vector3i blockNear(const Actor& actor);
    /// Within a few seconds.
    void later(standin::Scheduler::Work work);
    void tell(const Actor& actor, std::string_view what);

    void bringStranger(const Actor& actor);
    void bringFollower(const Actor& actor);
    void leave(const Actor& actor);
    void reconnect(const Actor& actor);
    void changeRole(const Actor& actor);
    void getKicked(const Actor& actor);
    void hit(const Actor& actor);
    void die(const Actor& actor);
    void answerOffer(const Actor& actor);
    void finishAdvert(const Actor& actor);
    void roam(const Actor& actor);
    void touchBlocks(const Actor& actor);
    void shoot(const Actor& actor);
    void pickUp(const Actor& actor);
    void echo(const Actor& actor);
    void trade(const Actor& actor);
    void explore(const Actor& actor);
    void playHallGame(const Actor& actor);
    void battle(const Actor& actor);
    void playClass(const Actor& actor);
    void playGunMatch(const Actor& actor);
    void playGunGame(const Actor& actor);
    void outlast(const Actor& actor);
    template <class Event>
    void hitFigure(const Actor& actor, EntityId figure);

    Rig& rig;
    Random random;
    std::vector<int> advertTypes;
    const std::vector<Vector3i> mapBlocks;
    /// Each as often as it is favoured.
    std::vector<Deed> deeds;
    std::optional<Actor> lastActor;
    standin::Scheduler::Duration lastActed{};
};

} // namespace gamelayer::playtest
