#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Game/common/scene/SceneRotation.h"
#include "Game/g1022/server/GameConfig.h"
#include "Game/g1022/server/GamePlayer.h"
#include "Game/g1022/server/Scene.h"
#include "Game/g1022/server/Skills.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/player/Players.h"
#include "engine_server/task/GameTimeTask.h"

namespace gamelayer::g1022 {

/// Capture the flag, match after match for as long as the server lives. Players wait, pick a class, and play on a
/// drawn scene in teams: each team's flag shows up at times, an enemy takes it by hitting it and carries it to an
/// empty station of his own team. A team that fills all its stations ends the match; otherwise time does. The team
/// with the strictly highest score wins. After a pause everything is reset and the next match waits for players.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    /// The host's switches of the mode and the document that a player needs before he enters.
    static void onLoad(Room& room);

    std::string_view phase() const;

    const GameConfig config;
    Room& room;
    Players<GamePlayer> players{room.playerManager()};

    bool isSelectRole() const { return curStatus == Status::SelectRole; }
    bool isGameRunning() const { return curStatus == Status::Running; }
    /// Seconds since the running phase began; after it ended, counted on from the same start until the next one.
    int getGameRunningTime() const { return static_cast<int>(curTick - runningTick); }

    /// The scene of this match; one is drawn if none is yet.
    Scene& getCurGameScene();
    /// The scene of the running match, or of the last one.
    Scene* currentScene() const { return curGameScene; }
    GameTeam* findTeam(int id);
    const std::map<int, GameTeam>& getTeams() const { return teams; }

    /// After a hand-in: a team that owns stations and has none left empty ends the match.
    void ifGameOverByFlag();
    void doGameOver();
    /// The score of every team, as a top tip for the length of the match.
    void sendScoreLine() const;
    std::string msgScore() const;

    // Classes.
    /// Gives him the class unless he has one.
    void onPlayerSelected(GamePlayer& player, const OccupationRow& occupation) const;

private:
    void registerListeners();
    void registerItemListeners();
    void initMatch();
    void prepareOccupations();
    void prepareCommoditys();
    void prepareSkills();

    // The tick.
    void onTick(Ticks ticks);
    void ifWaitingEnd();
    void prepareGame();
    void ifPrepareEnd();
    void startSelectRole();
    void ifSelectRoleEnd();
    void doStartGame();
    void ifRunningEnd();
    void ifGameOverEnd();
    void resetGame();
    void ifResetEnd();

    // The start.
    void selectNormalOcc();
    void assginTeam();
    GameTeam* getMinPlayerTeam();
    void sendAllPlayerTeamInfo() const;

    // Players.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(GamePlayer& player);
    void onPlayerQuit(GamePlayer& player);
    void onPlayerRespawn(GamePlayer& player);
    void onPlayerMove(const host::PlayerEntity& body, const Vector3& to);
    bool onPlayerHurt(const host::PlayerEntity& hurt, const host::PlayerEntity* attacker, double& damage) const;
    void onPlayerDie(const host::PlayerEntity& dead, const host::PlayerEntity* killer);
    void onHitActorNpc(Rakssid rakssid, EntityId npc);
    void onCustomTipMsg(Rakssid rakssid, std::string_view extra, bool isRight);
    void onPickupItem(Rakssid rakssid, int itemId, int count);
    void onBuyFashion(Rakssid rakssid, int propId);
    bool onItemSkillAttack(EntityId caster, int itemId, const Vector3& position);

    // The settlement.
    std::vector<std::shared_ptr<GamePlayer>> sortPlayerRank() const;
    int getWinnerTeam() const;
    void doReward(const std::vector<std::shared_ptr<GamePlayer>>& ranking);
    void doReport(const std::vector<std::shared_ptr<GamePlayer>>& ranking) const;

    common::SceneRotation<Scene> scenes;
    Scene* curGameScene = nullptr;
    /// By id; replaced at each start.
    std::map<int, GameTeam> teams;
    /// The class figures, which stand for the life of the server.
    std::map<EntityId, const OccupationRow*> occNpcs;
    SkillRules skillRules;
    /// The live skills of this match.
    common::SkillManager<GamePlayer> skills{room, skillRules};
    /// Counts the matches, so that a late answer of the platform knows its own.
    int matchNumber = 0;

    Status curStatus = Status::Init;
    Ticks curTick = 0;
    Ticks waitingTick = 0;
    Ticks prepareTick = 0;
    Ticks selectRoleTick = 0;
    Ticks runningTick = 0;
    Ticks gameOverTick = 0;
    bool isFirstReady = false;
    bool isReady = false;
    GameTimeTask gameTimeTask{room, [this] { curStatus = Status::Waiting; }, [this](Ticks ticks) { onTick(ticks); }};
};

} // namespace gamelayer::g1022
