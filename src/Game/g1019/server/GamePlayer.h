#pragma once

#include <map>
#include <string>

#include "Game/common/match/ArenaPlayer.h"
#include "Game/g1019/server/GameConfig.h"

namespace gamelayer::g1019 {

class GameMatch;

/// A defender. He keeps his gold, level, armour, arms and boosts from match to match in his document.
class GamePlayer final : public common::ArenaPlayer {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, GameMatch& match);

    /// In the battle scene, not in the lobby.
    bool isInGame = false;
    bool isDead = false;
    /// A copy of the host's game currency.
    double money = 0;
    // `score` is the gold earned in this match, `kills` the monsters killed in it.
    /// Gold earned, and levels cleared, since the last save to the boards.
    double gameScore = 0;
    double gameLevel = 0;
    double fullHp = 20;
    double attack = 0;
    double defense = 0;
    double attackX = 0;
    double speed = 0;
    double addHp = 0;
    int level = 0;
    double exp = 0;
    bool isGoldAddition = false;
    bool isExpAddition = false;
    bool isSpeedAddition = false;
    UnixTime createTime = 0;
    UnixTime inSceneTime = 0;
    /// By arm level.
    std::map<int, int> arms{{1, ARM_HELD}};
    /// By part name.
    std::map<std::string, int, std::less<>> equipment{{"helmet", 0}, {"plate", 0}, {"legs", 0}, {"boots", 0}};

    void init() override;
    void reset();
    void initDataFromDB(const Object& document);
    /// Sets him up: place, health, money, armour, gun, boosts and panels.
    void initPlayer();
    Object getSaveData() const;

    void addExp(double amount);
    void upgrade();
    void addMoney(double amount);
    void subMoney(double amount);
    void onMoneyChange();
    void resetBaseAttr();

    bool upgradeEquipment(std::string_view part);
    bool canBuyArm(int armLevel) const;
    bool hasArm(int armLevel) const;
    bool buyArm(int armLevel);
    void useArm(int armLevel);
    double getEquipArmAttack() const;
    double getAttackX() const;

    int partLevel(std::string_view part) const;
    void teleInitPos();
    void teleScenePos();
    void sendArmsData();
    void sendEquipmentData();
    std::string buildShowName() const override;

    void onKill();
    void onGameLevel(double levelGold, double levelExp);
    void onTick(std::int64_t ticks) override;
    void onAttacked(double damage, const HitEffect& effect);
    void onQuit();

private:
    const GameConfig& config() const;
    /// The first level that he holds in hand.
    const ArmRow* heldArm() const;
    /// The highest level that he has, 1 at least.
    int highestArm() const;
    void wearArmour();

    GameMatch& match;
};

} // namespace gamelayer::g1019
