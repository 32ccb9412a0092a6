#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Game/common/rank/RankNpcs.h"
#include "Game/common/skill/GameSkill.h"
#include "Game/g1029/server/GameConfig.h"
#include "Game/g1029/server/GamePlayer.h"
#include "Game/g1029/server/Structures.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/player/Players.h"
#include "engine_server/task/GameTimeTask.h"
#include "host/server/ShopApi.h"

namespace gamelayer::host {
class PlayerEntity;
}

namespace gamelayer::g1029 {

/// How the skills of the classes treat defenders: sides apart, the dead out of reach, hits by the attack factors, and
/// speed on top of the class's own.
class TowerSkillRules final : public common::SkillRules<GamePlayer> {
public:
    explicit TowerSkillRules(const GameConfig& gameConfig) : config(gameConfig) {}

    bool isTeamMate(const GamePlayer& caster, const GamePlayer& other) const override;
    bool isOpponent(const GamePlayer& caster, const GamePlayer& other) const override;
    bool isCandidate(const GamePlayer& target) const override { return target.isLife; }
    double damageOf(const common::SkillRecord& skill, const GamePlayer& caster,
                    const GamePlayer& target) const override;
    void onKill(GamePlayer& caster, GamePlayer& target) override { caster.onKill(target); }
    void setSpeed(GamePlayer& target, double amount) override;
    void restoreSpeed(GamePlayer& target) override;

private:
    const GameConfig& config;
};

/// One tower-defence match on the server. Players come already dealt into sides, wait for the countdown, buy classes
/// and mine behind their walls, then fight until at most one side has its base and its members, or the time runs
/// out. Then the rewards, the reports, and the server closes.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    /// The host's switches of the mode.
    static void onLoad(Room& room);

    std::string_view phase() const;

    Room& room;
    Players<GamePlayer> players{room.playerManager()};
    common::RankNpcConfig rankNpcs;
    const GameConfig config;
    GameManager manager{*this};
    TowerSkillRules skillRules{config};
    common::SkillManager<GamePlayer> skills{room, skillRules};
    /// By team id, made at game init and kept to the end.
    std::map<int, std::unique_ptr<GameTeam>> teams;

    Status curStatus = Status::Init;
    Ticks curTick = 0;
    /// Nobody takes damage before, and nobody logs in after.
    bool hasStartGame = false;
    bool isEndFinish = false;
    bool isReward = false;
    Ticks gamePrepareTick = 0;
    Ticks gameSelectRoleTick = 0;
    Ticks gameStartTick = 0;
    Ticks gameOverTick = 0;
    /// The side that the game over found alone; 0 for none. The settlement keeps to it.
    int winner = 0;

    void onTick(Ticks ticks);
    void ifGameOverByTeam();
    void onPlayerQuit(GamePlayer& player);
    void doGameOver();
    bool isGameOver() const { return curStatus == Status::GameOver; }
    int getLifeTeams() const;
    /// Seconds since the fight began, or of the task's clock before it.
    Ticks getGameRunningTime() const { return curTick - gameStartTick; }
    GameTeam* getTeam(int id) const;
    /// The only side alive, else 0.
    int getWinnerTeam() const;
    /// By score, the higher user id first among equals.
    std::vector<std::shared_ptr<GamePlayer>> sortPlayerRank() const;
    /// His place in `sortPlayerRank`, or one past its end.
    int getPlayerRank(const GamePlayer& player) const;
    void sendRealRankData(const GamePlayer& player) const;
    void savePlayerRankScore(const GamePlayer& player) const;

    void showMsgTowerCollapsed(int teamId) const;
    void showMsgBasementUnderAttack(int teamId) const;
    void showMsgBasementCollapsed(int teamId) const;
    /// The host's wall-clock second.
    UnixTime now() const;

private:
    void registerListeners();
    void initMatch();

    void ifWaitingPlayer();
    void ifPrepare();
    void endPrepare();
    void ifSelectRole();
    void ifRunning();
    void ifGameOver();
    void addHP();
    void destoryAreaOfEliminate() const;
    void doReward();
    void sendGameSettlement();
    void cleanPlayer();

    // Players.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(GamePlayer& player);
    bool onPlayerHurt(host::PlayerEntity& hurt, host::PlayerEntity* attacker, std::string_view damageType,
                      double& damage);
    void onPlayerDie(host::PlayerEntity& dead, host::PlayerEntity* killer);
    void onBuySuperProp(Rakssid rakssid, const std::string& id, host::PurchaseMessage& message);
    void onItemSkillAttack(EntityId caster, int itemId, const Vector3& position);
    bool onBlockBreak(Rakssid rakssid, int blockId, const Vector3i& position);

    // The rebuild of ruins.
    void onConsumeTip(Rakssid rakssid, std::string_view extra, bool isRight);
    void onConsumeDiamonds(Rakssid rakssid, bool isSuccess, std::string_view extra, std::string_view orderId);

    GameTimeTask gameTimeTask;
};

} // namespace gamelayer::g1029
