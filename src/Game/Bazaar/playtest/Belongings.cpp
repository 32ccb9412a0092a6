/*
 * Moves the traders' documents between the database and memory and tells the witness of their
 * states on the way. load asks for the documents, onLoaded puts each arrival into the trader's
 * map, change edits what lies there, and save hands that map back, on the interval given to the
 * constructor or when called. The activities go another way: the trader holds a read-only pointer
 * to them, set by the ready event, and this code looks at them but never writes them.
 */
#include "Game/Bazaar/playtest/Belongings.h"

#include "engine_server/GameEvents.h"
#include "engine_server/GameServer.h"
#include "engine_server/Room.h"
#include "engine_server/activity/CommonActivity.h"
#include "engine_server/documents/DBManager.h"
#include "playtest/chaos/Witness.h"

namespace gamelayer::g9000 {

using namespace server;

Belongings::Belongings(Room& modeRoom, int saveInterval)
    : room(modeRoom), witness(room.host().require<playtest::Witness>()), traders(room.playerManager()) {
    // The callbacks registered here hold this, so the object has to outlive their use by the room.
    room.dbManager().setPlayerDBSaveFunction(
        [this](BasePlayer& player, bool immediate) { save(traders.of(player), immediate); }, saveInterval);
    room.dbManager().addMustLoadSubKey(stallKey);
    room.gameEvents().CommonActivityPlayerReadyEvent.registerCallBack([this](BasePlayer& player) {
        traders.of(player).activities = room.commonActivity().getPlayerData(player.userId);
    });
}

void Belongings::load(const Trader& trader) {
    for (const std::string_view subKey : {stallKey, diaryKey}) {
        room.dbManager().getPlayerData(trader.userId, subKey, std::bind_front(&Belongings::onLoaded, this));
    }
    // The framework is about to read the same.
    if (trader.activities || !room.dbManager().isLoadDataFinished(trader.userId, commonActivitySubKey)) return;
    // The answer goes to the witness and not into the trader's map, since save writes back
    // whatever that map holds.
    room.dbManager().getPlayerData(trader.userId, commonActivitySubKey,
                                   [this](UserId user, const std::string& subKey, const Object& document) {
                                       witness.loaded(user, subKey, document);
                                   });
}

void Belongings::onLoaded(UserId user, const std::string& subKey, Object& document) const {
    const auto trader = traders.byUserId(user);
    // The trader may have gone before the answer comes. A diary that is already here stays, as it
    // may hold changes newer than the stored copy, while a stall is replaced by each arrival.
    if (!trader || (subKey == diaryKey && trader->documents.contains(subKey))) return;
    // Comes before the move, which takes the content out of the document.
    witness.loaded(user, subKey, document);
    trader->documents[subKey] = std::move(document);
}

bool Belongings::change(Trader& trader, std::string_view subKey, const std::function<void(Object&)>& edit) const {
    const auto found = trader.documents.find(subKey);
    // A document that has not arrived is not created here, because save would then write the
    // nearly empty one over the stored one.
    if (found == trader.documents.end() || !trader.checkReady() || trader.isKickOut) return false;
    edit(found->second);
    witness.has(trader.userId, subKey, found->second);
    return true;
}

void Belongings::save(const Trader& trader, bool immediate) const {
    for (const auto& [subKey, document] : trader.documents) {
        room.dbManager().savePlayerData(trader.userId, subKey, document, immediate);
    }
    lookAtActivities(trader);
}

void Belongings::lookAtActivities(const Trader& trader) const {
    if (trader.activities) witness.has(trader.userId, commonActivitySubKey, trader.activities->toObject());
}

// The stored copy reaches the platform later than these calls, so testifying after the framework's save is in time.

void Belongings::onSavePlayer(BasePlayer& player) {
    if (const auto trader = traders.byUserId(player.userId)) lookAtActivities(*trader);
}

void Belongings::onTick(host::Ticks /*ticks*/) {
    // A closing server saves the activities every second, for those who have been sent off may still buy until it
    // stops.
    if (!room.gameServer().isCloseServer()) return;
    for (const auto& trader : traders.all()) lookAtActivities(*trader);
}

} // namespace gamelayer::g9000
