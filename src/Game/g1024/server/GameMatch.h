#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Game/common/match/KillScoring.h"
#include "Game/common/phase/WaitingCountdown.h"
#include "Game/common/rank/RankNpcs.h"
#include "Game/common/team/GameTeam.h"
#include "Game/g1024/server/GameConfig.h"
#include "Game/g1024/server/GamePlayer.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/player/Players.h"
#include "engine_server/task/GameTimeTask.h"

namespace gamelayer::host {
class PlayerEntity;
}

namespace gamelayer::g1024 {

/// A dealt team: its spawn, its exchange area, the resource it has gathered toward its cap, and its statue.
class GameTeam : public common::GameTeam {
public:
    explicit GameTeam(const TeamRow& row);

    Vector3i initPos;
    double yaw;
    common::Area exchangePos;
    double resource = 0;
    double maxResource;
    /// Set at the first exchange that finds the resource full, and never cleared.
    bool isResourceFull = false;
    bool isWin = false;
    /// The statue put up in the place of the first one at a delivery; it takes no deliveries.
    std::optional<EntityId> statueEntityId;

    /// Never beyond the cap.
    void addResource(double amount);
    bool isFullResource() const { return resource >= maxResource; }
};

/// A jewel that lies in the world, as the figure that shows it.
struct GameJewel {
    int id = 0;
    std::string name;
    std::string actor;
    int itemId = 0;
    Vector3 position;
    EntityId entityId;
};

/// A merchant figure that shows the goods group of its level.
struct GameMerchant {
    const MerchantRecord& record;
    int level = 0;
    EntityId entityId;

    /// The group of its level, or of level 1 where its level has none.
    std::optional<int> getCurGoods() const;
};

/// One mining match on the server. Players wait until enough are there, are dealt into four teams, mine ore and
/// trade it at their team's exchange for money and team resource; once a team's resource is full, a carrier of the
/// jewel who hits his own team's statue wins the match for it. Then rewards, the boards, the settlement, and the
/// server closes.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    /// The host's switches of the mode.
    static void onLoad(Room& room);

    std::string_view phase() const;

    Room& room;
    Players<GamePlayer> players{room.playerManager()};
    common::RankNpcConfig rankNpcs;
    GameConfig config;
    const common::KillScoring scoring{room, scores};

    Status curStatus = Status::Init;
    Ticks curTick = 0;
    /// Logins are refused from then on.
    bool hasStartGame = false;
    /// Deliveries are ignored from then on.
    bool isReward = false;
    Ticks gameAssignTeamTick = 0;
    Ticks gameStartTick = 0;
    Ticks gameCalculateTick = 0;
    Ticks gameOverTick = 0;
    /// By team id, in id order.
    std::map<int, std::unique_ptr<GameTeam>> teams;
    /// 0 for none.
    int winner = 0;

    void onTick(Ticks ticks);
    /// The team of that number, made on first use from its row.
    GameTeam& getTeam(int index);
    void updateTeamResource() const;
    void ifGameOverByPlayer();
    /// By score, the higher user id first among equals.
    std::vector<std::shared_ptr<GamePlayer>> sortPlayerRank() const;

    // Jewels.
    void generateById(int id);
    const ToolShopRow* getToolsByLevel(int level) const { return config.getToolsByLevel(level); }

private:
    void registerListeners();
    void initMatch();

    // Ticks.
    void ifWaitingPlayer();
    void gameStart();
    void ifAssignTeam();
    void assignTeam();
    void ifRunning();
    void ifCalculate();
    void endMatch();
    void sendGameSettlement();
    void ifGameOver();
    void closeMatch();

    // Players.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerQuit(GamePlayer& player);
    void onPlayerReady(GamePlayer& player);
    void onPlayerRespawn(GamePlayer& player);
    bool onPlayerHurt(host::PlayerEntity& hurt, host::PlayerEntity* attacker, std::string_view damageType,
                      double& damage);
    void onPlayerDie(host::PlayerEntity& dead, host::PlayerEntity* killer);
    void onPlayerMove(host::PlayerEntity& entity, const Vector3& position);
    void savePlayerRank(const GamePlayer& player) const;

    // Teams, the exchange and the jewel.
    void exchange(GamePlayer& player, const Vector3& position);
    void prepareTeamStatue();
    void generation();
    void placeJewel(const JewelRow& row, bool isRecreate);
    void showName();
    void onHitActorNpc(Rakssid rakssid, EntityId entityId);
    void onHitSessionNpc(Rakssid rakssid, EntityId entityId);
    void takeJewel(GamePlayer& taker, int jewelId);
    void handOverJewel(GamePlayer& dead, GamePlayer& killer);
    void deliver(GamePlayer& player, const TeamRow& statue);

    // Blocks and tools.
    void prepareBlock() const;
    void prepareMine();
    void prepareTool() const;
    /// A position within the ranges whose block is the fill block; none when a bounded search finds none.
    std::optional<Vector3i> randomPosition(const Span& x, const Span& y, const Span& z);
    bool onBlockBreak(Rakssid rakssid, int blockId, const Vector3i& position);
    void onBlockStartBreak(Rakssid rakssid, int blockId, const Vector3i& position);

    // Merchants and figures.
    void prepareNpc();
    void prepareMerchant();
    void prepareUpgradeMerchants();
    void onBuyUpgradeProp(Rakssid rakssid, int id);

    common::WaitingCountdown waiting{room, {.startsOnFullRoom = true, .tipSeconds = 60}};
    GameTimeTask gameTimeTask;

    // Jewels: those that lie in the world, by id; each row's last figure; the statues by team row.
    std::map<int, GameJewel> jewelsInWorld;
    std::map<int, GameJewel> placedJewels;
    std::map<int, EntityId> statues;
    bool isResourceFull = false;
    bool isDiscover = false;

    /// The hit points left of a block that has been hit and not yet removed, by its position's text.
    std::map<std::string, double> blockHp;
    std::vector<GameMerchant> merchants;
    std::vector<EntityId> upgradeMerchants;
    std::vector<EntityId> tipNpcs;
};

} // namespace gamelayer::g1024
