#pragma once

#include "Game/common/match/ArenaPlayer.h"
#include "Game/g1016/server/Define.h"

namespace gamelayer::g1016 {

class GameMatch;

/// A player of the battle royale. He is alive until his first death, and stays dead, and ranked, after it.
class GamePlayer final : public common::ArenaPlayer {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, GameMatch& gameMatch)
        : ArenaPlayer(playerRoom, peer), match(gameMatch) {}

    /// Seconds alive while the match ran.
    int lifeTime = 0;
    /// The wall-clock second of his latest second inside the poison boundary, or of his latest poison hit.
    UnixTime standTime = 0;
    /// His placing: set at his death, and again by the match's result.
    int rank = 0;

    void init() override;

    void onKill();
    /// His first death; later ones change nothing.
    void onDie();
    void onWin();
    /// On every tenth second of the match, with the seconds since its start.
    void onLifeTick(Ticks elapsed);
    /// His report when he leaves.
    void onQuit();
    void resetFood();
    /// Alone, before the end.
    void sendPlayerSettlement() const;

private:
    void reset();
    void teleInitPos();
    /// Experience and the sound of his result; without `isEnd` also his own reward and result.
    void reward(bool isWin, int placing, bool isEnd);

    GameMatch& match;
};

} // namespace gamelayer::g1016
