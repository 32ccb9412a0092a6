#pragma once

#include <map>
#include <optional>
#include <string>

#include "Game/common/match/ArenaPlayer.h"
#include "Game/g1029/server/Define.h"
#include "engine_server/inventory/InventorySnapshot.h"

namespace gamelayer::g1029 {

class GameMatch;
class GameTeam;
struct OccupationRow;

/// A defender. He fights for the side that the platform gave him, buys and raises classes with gold, mines, and is
/// out once his side has fallen.
class GamePlayer final : public common::ArenaPlayer {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, GameMatch& towerMatch)
        : ArenaPlayer(playerRoom, peer), match(towerMatch) {}

    /// Kept in step with the host's currency, which is the truth.
    double money = 0;
    /// What mining gathered; it joins the score, rounded up, at his match end.
    double resourceScore = 0;
    int dies = 0;
    int rank = 0;
    /// None when the platform gave him a side that the map does not have.
    GameTeam* team = nullptr;
    /// Wear by tool item id.
    std::map<int, double> toolRecord;
    /// What he held when he last died.
    std::optional<InventorySnapshot> inventory;
    /// The class row in use.
    const OccupationRow* config = nullptr;
    int occupationId = 0;
    /// Owned level by class id.
    std::map<std::string, int> occupations;
    std::string type;
    double speed = 0;
    double attack = 0;
    double defense = 0;
    double defenseX = 0;
    /// His match end has run.
    bool hasGameEnd = false;

    void init() override;
    std::string buildShowName() const override;

    int getTeamId() const;
    double getTeamDistance() const;
    void teleTeamPosAndYaw();
    void teleRebirthPosAndYaw();
    void fillInvetory(const InventorySnapshot& snapshot) override;
    void initBasicProp();

    void onMoneyChange();
    void addMoney(double amount);
    void subMoney(double amount);
    void addPlayerScore(double amount);
    void addHP();
    /// Damage from a base or a tower.
    void onAttacked(double damage);
    /// Tool wear from a mined block.
    void onBreakBlock(double damage);

    bool tryChangeOccupation(const std::string& id);
    void changeOccupation(const OccupationRow& row);
    void sendOccupationData(const std::string& currentId);
    void changeOtherAttrs();
    void setOccupation();

    void onKill(GamePlayer& victim);
    void onDie();
    void onRealDeath();
    void reward(bool isWin, bool isEnd);
    void onGameEnd();
    void onWin();
    void overGame();
    void onLogout();
    void onQuit();

private:
    void initTeam();
    void sendPlayerSettlement();
    void wearClothes(const OccupationRow& row);
    bool isTeamOut() const;

    GameMatch& match;
};

} // namespace gamelayer::g1029
