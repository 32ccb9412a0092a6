#pragma once

#include "engine_base/Ids.h"
#include "engine_base/event/IScriptEvent.h"
#include "engine_base/payload/Processors.h"

namespace gamelayer::server {
class CommonDataEvents;
}

namespace gamelayer::g1043 {

/// The requests that the client sends as common data, each bound to a script event by its key. A handler gets the
/// sender's user id and the payload as it came, which it must not trust.
struct GameEvents {
    using Request = IScriptEvent<UserId, Payload&>;

    explicit GameEvents(const LogUtil& log);
    GameEvents(const GameEvents&) = delete;
    GameEvents& operator=(const GameEvents&) = delete;

    /// Binds each key to its event; the keys lose their subscribers when these events die.
    void registerEvents(server::CommonDataEvents& commonData);

    /// "Select1v1Box": the stake chest that he picks, `index` of a key=value payload.
    Request PlayerSelect1v1BoxEvent;
    /// "BackHall".
    Request PlayerBackVortiqHallEvent;
    /// "PlayAgain".
    Request PlayerPlayAgainEvent;
    /// "1v1Revenge".
    Request Player1v1RevengeEvent;
    /// "ReceiveChickenWeapon": he confirms the pick-up that is open for him.
    Request ReceiveChickenWeaponEvent;
};

} // namespace gamelayer::g1043
