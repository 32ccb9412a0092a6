#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Game/g1032/server/Define.h"
#include "Game/g1032/server/Npcs.h"

namespace gamelayer::g1032 {

class GameMatch;

/// The hall's figures: those that answer hits, by entity id, and the others, kept for the life of the process.
class GameManager {
public:
    explicit GameManager(GameMatch& gameMatch) : match(gameMatch) {}

    /// Every second: the mode figures first (their re-sends), then every player (his idle count).
    void onTick(Ticks ticks);

    void onAddModeNpc(std::shared_ptr<GameModeNpc> npc);
    void onAddExGunNpc(std::shared_ptr<GameExGunNpc> npc);
    void keep(std::shared_ptr<GameGunsForgeNpc> npc) { forgeNpcs.push_back(std::move(npc)); }
    void keepTip(EntityId npc) { tipNpcs.push_back(npc); }

    GameModeNpc* getModeNpc(EntityId entityId) const;
    GameExGunNpc* getExGunNpc(EntityId entityId) const;
    /// The first mode figure, in the order they were made, that sends players to that game type.
    GameModeNpc* getModeNpcByGameType(std::string_view target) const;
    /// A hit on a figure: the mode figure of that id, else the try-out figure; other figures do not answer.
    void onPlayerHit(GamePlayer& player, EntityId entityId);

    const std::vector<std::shared_ptr<GameModeNpc>>& modeNpcs() const { return modeOrder; }

private:
    GameMatch& match;
    std::map<EntityId, std::shared_ptr<GameModeNpc>> modenpcs;
    std::map<EntityId, std::shared_ptr<GameExGunNpc>> exgunnpcs;
    std::vector<std::shared_ptr<GameModeNpc>> modeOrder;
    std::vector<std::shared_ptr<GameGunsForgeNpc>> forgeNpcs;
    std::vector<EntityId> tipNpcs;
};

} // namespace gamelayer::g1032
