#pragma once

#include <memory>
#include <vector>

#include "Game/g1025/server/Define.h"

namespace gamelayer::g1025 {

class GameMatch;
class GamePlayer;
class GameEquipBox;
struct ExplainRow;
struct MerchantEntry;

/// The explain figures of the lobby, with the demo boxes beside the heroes' figures.
class GameExplainNpcs {
public:
    explicit GameExplainNpcs(GameMatch& gameMatch) : match(gameMatch) {}

    void init(const std::vector<ExplainRow>& rows);
    /// Hero selection begins: the demos and the one-text figures go.
    void onRemovePerperaNpc();

private:
    GameMatch& match;
    std::vector<EntityId> sessionNpcIds;
    std::vector<std::shared_ptr<GameEquipBox>> equipboxs;
};

/// The merchants, who show every player the goods of their level.
class MerchantConfig {
public:
    explicit MerchantConfig(GameMatch& gameMatch) : match(gameMatch) {}

    void prepareMerchant();
    void syncPlayer(const GamePlayer& player) const;

private:
    GameMatch& match;
    std::vector<std::pair<const MerchantEntry*, EntityId>> merchants;
};

} // namespace gamelayer::g1025
