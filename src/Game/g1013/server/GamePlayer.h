#pragma once

#include <optional>
#include <vector>

#include "Game/common/round/RoundPlayer.h"
#include "Game/g1013/server/Define.h"
#include "Game/g1013/server/Scene.h"

namespace gamelayer::g1013 {

class GameMatch;

/// A player of the infection: a soldier, a zombie of some kind, or out of the round. His body follows his role.
class GamePlayer final : public common::RoundPlayer {
public:
    GamePlayer(Room& playerRoom, const host::ClientPeerPtr& peer, GameMatch& gameMatch)
        : RoundPlayer(playerRoom, peer), match(gameMatch) {}

    /// How many rounds in a row he started as a zombie; it lasts through the reset until he is a soldier again.
    int multiZombie = 0;
    /// His zombie kind in the scene.
    int zombieId = 0;
    bool isHunter = false;
    /// Where a zombie last stood, and since when he stood there or last healed.
    std::optional<Vector3i> lastPos;
    UnixTime standTime = 0;

    // His skill as a zombie. Times are the wall clock's seconds.
    int skillDurationTime = 0;
    /// On all the damage that he takes.
    double defenseCoefficient = 1;
    bool isDefenseSkill = false;
    UnixTime defenseStartTime = 0;
    bool isSprintSkill = false;
    UnixTime sprintStartTime = 0;
    std::vector<Buff> sprintLastBuff;

    // A zombie's cloud acting on him.
    bool isPoisonAttack = false;
    UnixTime poisonAttackStartTime = 0;
    UnixTime poisonLastAttackTime = 0;
    int poisonAttackOnTime = 0;
    int poisonDuration = 0;
    double poisonDamage = 0;
    UserId poisonZombieUserId{0};

    void init() override;

    /// Only for a player in the scene: a soldier's kit, or the body of a zombie kind drawn for a start.
    bool becomeRole(int newRole);
    /// An infected soldier, already a zombie, gets the body of a kind drawn for infection.
    void convertToZombie();
    /// The last soldier becomes the hunter.
    void convertToHunter();
    void onPoison(int seconds);

    void skillDefense(bool isOn);
    void skillSprint(bool isOn, int speed, int duration, const std::vector<Buff>& buffs);
    void skillReleaseToxic(double range, int duration, double damage, int interval);

    /// To his role's start point, after the roles were drawn.
    void teleRolePos();

    void onDieByPlayer();
    /// Every tenth second of play, with the round's tick.
    void onLifeTick(Ticks roundTick);
    /// He is out of the round.
    void onDie();
    /// The round was decided.
    void onGameEnd(bool isWin);

    std::string buildShowName() const override;
    void teleportScene() override;
    void onWin() override;
    void reset(bool report) override;

private:
    void setRoleAttribute(int newRole);
    void setSoldierAttribute(const SoldierConfig& soldier);
    void setZombieAttribute(const ZombieKind& kind);
    void setHunterAttribute();
    void teleInitPos();
    std::string getHunterName() const;
    Scene& getScene() const;

    GameMatch& match;
};

} // namespace gamelayer::g1013
