#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Game/g1035/server/GameConfig.h"
#include "Game/g1035/server/GamePlayer.h"
#include "engine_base/Random.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/player/Players.h"
#include "engine_server/task/GameTimeTask.h"

namespace gamelayer::host {
class RulesApi;
class TolvrinPanelApi;
struct ExplosionAttributes;
} // namespace gamelayer::host

namespace gamelayer::g1035 {

/// One exploration round on the server. The room closes to logins once enough players are there, and waits until one
/// of them asks to begin. After a countdown they break their way through the rooms, free caged chests with plates,
/// loot them and hand in items for tasks, which lengthen the play. Then an exit gate takes them home, and at the end of
/// the wait everybody is mailed his haul and sent back to the home mode, and the server closes.
class GameMatch {
public:
    GameMatch(Room& matchRoom, const Field& configFile);

    /// The host's switches of the mode.
    static void onLoad(Room& room);

    std::string_view phase() const;

    const GameConfig config;
    Players<GamePlayer> players;
    host::TolvrinPanelApi& panels;

private:
    void registerListeners();
    void registerWorldRules();

    // The match, in the order of play.
    void initMatch();
    void resetGame();
    /// The draws of a match start from the second on the clock.
    void reseed();
    void onTick(Ticks ticks);
    void ifWaitingPlayer();
    void waitForPlayerToStart();
    void ifWaitingPlayerToStart();
    void onBeginRequest(Rakssid requester);
    void readyToStart();
    void ifReadyToStart();
    void startGame();
    void ifStart();
    void doGameOver();
    void ifGameOver();
    void cleanPlayer();
    /// The last ten seconds of a countdown are heard.
    void soundLastSeconds(int left);

    // Players.
    LoginAnswer onPlayerLogin(const host::ClientPeerPtr& peer);
    void onPlayerReady(GamePlayer& player);
    void onPlayerQuit(GamePlayer& player);
    void onPlayerMove(GamePlayer& player, const Vector3& to);
    bool onPlayerHurt(std::string_view damageType) const;
    bool onPlayerDied(GamePlayer& dead);
    void onPlayerRespawn(GamePlayer& player);
    void onChangeCurrentItemInfo(GamePlayer& player, int itemIndex);
    void savePlayerData(GamePlayer& player, bool immediate);
    void saveInventoryByMail(GamePlayer& player);
    void saveAllInventoryByMail();
    void sendHome(GamePlayer& player);

    // Tasks and purchases.
    void onFinishTask(GamePlayer& player, int itemId, int num);
    void completeTask(GamePlayer& player, MatchTask& task);
    void onPlayerBuyGoodsAddItem(GamePlayer& player, int itemId, int itemMeta, int itemNum);

    // Rooms, plates and chests.
    bool onBlockBreakWithMeta(Rakssid rakssid, int blockId, int blockMeta, const Vector3i& pos, int itemId,
                              int stackIndex);
    void showWearOfBreak(GamePlayer& player, int itemId, int selectedSlot);
    bool onBlockPlace(Rakssid rakssid, int itemId, int meta, const Vector3i& pos) const;
    bool onBlockSwitch(EntityId entityId, bool down, int blockId, const Vector3i& pos) const;
    void onBlockPressurePlateWeighted(EntityId entityId, int power, int blockId, const Vector3i& pos);
    void onBlockTNTExplode(host::ExplosionAttributes& attr) const;
    bool onBlockTNTExplodeBreakBlock(const Vector3i& pos, int blockId) const;
    bool mayDropOre(int blockId) const;
    bool onChestOpenSpHandle(const Vector3i& pos, EntityId entityId);
    void onFindRoom(const GamePlayer& player, int roomId, int roomType);
    void onFindBox();

    Room& room;
    host::RulesApi& rules;
    /// The generator of the task and chest draws, reseeded from the clock at the reset and at the task draw.
    Random random = room.random().fork();
    TaskConfig tasks;
    Status curStatus = Status::Init;
    Ticks curTick = 0;
    /// Set once the start count is reached, and never cleared: from then on logins are refused.
    bool hasStartGame = false;
    bool isFirstReady = true;
    Ticks gameWaitPlayerToStart = 0;
    Ticks gameReadyToStarTick = 0;
    Ticks gameTick = 0;
    Ticks gameOverTick = 0;
    /// Seconds of play, lengthened by completed tasks.
    int gameTime = 0;
    int leftBox = 0;
    int leftRoom = 0;
    std::vector<int> findRoomIdList;
    /// The end of the wait has mailed, sent home and closed.
    bool isEndDone = false;
    /// The last power of each weighted plate that has told one.
    std::map<Vector3i, int> pressure_info;
    /// The looted chests, with who looted each.
    std::map<Vector3i, EntityId> chest;
    GameTimeTask gameTimeTask{room, [this] { curStatus = Status::WaitingPlayer; },
                              [this](Ticks ticks) { onTick(ticks); }};
};

} // namespace gamelayer::g1035
