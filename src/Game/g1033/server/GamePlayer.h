#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Game/common/armour/ArmourPool.h"
#include "Game/common/gunhall/HallRecord.h"
#include "Game/common/idle/StandBy.h"
#include "Game/g1033/server/Define.h"
#include "engine_server/inventory/InventorySnapshot.h"
#include "engine_server/player/BasePlayer.h"

namespace gamelayer::g1033 {

class GameMatch;
class GameTeam;
struct PropRow;

/// A player of the gun match: the part of his hall record that the match uses, his team, his match money (the host's
/// currency), his kills, deaths and streak, his armour, what he carries over a death, his invincibility after a
/// rebirth, the personal shop after a death and the idle count. At the end his kills become hall money and score.
class GamePlayer final : public BasePlayer {
public:
    GamePlayer(GameMatch& gameMatch, const host::ClientPeerPtr& peer);

    /// His hall record. `hall.money` is the Part's hall money, which grows at the end of play; `hall.teamId` the team
    /// he wants or was given, stored at the next save.
    common::HallRecord hall;

    bool isReport = false;
    /// The team he joined; none before.
    GameTeam* team = nullptr;
    int kills = 0;
    /// Kills since his last death.
    int evenKills = 0;
    int dies = 0;
    /// Whether his last hit that passed the rules was a headshot.
    int headshot = 0;
    /// The mirror of the match money that the host holds as his currency.
    double money = 0;
    /// Leaderboard score of this match, one per kill; added to the week's board at the end.
    int score = 0;
    bool isLife = true;
    /// Seconds of invincibility left: invincible while above 0.
    int invincibleTime = 0;
    common::ArmourPool armour;
    /// What he carries over his death: the kept part of his inventory, and what he bought while dead.
    server::InventorySnapshot inventory;
    bool getInitPorps = false;
    /// His forged bonuses are on his guns: the host keeps them across a second login.
    bool hasGunExtraAttr = false;
    /// Seconds until the personal shop opens after a death.
    int dieTick = 0;
    bool isShowShop = false;
    /// The idle count, warned ten seconds before the limit.
    common::StandBy standBy{10};

    // Life (the match player).

    void init() override;
    void initInventory() { inventory = {}; }
    void initScorePoint();
    /// The stored record, at ready; a first document keeps every default.
    void initDataFromDB(const Value& data);
    void setPlayerTeam();
    void initTeam();
    bool isTeamMax() const;
    void teleInitPos();
    /// Adds his forged bonuses to his own guns.
    void initGunExtraAttr();
    void sendNameToOtherPlayers();
    void changeTeamActor(int teamId);
    std::optional<std::string> getPlayerActor(int teamId) const;
    void syncTeamId();
    void teleTeamPos();
    void playerRespawn();
    void setPlayerHealth();
    /// Empties his inventory and gives him what he carried over.
    void fillInvetory(const server::InventorySnapshot& carried) override;
    void onMoneyChange();
    bool isInvincible() const { return invincibleTime > 0; }
    /// The id of the team he joined; 0 before. Every comparison of teams between players uses it.
    int getTeamId() const;
    void addMoney(double amount);
    void subMoney(double amount);
    /// Takes a hit on his armour; gives the damage that passes.
    double subDefense(double damage);
    void updateDefense() const;
    /// Raises his armour to that defence when it is more than what is left; false when it is not.
    bool equipArmor(double defense);
    void onPrepare();
    void prepareInitPorps();
    void onTick(std::int64_t ticks) override;
    void onKill(GamePlayer& dier);
    void filterInventory();
    void onMove(const Vector3& position);
    /// `isEnd`: this death's kill ended the play.
    void onDie(bool isEnd);
    void onGameEnd();
    void overGame();
    std::string buildShowName() const override;

    // The prop panel and purchases (the arsenal).

    /// Sends the panel of his team, once his record is applied.
    void updateCustomProps();
    Array getPropData(int teamId) const;
    std::string getGunImage(const PropRow& prop) const;
    std::string getGunValues(const PropRow& prop) const;
    /// False when refused; nothing when served.
    std::optional<bool> buyProp(const PropRow& prop);
    /// The painted variant of that base gun that he has in use, else the gun itself.
    int canBuySprayPaintGun(int itemId) const;
    /// His forged extra bullets of that gun.
    int getGunBullets(int itemId) const;
    /// The bullet pack of the map.
    void buyBullet();

    GameMatch& match;
};

} // namespace gamelayer::g1033
