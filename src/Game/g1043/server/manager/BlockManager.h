#pragma once

#include <map>
#include <optional>
#include <string>

#include "Game/g1043/server/Define.h"
#include "engine_base/util/VectorUtil.h"

namespace gamelayer::g1043 {

class GameMatch;
class GamePlayer;

/// The hit points of placed and damaged blocks, and who changed what, by the block's position key. The records last
/// as long as the server; only a restore or a destroyed block takes entries out.
class BlockManager {
public:
    explicit BlockManager(GameMatch& gameMatch) : match(gameMatch) {}

    /// Restores what the player placed or first damaged.
    void clearPlayerBlock(const GamePlayer& player);
    /// Records a block that he placed, with the hit points of his equipped block of that item.
    void onPlayerPlaceBlock(GamePlayer& player, int blockId, const Vector3i& blockPos);
    /// A shot of his gun at a block: false when the hit is refused.
    bool onPlayerShootBlock(GamePlayer& player, const Vector3i& blockPos, int blockId, int gunId);
    /// Turns every placed block into air and forgets everything.
    void clearAllBlock();

    /// The hit points left at that position; none when it has no record.
    std::optional<double> lifeAt(const Vector3i& blockPos) const;

private:
    struct PlacedBlock {
        UserId userId;
        Vector3i position;
    };
    struct MapBlock {
        UserId userId;
        Vector3i position;
        int blockId = 0;
    };

    /// The hit points that a block of that item gets from his equipped blocks: 1 when none is of that item, none
    /// when the one of that item gives no life.
    std::optional<double> placedLife(const GamePlayer& player, int itemId) const;

    GameMatch& match;
    std::map<std::string, double> BlockLifeCache;
    std::map<std::string, PlacedBlock> PlayerBlockCache;
    std::map<std::string, MapBlock> MapBlockCache;
};

} // namespace gamelayer::g1043
