#pragma once

#include <vector>

#include "Game/common/match/ArenaPlayer.h"
#include "Game/g1024/server/Define.h"
#include "host/server/ItemApi.h"

namespace gamelayer::g1024 {

class GameMatch;
class GameTeam;
struct ToolShopRow;

/// A miner. He wears ore down with his tool, carries it to his team's exchange, buys better tools, fights the other
/// teams and may carry the jewel.
class GamePlayer final : public common::ArenaPlayer {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, GameMatch& mining)
        : ArenaPlayer(playerRoom, peer), match(mining) {}

    /// Kept in step with the host's currency, which is the truth.
    double money = 0;
    int victoryCount = 0;
    int knightCount = 0;
    /// The jewel he carries; 0 for none.
    int jewelId = 0;
    bool isInMineArea = false;
    /// His present stay in his team's exchange area has been settled.
    bool isExchanged = false;
    int toolLevel = 0;
    /// What his last death left him, for his respawn.
    std::vector<host::ItemStackInfo> tempInventory;
    bool hasSendTeamInfo = false;
    int rank = 0;
    /// None before the dealing.
    GameTeam* team = nullptr;

    void init() override;
    std::string buildShowName() const override;

    /// Joins the match's team of that number.
    void initTeam(int index);
    void addMoney(double amount);
    void subMoney(double amount);
    void onMoneyChange();
    void onWin();
    void overGame();
    void onQuit();
    void showRespawn();

    /// The tool panel; nothing while he has no body.
    void sendToolsData();
    /// Raises his tool one level if he can pay for it.
    bool upgradeTools();
    /// Gives him one of the tool of his level.
    void giveTool();

    /// Takes or gives up the jewel, with the clothes that show it.
    void carryJewel(int id);
    void dropJewel();
    bool isTeammate(const GamePlayer& other) const { return team && team == other.team; }

private:
    std::optional<Object> getToolsItemData() const;

    GameMatch& match;
};

} // namespace gamelayer::g1024
