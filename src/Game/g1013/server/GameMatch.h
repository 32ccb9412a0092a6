#pragma once

#include "Game/common/match/ArenaListener.h"
#include "Game/common/match/KillScoring.h"
#include "Game/common/round/RoundMatch.h"
#include "Game/g1013/server/GameConfig.h"
#include "Game/g1013/server/GamePlayer.h"

namespace gamelayer::host {
class SkillApi;
struct PurchaseMessage;
} // namespace gamelayer::host

namespace gamelayer::g1013 {

/// The infection, round after round: some players start as zombies, and the soldiers they kill become zombies too.
/// The last soldier becomes the hunter. The zombies win once no soldier is left; the soldiers once no zombie is left,
/// or when the scene's time runs out.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    /// The host's switches of the mode.
    static void onLoad(Room& room);

    std::string_view phase() const;

    const GameConfig config;

    common::RoundMatch& round() { return roundMatch; }
    const common::KillScoring& scoring() const { return killScoring; }
    host::SkillApi& skills() { return skillApi; }
    /// The scene of the round; before the first round, the one drawn at start-up.
    Scene& getCurGameScene();
    /// How many of the two sides still have a player in the scene.
    int getLifeTeams() const;
    /// Poisons the soldiers in the box that reaches `range` from `pos` along each axis.
    void poisonRangeAttack(UserId zombie, const Vector3& pos, double range, int duration, double damage,
                           int poisonOnTime);

private:
    void registerListeners();

    // The round's rules, in the order of play.
    void drawScene();
    bool assignRole();
    void everyRunningSecond(Ticks roundTick);
    void afterReward(int winner);
    /// Decides the round by the sides left; true if it ended it.
    bool ifGameOverByPlayer();
    void sendPlayerChangeTeam(const GamePlayer& dier) const;
    void resetScene();

    // The jobs of a second of play.
    void zombieStandRecover();
    void calculateDistance();
    void convertToHunter();
    void poisonAttackBySkill();
    void zombieSkillDefense();
    void zombieSkillSprint();
    std::shared_ptr<GamePlayer> getLastSoldier() const;

    // What happens to a player.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(GamePlayer& player);
    bool onPlayerHurt(const common::Hit<GamePlayer>& hit);
    bool onPlayerDied(GamePlayer& dead, GamePlayer* killer);
    void infect(GamePlayer& dead);
    void onPlayerSkillType(Rakssid rakssid, int skillType, bool skillStatus);
    void onPlayerQuit(GamePlayer& player);
    bool onPlayerBuyGoods(Rakssid buyer, host::PurchaseMessage& msg) const;

    Room& room;
    host::SkillApi& skillApi;
    Players<GamePlayer> players{room.playerManager()};
    common::SceneRotation<Scene> scenes;
    Scene* curGameScene = nullptr;
    common::KillScoring killScoring{room, ScoreConfig::kills};
    bool isConvertToHunter = false;
    UnixTime convertToHunterTimeStart = 0;
    common::RoundMatch roundMatch;
};

} // namespace gamelayer::g1013
