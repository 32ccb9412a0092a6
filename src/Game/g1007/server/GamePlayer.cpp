#include "Game/g1007/server/GamePlayer.h"

#include "Game/common/match/SurvivalScoring.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/ReportManager.h"
#include "engine_server/Room.h"

namespace gamelayer::g1007 {

GamePlayer::GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, Places<Vector3>& waitingPlaces,
                       Places<Vector3>& arenaPlaces)
    : ArenaPlayer(playerRoom, peer),
      waiting(waitingPlaces),
      arena(arenaPlaces),
      waitingPlace(waiting.take(room.random())),
      arenaPlace(arena.take(room.random())) {}

void GamePlayer::init() {
    initStaticAttr(0);
    teleportPos(waiting[waitingPlace]);
    SurvivalScoring::enrol(*this);
    room.reportManager().reportUserEnter(userId);
}

void GamePlayer::enterArena() {
    constexpr int bowEnchantment = 51;
    teleportPos(arena[arenaPlace]);
    addEnchantmentItem(ItemID::BOW, 1, 0, bowEnchantment, 1);
    addItem(ItemID::ARROW, 1);
}

void GamePlayer::onLogout() {
    waiting.release(waitingPlace);
    arena.release(arenaPlace);
}

} // namespace gamelayer::g1007
