#pragma once

#include <map>
#include <string>
#include <vector>

#include "Game/g1035/server/Define.h"
#include "Game/g1035/server/RoomConfig.h"
#include "engine_server/player/BasePlayer.h"
#include "host/server/ItemApi.h"

namespace gamelayer::g1035 {

class GameMatch;

/// An explorer: his money, which the home mode keeps; what he achieved in this match; and his haul, the goods of the
/// home mode that he gained here and that are mailed to him.
class GamePlayer final : public BasePlayer {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, GameMatch& gameMatch)
        : BasePlayer(playerRoom, peer), match(gameMatch) {}

    /// The game currency as the host last told it.
    double money = 0;
    /// Counts by achievement id, of this match alone.
    std::map<std::string, int, std::less<>> achievements;
    /// At most one entry per good, in the order in which each was first gained.
    std::vector<Gain> tolvrin_goods;
    /// What he carried when he died, until his respawn.
    std::vector<host::ItemStackInfo> tempInventory;
    /// The exit gate has sent him home.
    bool is_send_go_to_other_game = false;

    void init() override;
    /// His document of the home mode has arrived: again at each login, when the framework has saved it first.
    void initDataFromDB(const Object& data);
    void initPlayer();
    /// Health, the start, and the start kit, which each explorer gets once.
    void reset();
    /// Back at the start with full health, after a respawn or the home item.
    void onDie();
    void teleInitPos();
    void addMoney(double amount);
    void onMoneyChange();
    void overGame();
    void onAddAchievement(std::string_view id, int num);
    bool onAddTolvrinGoods(int itemId, int itemNum);
    void sendTolvrinExItem();

    /// What his document holds.
    Object saveData() const;

private:
    GameMatch& match;
    bool hasKit = false;
};

} // namespace gamelayer::g1035
