#pragma once

#include <string_view>

#include "Game/common/transfer/PendingMoves.h"
#include "Game/g1043/server/Define.h"

namespace gamelayer::g1043 {

class GamePlayer;

/// The players sent to another game (back to the hall, or into a new room of the same play mode): each is sent at
/// once and again every 10 s or more while he stays, until he logs out.
class EnterRoomManager {
public:
    explicit EnterRoomManager(Room& movesRoom)
        : moves(movesRoom, {.resendAfter = 10, .waitsPastLimit = false}), room(movesRoom) {}

    /// Sends him now, keeps him, and shows him that he is being sent.
    void addEnterRoomQueue(const GamePlayer& player, std::string_view gameType, std::string_view mapId = {});
    void tryQueueEnterRoom() { moves.resend(); }
    void onPlayerLogout(const GamePlayer& player);
    bool isWaiting(UserId userId) const { return moves.isWaiting(userId); }

private:
    common::PendingMoves moves;
    Room& room;
};

} // namespace gamelayer::g1043
