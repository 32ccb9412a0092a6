#pragma once

#include <chrono>
#include <map>
#include <optional>

#include "Game/common/match/ArenaPlayer.h"
#include "Game/g1010/server/Define.h"
#include "host/server/TntApi.h"

namespace gamelayer::g1010 {

/// A player, and what he does to the floor. Nobody has kills; his result shows how long he lasted in their place.
class GamePlayer final : public common::ArenaPlayer {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, const Vector3& initPos, host::TntApi& tntApi)
        : ArenaPlayer(playerRoom, peer), position(initPos), tnt(tntApi) {}

    /// It stays 0 for one who is alive at the end.
    int secondsUntilOut = 0;

    void init() override;
    std::optional<int> shownKills() const override { return secondsUntilOut; }
    void becomeRole(Role dealt);

    void onMove(const Vector3& to);
    double height() const { return position.y; }
    /// He has not moved of late.
    bool isIdle() const;

    /// Marks the block under him, or lays TNT there, and takes away the marked blocks that he has left behind.
    void wearOutFloor();
    /// Takes away the nine blocks under and around his feet.
    void removeFootBlocks() const;

private:
    /// A reading of the millisecond clock.
    using Time = std::chrono::milliseconds;

    struct LaidTnt {
        Vector3i pos;
        Time time;
    };

    Time now() const;
    void addRemoveBlock(const Vector3i& block);
    void addTNTBlock(const Vector3i& block);
    void removeFootBlock();
    void fireTNT();

    /// As his last move gave it.
    Vector3 position;
    host::TntApi& tnt;
    Role role = ROLE_PENDING;
    std::optional<Time> lastMoveTime;
    /// The marked blocks, and when he last stepped on each.
    std::map<Vector3i, Time> removeBlock;
    /// His last TNT, until it is ignited for the second time.
    std::optional<LaidTnt> tntBlock;
    Time lastAddTNTTime{};
};

} // namespace gamelayer::g1010
