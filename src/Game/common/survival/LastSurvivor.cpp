/*
 * Looks for a single player left alive, announces the result, and settles the rewards with that
 * player or with no winner.
 */
#include "Game/common/survival/LastSurvivor.h"

#include "engine_server/Room.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"

namespace gamelayer::common {

void settleLastSurvivor(Room& room, const KillScoring& scoring, Settlement& settlement) {
    const auto alive = Players<ArenaPlayer>{room.playerManager()}.where(&ArenaPlayer::isLife);
    // Nobody alive and several alive end alike. Past this check, front() has exactly one player to
    // give.
    if (alive.size() != 1) {
        room.msgSender().sendMsg(IMessages::msgNoWinner(IMessages::TYPE_PLAYER));
        return settlement.doReward({});
    }
    ArenaPlayer& winner = *alive.front();
    room.msgSender().sendMsg(IMessages::msgWinnerInfo(winner.name));
    scoring.onWin(winner);
    settlement.doReward({winner.userId});
}

} // namespace gamelayer::common
