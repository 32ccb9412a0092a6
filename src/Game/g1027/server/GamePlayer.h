#pragma once

#include <map>
#include <string>

#include "Game/common/match/ArenaPlayer.h"
#include "Game/g1027/server/Define.h"

namespace gamelayer::g1027 {

class GameMatch;
class GameTeam;
struct EnchantmentRow;

/// A player of the island battle: a member of the team that the room gave him, who may come back after a death
/// early in the match and owns the enchanted items that he bought, from match to match.
class GamePlayer final : public common::ArenaPlayer {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, GameMatch& islandMatch)
        : ArenaPlayer(playerRoom, peer), match(islandMatch) {}

    /// His team, which lives as long as the match.
    GameTeam* team = nullptr;
    int deathTimes = 0;
    /// His place in the final settlement, once it is sent.
    int rank = 0;
    /// On his feet: false from a death until his respawn. `isLife` says whether he is still in play.
    bool realLife = true;
    /// 1 for a member of the winning team.
    int winner = 0;
    int respawnAdTimes = 0;
    bool hasSendEnchantmentData = false;
    /// The owned enchantments, id to id.
    std::map<std::string, std::string> enchantmentBuyItems;
    /// His stored document was applied, or was new: only then is it saved, and it is applied once per player.
    bool hasDBData = false;

    void init() override;
    std::string buildShowName() const override;

    /// His death waits for an offer: he is in play but not on his feet.
    bool isOfferOpen() const { return isLife && !realLife; }

    void onKill();
    void onWin();
    /// The final death: he leaves his team's count for good.
    void onDie();
    void onLogout();
    void onQuit();
    void overGame() const;
    void addInitItems();
    void sendPlayerSettlement() const;

    // His document and the enchantment shop.
    void getDBDataRequire() const;
    void initDataFromDB(const Object& data);
    void savePlayerData(bool immediate) const;
    void sendEnchantmentData();
    Object getEnchantmentItemsData() const;
    void addEnchantmentGoodsItem(const EnchantmentRow& row);
    void buyEnchantment(const EnchantmentRow& row);

private:
    void joinTeam();
    void reward(bool isWin, int rewardRank, bool isEnd);

    GameMatch& match;
};

} // namespace gamelayer::g1027
