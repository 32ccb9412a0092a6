#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine_base/timer/LuaTimer.h"
#include "engine_client/Client.h"

namespace gamelayer {

class ConfigLoader;
class UITimerMgr;

namespace host {
class PrefsApi;
}

namespace client {

class BaseListener;
class CommonActivity;
class CommonDataEvents;
class CustomDialog;
class EngineWorld;
class GMHelper;
class GUIAnimManager;
class EntityCache;
class GUICheckMoneyContent;
class GUIManager;
class Game;
class Lang;
class Listener;
class MaxRecordHelper;
class PacketSender;
class ProbabilityDialog;
class PayHelper;
class PlayerManager;
class PlayerWallet;
class SumRecharge;
class TaskQueueManager;
struct GameEvents;

/// One game on a client: it owns all that ends with the game, and fixes the order of work at each host event.
///
/// It exists from before the plug-in is made. The world, the screens, the senders and the language texts come only
/// with `GameReadyEvent`, while frames, common data and spawns may come earlier.
class ClientGame {
public:
    explicit ClientGame(Client& owningClient);
    ClientGame(const ClientGame&) = delete;
    ClientGame& operator=(const ClientGame&) = delete;
    ~ClientGame();

    /// "g1001" until `GameInitEvent` names the real one.
    const std::string& getGameType() const { return gameType; }

    BaseListener& baseListener();
    CommonDataEvents& commonDataEvents();
    ConfigLoader& configLoader();
    EngineWorld& engineWorld();
    EntityCache& entityCache();
    Game& facade();
    GameEvents& gameEvents();
    Lang& lang();
    Listener& listener();
    MaxRecordHelper& maxRecordHelper();
    PacketSender& packetSender();
    PayHelper& payHelper();
    PlayerManager& playerManager();
    PlayerWallet& playerWallet();
    TaskQueueManager& taskQueueManager();
    UITimerMgr& uiTimerMgr();

    GUIManager& guiManager();
    GUIAnimManager& guiAnimManager();
    CustomDialog& customDialog();
    ProbabilityDialog& probabilityDialog();
    /// Null until it has been made, before the plug-in's game-ready callback.
    SumRecharge* sumRecharge();
    /// Throws until it has been made, after the plug-in's game-ready callback.
    GUICheckMoneyContent& checkMoneyContent();
    /// Null before `GameInitEvent`, and wherever GM is not open.
    GMHelper* gmHelper();
    /// Null until it has been made, after the dialogs.
    CommonActivity* commonActivity();

    // These outlive the game.
    Client& client() { return owner; }
    host::client::ClientHostApi& host() { return owner.host(); }
    host::PrefsApi& prefs();
    LogUtil& log() { return owner.log(); }
    Guard& guard() { return owner.guard(); }
    LuaTimer& timer() { return owner.timer(); }
    ClientHelper& clientHelper() { return owner.clientHelper(); }
    FileUtil& fileUtil() { return owner.fileUtil(); }
    GameAnalytics& gameAnalytics() { return owner.gameAnalytics(); }
    MsgSender& msgSender() { return owner.msgSender(); }
    SoundUtil& soundUtil() { return owner.soundUtil(); }
    WebService& webService() { return owner.webService(); }

private:
    friend class Client;
    struct Services;

    void loadPlugin(const PluginFactory& factory);
    void init(std::string_view type);
    void subscribeGameEvents();
    void subscribeLayoutEvents();
    void onLoadMap(std::string_view mapPath, std::string_view rootPath);
    void onGameReady();
    void onTick(Millis frameTime);
    void onGameOver(std::string_view message);
    /// Never fails, so that the next game starts clean whatever this one's code does.
    void destroy();
    void resetServices();

    Client& owner;
    std::string gameType = "g1001";
    std::unique_ptr<Services> services;
    std::unique_ptr<Plugin> plugin;
};

} // namespace client
} // namespace gamelayer
