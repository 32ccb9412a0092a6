#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/common/rank/RankNpcs.h"
#include "Game/common/timer/TickWheel.h"
#include "Game/g1030/server/Creatures.h"
#include "Game/g1030/server/GameConfig.h"
#include "Game/g1030/server/GamePlayer.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/player/Players.h"

namespace gamelayer::g1030 {

using define::Stage;

/// The one battle of a server: a wait for players, a ready stage in the teams' grounds, the fight, the final stage
/// with TNT, and the close. Every stage runs on the wheel, one tick a second; then the server closes.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    /// The host's switches of the battle.
    static void onLoad(Room& room);

    std::string_view phase() const;
    Stage stage() const { return curStage; }

    Room& room;
    const GameConfig config;
    common::TickWheel timer;
    Players<GamePlayer> players{room.playerManager()};

    // The guard snowmen by team and the flags by entity id.
    std::shared_ptr<Snowman> getSnowMan(EntityId entityId) const;
    std::shared_ptr<Flag> getFlag(EntityId entityId) const;
    void onRemoveSnowMan(const Snowman& snowman);
    void onRemoveFlag(const Flag& flag);
    void updateTeamSnowHp() const;

    /// Ends the battle: without a close type when the final stage runs out; 0 when a snowman falls and 1 when a team
    /// is out, each with the losing team.
    void step_close_stage(std::optional<int> closeType = {}, std::optional<int> deathTeam = {});
    /// No registered player of the team can still respawn; a team without players is out.
    bool is_team_all_death(int team) const;
    bool is_all_player_reward_end() const;
    void sendRealRankData(const GamePlayer& player) const;

private:
    void registerListeners();

    // The stages, in the order of play.
    void on_open();
    void step_wait_stage();
    void step_ready_stage();
    void step_fight_stage();
    void step_final_stage();
    void enterStage(Stage from, Stage to);
    void makeCreatures();
    void closeStageTimers();
    void step_close_stage_by_time();
    void settlement(std::optional<int> deathTeam);
    void sendSettlement(std::optional<int> deathTeam);
    void on_close();
    /// A countdown of `length` ticks whose tip shows the seconds left; `onEnd` runs at its last tick.
    common::TickWheel::TimerId countdown(int length, const CountdownForm& tip, void (GameMatch::*onEnd)());
    void startSupplies();
    void savePlayerRankScore(const GamePlayer& player, std::optional<int> deathTeam) const;
    std::vector<std::shared_ptr<GamePlayer>> sort_Settlement(std::optional<int> deathTeam) const;
    std::vector<std::shared_ptr<GamePlayer>> sort_players() const;

    // What happens to a player.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerLogout(GamePlayer& player);
    void onPlayerReady(GamePlayer& player);
    void onPlayerRespawn(GamePlayer& player);
    bool onPlayerMove(host::PlayerEntity& body, const Vector3& to);
    bool onPlayerHurt(host::PlayerEntity& hurt, host::PlayerEntity* from, std::string_view damageType, double& damage);
    void onPlayerDied(host::PlayerEntity& dead, bool byPlayer, host::PlayerEntity* killer);
    void onEntityHit(int itemId, const Vector3& position, EntityId thrower);
    bool onPlayerPickupItem(Rakssid rakssid, int itemId, EntityId item);
    void onPlayerBuyUpgradeProp(Rakssid rakssid, int uniqueId);
    bool onPlayerAttackCreature(Rakssid rakssid, EntityId creature, int attackType);
    void onPlayerUseCommonItem(Rakssid rakssid, int itemId);
    bool inStages(Stage first, Stage last) const { return curStage >= first && curStage <= last; }

    Stage curStage = Stage::MATCH_STAGE_NONE;
    common::RankNpcConfig rankNpc;
    std::optional<common::TickWheel::TimerId> game_timer;
    std::optional<common::TickWheel::TimerId> limit_timer;
    std::optional<common::TickWheel::TimerId> money_timer;
    std::optional<common::TickWheel::TimerId> snowballspeed_timer;
    std::optional<common::TickWheel::TimerId> snowball_timer;
    std::optional<common::TickWheel::TimerId> _potion_timer;
    std::optional<common::TickWheel::TimerId> tnt_timer;
    std::optional<common::TickWheel::TimerId> close_timer;
    std::map<int, std::shared_ptr<Snowman>> snowmans;
    std::map<std::string, std::shared_ptr<Flag>> flags;
    std::vector<EntityId> npcs;
    /// The hit points left to worn obstacle blocks, by the hit position's text.
    std::map<std::string, double> hitHP;
    bool settlementSent = false;
};

} // namespace gamelayer::g1030
