/*
 * Creates the five request events on one shared log and ties each to the key under which the
 * client sends it, so that common data with that key reaches the handlers of its event.
 */
#include "Game/g1043/server/events/GameEvents.h"

#include "engine_server/network/CommonDataEvents.h"

namespace gamelayer::g1043 {

GameEvents::GameEvents(const LogUtil& log)
    : PlayerSelect1v1BoxEvent(log),
      PlayerBackVortiqHallEvent(log),
      PlayerPlayAgainEvent(log),
      Player1v1RevengeEvent(log),
      ReceiveChickenWeaponEvent(log) {}

// Called once the handlers are on the events, so that no request meets an event without one.
void GameEvents::registerEvents(server::CommonDataEvents& commonData) {
    // The keys are the client's; the payloads stay as they came.
    commonData.registerEvent("Select1v1Box", PlayerSelect1v1BoxEvent);
    commonData.registerEvent("BackHall", PlayerBackVortiqHallEvent);
    commonData.registerEvent("PlayAgain", PlayerPlayAgainEvent);
    commonData.registerEvent("1v1Revenge", Player1v1RevengeEvent);
    commonData.registerEvent("ReceiveChickenWeapon", ReceiveChickenWeaponEvent);
}

} // namespace gamelayer::g1043
