// The road from game init over login and ready to logout.

#include "engine_server/listener/BaseListener.h"

#include "engine_base/loader/ConfigLoader.h"
#include "engine_base/payload/DataBuilder.h"
#include "engine_base/timer/LuaTimer.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/BaseMain.h"
#include "engine_server/GMHelper.h"
#include "engine_server/GameEvents.h"
#include "engine_server/GameGroupManager.h"
#include "engine_server/GameServer.h"
#include "engine_server/RewardManager.h"
#include "engine_server/Room.h"
#include "engine_server/RoomExtension.h"
#include "engine_server/analytics/GameAnalytics.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/exp/UserExpManager.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/network/PacketSender.h"
#include "engine_server/player/AppProps.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerIdentityCache.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/record/MaxRecordHelper.h"
#include "engine_server/task/CommonTask.h"
#include "engine_server/util/FileUtil.h"
#include "engine_server/web/WebService.h"
#include "engine_server/world/EngineWorld.h"
#include "host/EngineApi.h"
#include "host/EventBus.h"
#include "host/server/AnalyticsApi.h"
#include "host/server/HostApi.h"
#include "host/server/NetworkApi.h"

namespace gamelayer::server {

using namespace host;

// The caller names the event; the result and the arguments are deduced from the handler. The
// stored callback holds a bare `this`, so the listener must live as long as the callback may be
// called.
template <class Event, class Result, class... Args>
void BaseListener::subscribe(Result (BaseListener::*handler)(Args...)) {
    room.events().registerCallBack<Event>([this, handler](Args... args) { return (this->*handler)(args...); });
}

// `PlayerReconnectSuccessEvent` and `ReceiveRoomCommonMsgEvent` ask nothing of the framework.
void BaseListener::init() {
    subscribe<GameInitEvent>(&BaseListener::onGameInit);
    subscribe<PlayerLoginEvent>(&BaseListener::onPlayerLogin);
    subscribe<PlayerLogoutEvent>(&BaseListener::onPlayerLogout);
    subscribe<PlayerReadyEvent>(&BaseListener::onPlayerReady);
    subscribe<PlayerAttackedEvent>(&BaseListener::onPlayerHurt);
    subscribe<PlayerFirstSpawnEvent>(&BaseListener::onPlayerFirstSpawn);
    subscribe<PlayerRespawnEvent>(&BaseListener::onPlayerRespawn);
    subscribe<PlayerDieEvent>(&BaseListener::onPlayerDied);
    subscribe<PlayerDieTipEvent>(&BaseListener::onPlayerDiedTip);
    subscribe<PlayerMoveEvent>(&BaseListener::onPlayerMove);
    subscribe<PlayerAfterRespawnEvent>(&BaseListener::onPlayerAfterRespawn);
    // This event comes from `gameEvents()`, while `subscribe` registers with `events()`, so it is
    // bound by hand.
    room.gameEvents().GetDataFromDBEvent.registerCallBack(std::bind_front(&BaseListener::onGetDataFromDB, this));
    subscribe<ClientCommonDataEvent>(&BaseListener::onClientCommonData);
    subscribe<SpawnEntityEvent>(&BaseListener::onSpawnEntity);
    subscribe<RemoveEntityEvent>(&BaseListener::onRemoveEntity);
    subscribe<SavePlayerDBDataEvent>(&BaseListener::onSavePlayerDBData);
    subscribe<PlayerDynamicAttrEvent>(&BaseListener::onPlayerDynamicAttr);
    subscribe<GameStatusChangeEvent>(&BaseListener::onGameStatusChange);
}

bool BaseListener::onGameInit(std::string_view gamePath, std::string_view version, const std::shared_ptr<World>& world,
                              const ServerConfig& config) {
    // The flag is set before any work, so a failed start cannot be tried again. A second call
    // throws outside the `try` and so does not abandon a room that is already running.
    if (std::exchange(hasHadGameInit, true)) throw UsageError("a room is initialised only once");
    room.baseMain().onGameInit(version, config);
    try {
        startRoom(gamePath, world, config);
    } catch (...) {
        // The room is given up first, and the exception then goes on to the caller.
        room.abandon();
        throw;
    }
    return true;
}

void BaseListener::startRoom(std::string_view gamePath, const std::shared_ptr<World>& world,
                             const ServerConfig& config) {
    // The folder keeps its trailing slash: `maps/a/config.yml` gives `maps/a/`.
    const std::string mapFolder = StringUtil::replaceAll(gamePath, "config.yml", "");
    // A map's precompiled files are made for the client.
    room.configLoader().setBinaryEnabled(false);
    room.configLoader().setMapPath(mapFolder);
    room.fileUtil().setMapPath(mapFolder);
    room.engineWorld().setWorld(world);
    room.gameServer().setServerConfig(config);
    room.appProps().init();
    room.webService().init(config);
    commonTask.start();

    PlayerManager& players = room.playerManager();
    players.setMaxPlayer(config.maxPlayers);
    players.setRoomMaxPlayer(config.maxPlayers);
    players.setWatchMode(config.watchMode);
    players.setPrivateParty(config.isPrivateParty);
    room.gmHelper().init();
    // The mode is called once the paths, the world, the server config and the player limits are
    // set, so it can use them. An exception from it ends in `onGameInit`, which abandons the room.
    if (const auto callback = callbackOf<GameInitEvent>()) (*callback)(room.fileUtil().getConfigFromYml("config"));

    room.userExpManager().requestRule();
    room.playerIdentityCache().init();
    room.host().analytics().asyncInit(3);
    room.maxRecordHelper().init();
    room.extensions().call(&RoomExtension::onGameInit);
}

// Tries the cases in order: watcher, player already registered, full room, and last the mode's
// answer. Because of this order a full room stops neither a watcher nor a returning player. The
// result is false for a watcher, true for a refusal, and otherwise what `DBManager` answers.
bool BaseListener::onPlayerLogin(const ClientPeerPtr& peer, std::string_view clientInfo, bool enableIndie,
                                 std::optional<int> gameTimeToday) {
    const UserId userId = peer->getPlatformUserId();
    PlayerManager& players = room.playerManager();
    const bool isChina = room.baseMain().isChina();
    room.packetSender().sendLuaCommonData(peer->getRakssid(), "ServerInfo",
                                          DataBuilder{}.addParam("isChina", isChina).getData());

    const auto attributes = room.host().roomManager().getUserAttrInfo(userId);
    if (attributes && attributes->followEnterType == FollowEnterType::Watch) {
        admitWatcher(peer);
        return false;
    }
    if (const PlayerPtr known = players.getPlayerByUserId(userId)) return admitAgain(*known, peer);
    if (players.isPlayerFull()) return refuse(*peer, IMessages::msgGamePlayerIsEnough, GameOverCode::PlayerIsEnough);

    // Stored before the mode is asked; `refuse` removes it again if the mode says no.
    room.gameAnalyticsCache().addClientInfo(userId, clientInfo);
    const LoginAnswer answer = askMode(peer);
    if (answer.code == GameOverCode::GameStarted) return refuse(*peer, IMessages::msgGameHasStarting, answer.code);
    // Of the mode's refusals only `GameStarted` keeps its own message and code; the others reach
    // the client as a plain game over.
    if (answer.code != GameOverCode::Success) return refuse(*peer, IMessages::msgGameOver, GameOverCode::GameOver);

    BasePlayer& player = *answer.player;
    players.addPlayer(answer.player);
    const bool limitsMinors = isChina && room.host().engine().getQeldPlatform().isLinux();
    // Where the limit applies, a missing time counts as 0. Elsewhere the field is -1 even if the
    // host gave a time, so 0 and -1 must be kept apart.
    player.gameTimeToday = limitsMinors ? gameTimeToday.value_or(0) : -1;
    player.enableIndie = enableIndie;
    // Asked again after `addPlayer`, so the login that takes the last place is the one that sends
    // the start.
    if (players.isPlayerFull()) room.host().match().sendStartGame(players.getPlayerCount());
    if (answer.status) room.host().match().sendGameStatus(player.rakssid, *answer.status);
    // Runs only now, so that the mode's follow-up finds the player in the registry.
    if (answer.afterAdd) answer.afterAdd();
    return room.dbManager().onPlayerLogin(player);
}

void BaseListener::admitWatcher(const ClientPeerPtr& peer) {
    PlayerManager& players = room.playerManager();
    const auto watcher = std::make_shared<BasePlayer>(room, peer);
    players.addWatcher(watcher);
    room.packetSender().sendPlayerDBReady(watcher->rakssid);
    // Takes one more than he has: at 20 health he loses 21.
    watcher->subHealth(watcher->getHealth() + 1);
    watcher->sendLoginResult(true, watcher->dynamicAttr.team, "", players.getPlayerCount(), players.getMaxPlayer());
}

bool BaseListener::admitAgain(BasePlayer& player, const ClientPeerPtr& peer) {
    // A closing server has made its last saves and sent everybody off. Taken over, he would play on until the stop,
    // which comes before his logout, and nothing he did from then on would be saved. He stays for his leaving.
    if (room.gameServer().isCloseServer()) {
        room.host().match().sendGameover(peer->getRakssid(), IMessages::msgGameOver, GameOverCode::GameOver);
        return true;
    }
    // The registered player object is kept and gets the new peer; `addPlayer` and the mode's login
    // callback are not run again.
    player.takeOver(peer);
    // His ready callback will read the documents again, and must not find them older than he is.
    room.dbManager().callSavePlayerData(player);
    return room.dbManager().onPlayerLogin(player);
}

LoginAnswer BaseListener::askMode(const ClientPeerPtr& peer) {
    const auto callback = callbackOf<PlayerLoginEvent>();
    LoginAnswer answer = callback ? (*callback)(peer) : LoginAnswer{};
    // The mode may answer with success and no player of its own. The plain one made here is what
    // lets `onPlayerLogin` dereference the player after a success.
    if (answer.code == GameOverCode::Success && !answer.player) answer.player = makePlayer<BasePlayer>(room, peer);
    return answer;
}

bool BaseListener::refuse(const ClientPeer& peer, MessageId message, GameOverCode code) {
    room.gameAnalyticsCache().removeCache(peer.getPlatformUserId());
    room.host().match().sendGameover(peer.getRakssid(), message, code);
    return true;
}

void BaseListener::onPlayerReady(Rakssid rakssid) {
    const std::string& roomType = room.baseMain().gameTypes().room;
    // Watchers are looked up first and leave here, so neither the mode's ready callback nor the
    // document steps run for them.
    if (const PlayerPtr watcher = room.playerManager().getWatcherByRakssid(rakssid)) {
        room.packetSender().sendDataReport(rakssid, "follow_watch", roomType);
        return enterFollowMode(watcher);
    }
    const auto callback = callbackOf<PlayerReadyEvent>();
    if (!callback) return;
    const PlayerPtr player = room.playerManager().getPlayerByRakssid(rakssid);
    if (!player) return room.host().match().sendGameover(rakssid, IMessages::msgGameOver, GameOverCode::ReadyNoPlayer);

    room.dbManager().beforePlayerReady(*player);
    // Set before the callback, so that a logout inside it can clear the flag and be noticed
    // afterwards.
    player->isReady = true;
    const NightVision nightVision = (*callback)(*player);
    // The flag was true when the callback began, so false means that he was logged out meanwhile.
    // The shared pointer still keeps the object alive, but the steps below are no longer for him.
    const bool wasLoggedOutByMode = !player->isReady;
    if (wasLoggedOutByMode) return;
    room.dbManager().onPlayerReady(*player);
    // The extensions hear that he may be saved once the documents have finished their own ready
    // step, and before they hear `onPlayerReady`.
    room.extensions().call(&RoomExtension::onPlayerMaySave, *player);
    if (nightVision > 0) player->addNightVisionPotionEffect(nightVision);
    if (player->dynamicAttr.followEnterType == FollowEnterType::Play) {
        room.packetSender().sendDataReport(rakssid, "follow_game", roomType);
    }
    room.extensions().call(&RoomExtension::onPlayerReady, *player);
}

void BaseListener::enterFollowMode(const PlayerPtr& watcher) {
    const PlayerPtr followed = room.playerManager().getPlayerByUserId(watcher->dynamicAttr.targetUserId);
    // The followed player may not be registered; the watcher then stays where he is and gets no
    // follow message.
    if (!followed) return;
    watcher->addNightVisionPotionEffect(alwaysNightVision);
    watcher->teleportPos(followed->getPosition());
    room.gameEvents().PlayerIntoFollowModeEvent.invoke(*watcher, *followed);
    // The timer holds the watcher weakly: if he is gone within the 10 ms, it does not keep him
    // alive and the callback does nothing.
    const auto fly = [weak = std::weak_ptr{watcher}] {
        if (const PlayerPtr flier = weak.lock()) {
            flier->setAllowFlying(true);
            flier->setFlying(true);
        }
    };
    room.luaTimer().schedule(fly, 10ms);
    room.packetSender().sendIntoFollowMode(watcher->rakssid, followed->userId);
    room.packetSender().sendJoinGameStatus(watcher->rakssid, room.playerManager().getJoinGameStatus());
}

bool BaseListener::onPlayerLogout(Rakssid rakssid) {
    PlayerManager& players = room.playerManager();
    if (const PlayerPtr watcher = players.getWatcherByRakssid(rakssid)) {
        // A watcher is only taken off the list and loses his handles; nothing is saved for him,
        // and the mode's logout callback does not hear of him.
        players.subWatcher(*watcher);
        watcher->dropHandles();
        return true;
    }
    const PlayerPtr player = players.getPlayerByRakssid(rakssid);
    // A peer refused by a full room or by the mode was never added, so his logout ends here.
    if (!player) return false;

    // Whatever fails on the way, he must leave the registry and have his last save.
    Guard& guard = room.guard();
    room.gameGroupManager().removeUser(player->userId);
    room.extensions().callGuarded(guard, PlayerLogoutEvent::name, &RoomExtension::onPlayerLogout, *player);
    // A batch only leaves while he is registered, so his session ends here.
    room.gameAnalytics().sessionEnd(player->userId, room.clock().now() - player->inGameTime);
    room.gameAnalyticsCache().forceSendEvents(player->userId);
    // He is removed before the mode is called, so its callback sees a registry without him. The
    // local pointer keeps the object alive until the clean-up is over. Removal and callback are
    // guarded separately, so that a failure in the first does not skip the second.
    guard.run(PlayerLogoutEvent::name, [&] { players.subPlayer(*player); });
    if (const auto callback = callbackOf<PlayerLogoutEvent>()) {
        guard.run(PlayerLogoutEvent::name, [&] { (*callback)(*player); });
    }
    cleanUpAfter(*player);
    return true;
}

// Saves first and only then drops what was cached for the user, so that the save still finds his
// documents in place. A player who was kicked out is not saved here, but his caches go all the
// same.
void BaseListener::cleanUpAfter(BasePlayer& player) {
    DBManager& documents = room.dbManager();
    // Before his ready flag is cleared, since only a ready player is saved.
    if (!player.isKickOut) documents.callSavePlayerData(player);
    player.onPlayerLogout();
    if (documents.isAutoCache()) documents.removeCache(player.userId);
    room.rewardManager().removeRewardCache(player.userId);
    room.gameAnalyticsCache().removeCache(player.userId);
    room.maxRecordHelper().onPlayerLogout(player.userId);
    // Comes last, so the extensions hear of it when the save has been called and the caches are
    // cleared.
    room.extensions().call(&RoomExtension::onPlayerGone, player);
}

} // namespace gamelayer::server
