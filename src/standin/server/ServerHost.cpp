/*
 * Answers the server interfaces of the game layer without an engine behind them. A call on
 * `ServerHost` hands out a subject held in `CoreSubjects`; the subject writes the call to the
 * trace and, where the layer or a client can see an effect, also changes the host's fields, the
 * world, or the screen and body of a `Connection`. HTTP requests are the exception: they pass
 * straight to the shared `WebPlatform`. Effects that must not happen inside the call, such as
 * client hooks and the end of the process, go through the `Link`, which the subjects share with
 * the world. `connect` adds the connections that the player calls work on, and the destructor
 * detaches the link before anything else goes.
 */
#include "standin/server/ServerHost.h"

#include <algorithm>

#include "engine_base/define/EntityType.h"
#include "host/server/AnalyticsApi.h"
#include "host/server/NetworkApi.h"
#include "host/server/PlatformApi.h"
#include "host/server/PlayerApi.h"
#include "host/server/ShopApi.h"
#include "host/server/SoundApi.h"
#include "standin/platform/PayService.h"
#include "standin/server/Subject.h"
#include "standin/server/Timers.h"

namespace gamelayer::standin {
namespace {

using namespace host;

// Counts by message number. A number not seen before starts from a default entry with `times` 0,
// so its first use stores 1 and its second 2. The name is kept as a view and not as a copy, so its
// characters must outlive `sentMessages`.
void note(ServerHost& server, MessageId message) {
    ServerHost::SentMessage& sent = server.sentMessages[message.number];
    sent = {message.name, sent.times + 1};
}

struct Analytics final : Subject<AnalyticsApi> {
    using Subject::Subject;

    void asyncInit(int retries) override {
        record("asyncInit", retries);
        // The result comes as an event through the link and not as a return value. Set
        // `enablesAnalytics` before the layer calls `asyncInit` if the event is to reflect it.
        server.link->raiseLater<GameAnalyticsInitEvent>(server.enablesAnalytics, server.link->scheduler.now(),
                                                        std::string{"G1"}, std::string{"Standin"});
    }
    void asyncEvents(Rakssid player, std::string_view json, int retries) override {
        record("asyncEvents", player, json, retries);
    }
};

/// The platform as one server sees it: replies end with the process.
struct Http final : Subject<HttpApi> {
    using Subject::Subject;

    // Only the handler is wrapped, not the request: what the layer asks for reaches the web
    // platform at once, even if the reply then finds the process ended. The same holds for the
    // three methods below, and none of them writes to the trace here.
    void asyncGet(const std::string& url, const QueryParams& params, Handler handler) override {
        server.web.asyncGet(url, params, server.link->whileRunning(std::move(handler)));
    }
    void asyncPost(const std::string& url, const QueryParams& params, const std::string& body,
                   Handler handler) override {
        server.web.asyncPost(url, params, body, server.link->whileRunning(std::move(handler)));
    }
    void asyncPut(const std::string& url, const QueryParams& params, const std::string& body,
                  Handler handler) override {
        server.web.asyncPut(url, params, body, server.link->whileRunning(std::move(handler)));
    }
    void asyncDelete(const std::string& url, const QueryParams& params, const std::string& body,
                     Handler handler) override {
        server.web.asyncDelete(url, params, body, server.link->whileRunning(std::move(handler)));
    }
};

struct Match final : Subject<MatchApi> {
    using Subject::Subject;

    // The flag shows only where it is given, so that the traces of modes that never give it read as before.
    void sendStartGame(int playerCount, std::optional<bool> started) override {
        // The test is for presence, not for the value: a given `false` is still traced as a second
        // argument, and only an absent flag takes the short form.
        if (started) return record("sendStartGame", playerCount, *started);
        record("sendStartGame", playerCount);
    }
    void sendGameStatus(Rakssid target, GameStatus status) override { record("sendGameStatus", target, status); }
    void broadCastPlayerLifeStatus(UserId user, bool isLife) override {
        record("broadCastPlayerLifeStatus", user, isLife);
    }
    void sendPlayerSettlement(Rakssid player, std::string_view json, bool flag) override {
        record("sendPlayerSettlement", player, json, flag);
        // The screen keeps each settlement in the order sent, so a second one does not replace the
        // first. The flag goes to the trace alone.
        with(player, [&](Connection& connection) { connection.screen.playerSettlements.emplace_back(json); });
    }
    void sendGameSettlement(Rakssid player, std::string_view json, bool flag) override {
        record("sendGameSettlement", player, json, flag);
        with(player, [&](Connection& connection) { connection.screen.gameSettlements.emplace_back(json); });
    }
    void sendGameover(Rakssid player, MessageId message, GameOverCode code) override {
        note(server, message);
        record("sendGameover", player, message, code);
        with(player, [&](Connection& connection) { sendOff(connection, message, code); });
    }
    void sendGameoverByPlatformUserId(UserId user, std::string_view textKey, GameOverCode code) override {
        record("sendGameoverByPlatformUserId", user, textKey, code);
        // The loop does not stop at the first match, because after a new login the user's earlier
        // connection can still be open beside the new one. There is a text key here and no
        // `MessageId`, so `sentMessages` stays as it is and the screen gets a code without a
        // message.
        for (const auto& connection : server.connections()) {
            if (connection->getPlatformUserId() == user) sendOff(*connection, std::nullopt, code);
        }
    }
    void resetMap() override {
        record("resetMap");
        server.world->undoChanges();
    }
    void sendResetGame(int playerCount) override { record("sendResetGame", playerCount); }
    void syncGameTimeShowUi(Rakssid target, bool isShown, int seconds) override {
        record("syncGameTimeShowUi", target, isShown, seconds);
    }
    void sendSettlement(Rakssid player, std::string_view gameType, std::string_view json) override {
        record("sendSettlement", player, gameType, json);
    }
    void sendPlayerTeamInfo(std::string_view json) override { record("sendPlayerTeamInfo", json); }
    void changePlayerTeam(Rakssid viewer, UserId changed, int team) override {
        record("changePlayerTeam", viewer, changed, team);
    }
    void updateMemberLeftAndKill(Rakssid player, int playersLeft, int kills) override {
        record("updateMemberLeftAndKill", player, playersLeft, kills);
    }

    // The first send-off wins. If a player is sent off with code A and then with code B, the
    // screen still shows A and the message that came with it, as both are set together. The
    // request to leave is made each time.
    static void sendOff(Connection& connection, std::optional<MessageId> message, GameOverCode code) {
        if (!connection.screen.gameOverCode) {
            connection.screen.gameOverMessage = message;
            connection.screen.gameOverCode = code;
        }
        connection.leaveAfterSendOff();
    }
};

struct Messages final : Subject<MessageApi> {
    using Subject::Subject;

    void broadCastMsgByType(Rakssid target, DisplayKind kind, int seconds, MessageId message,
                            std::string_view args) override {
        // Counted once per call, however many players the target covers. `broadCastMsg` below
        // carries plain text without a number, so it is not counted.
        note(server, message);
        record("broadCastMsgByType", target, kind, seconds, message, args);
    }
    void broadCastMsg(Rakssid target, DisplayKind kind, int seconds, std::string_view text) override {
        record("broadCastMsg", target, kind, seconds, text);
    }
    void sendKillMsg(Rakssid target, std::string_view json) override { record("sendKillMsg", target, json); }
    void notifyGetItem(Rakssid player, int itemId, int itemMeta, int itemNum) override {
        record("notifyGetItem", player, itemId, itemMeta, itemNum);
    }
    void notifyKills(Rakssid killer, std::string_view icon, int sound, int stayMs, int animateMs) override {
        record("notifyKills", killer, icon, sound, stayMs, animateMs);
    }
    void sendSupplyTip(Rakssid player, int kind, std::string_view image, double value) override {
        record("sendSupplyTip", player, kind, image, value);
    }
    void notifyGetGoods(Rakssid player, std::string_view image, double count) override {
        record("notifyGetGoods", player, image, count);
    }
};

// Traces what is sent to clients and passes part of it on to them. Money and common data end in
// `deliver`, which calls the client's hook in a later step, so the layer never runs client code
// inside its own call.
struct Network final : Subject<NetworkApi> {
    using Subject::Subject;

    void sendPlayerDBDataReady(Rakssid player) override {
        record("sendPlayerDBDataReady", player);
        with(player, std::mem_fn(&Connection::onDataReady));
    }
    void sendInitMoney(Rakssid player, std::int64_t diamondBlues, std::int64_t diamondGolds,
                       std::int64_t golds) override {
        record("sendInitMoney", player, diamondBlues, diamondGolds, golds);
        with(player, [&](Connection& connection) {
            deliver(connection, &Connection::ClientHooks::onInitMoney, Balances{diamondBlues, diamondGolds, golds});
        });
    }
    void sendServerCommonData(Rakssid player, std::string_view name, std::string_view key,
                              std::string_view data) override {
        record("sendServerCommonData", player, name, key, data);
        with(player, [&](Connection& connection) { send(connection, name, key, data); });
    }
    void broadCastServerCommonData(std::string_view name, std::string_view key, std::string_view data) override {
        record("broadCastServerCommonData", name, key, data);
        for (const auto& connection : server.connections()) send(*connection, name, key, data);
    }
    // Everybody sees everything here.
    void sendServerCommonDataToTrackingPlayers(EntityId entity, std::string_view name, std::string_view key,
                                               std::string_view data) override {
        record("sendServerCommonDataToTrackingPlayers", entity, name, key, data);
        for (const auto& connection : server.connections()) send(*connection, name, key, data);
    }

    // The advert flag is set at once, whether or not the client has a hook, and is not cleared
    // here. Name and key must match as a pair: "VideoAdTipData" with "RespawnAd" sets it,
    // "TipDialogData" with "RespawnAd" does not. The views are copied into strings because the
    // hook runs after the caller's buffers may be gone.
    void send(Connection& connection, std::string_view name, std::string_view key, std::string_view data) const {
        const bool offersRespawnAdvert =
            (name == "TipDialogData" && (key == "VelmarshRespawnAd" || key == "PellgrinRespawnAd")) ||
            (name == "VideoAdTipData" && key == "RespawnAd");
        if (offersRespawnAdvert) connection.screen.offersAdvert = true;
        deliver(connection, &Connection::ClientHooks::onCommonData, std::string{name}, std::string{key},
                std::string{data});
    }

    // `hook` is a pointer to a member of `ClientHooks`, so one template serves hooks of different
    // signatures. A client without the hook at the time of sending gets nothing, even if it sets
    // the hook before the step would have run. The arguments are taken by value since they must
    // last until then, and the captured shared pointer keeps the connection alive as long.
    template <class Hook, class... Args>
    void deliver(Connection& connection, Hook hook, Args... args) const {
        if (!(connection.client.*hook)) return;
        server.link->post([target = connection.shared_from_this(), hook, args...] {
            // The hook is looked up again because the client may have been replaced since the
            // post, as the host's destructor does. Calling a copy lets a hook replace `client`
            // while it is running.
            if (const auto receive = target->client.*hook) receive(args...);
        });
    }
};

struct PlatformLink final : Subject<PlatformApi> {
    using Subject::Subject;

    void platformOrderDispose(UserId user, std::string_view platformAddress, std::string_view orderId,
                              bool isConsume) override {
        record("platformOrderDispose", user, platformAddress, orderId, isConsume);
        // The order's state lives in the web platform's pay service and not in this host, so it
        // outlasts the server that disposed of it.
        server.web.service<PayService>().dispose(user, orderId, isConsume);
    }
    void sendEnterOtherGame(Rakssid player, std::string_view gameType, UserId targetId,
                            std::string_view mapId) override {
        record("sendEnterOtherGame", player, gameType, targetId, mapId);
        // With `movesPlayers` off the call leaves only its trace and the player stays. The target
        // user and the map are traced but decide nothing here.
        if (server.movesPlayers) with(player, std::mem_fn(&Connection::closeLater));
    }
    void sendAppExpResult(const ExpResult& result) override {
        record("sendAppExpResult", result.userId, result.curLv, result.toLv, result.addExp, result.curExp, result.toExp,
               result.averageUpExp, result.status);
    }
    void sendRankData(Rakssid player, EntityId npc, std::string_view json) override {
        record("sendRankData", player, npc, json);
    }
};

struct Players final : Subject<PlayerApi> {
    using Subject::Subject;

    // The yaw stays as it was; `resetPosWithYaw` sets both.
    void resetPos(Rakssid player, const Vector3& position) override {
        record("resetPos", player, position);
        with(player, [&](Connection& connection) { connection.body().state.position = position; });
    }
    void resetPosWithYaw(Rakssid player, const Vector3& position, double yaw) override {
        record("resetPosWithYaw", player, position, yaw);
        with(player, [&](Connection& connection) {
            connection.body().state.position = position;
            connection.body().state.yaw = yaw;
        });
    }
    void sendRespawnCountDown(Rakssid player, int seconds) override { record("sendRespawnCountDown", player, seconds); }
    void sendRefreshActor(EntityId entity) override { record("sendRefreshActor", entity); }
    void showPlayerOperation(Rakssid viewer, UserId shown) override { record("showPlayerOperation", viewer, shown); }
    void sendSetMoveState(Rakssid player, int state) override { record("sendSetMoveState", player, state); }
    void setDisarmament(Rakssid player, bool disarmed) override { record("setDisarmament", player, disarmed); }
};

struct RoomManager final : Subject<RoomManagerApi> {
    using Subject::Subject;

    // Reads what `connect` stored, and leaves no trace. A user who was not announced gives an
    // empty optional, which the layer has to expect.
    std::optional<UserAttr> getUserAttrInfo(UserId user) const override {
        const auto found = server.attributes.find(user);
        return found != server.attributes.end() ? std::optional{found->second} : std::nullopt;
    }
    void sendUserOut(UserId user, std::string_view requestId) override { record("sendUserOut", user, requestId); }
};

struct Process final : Subject<ServerApi> {
    using Subject::Subject;

    void setServerGameType(std::string_view gameType) override { record("setServerGameType", gameType); }
    void setInitPos(const Vector3& position) override {
        record("setInitPos", position);
        server.initPos = position;
    }
    bool getEnableRoom() const override { return server.hasRoomService; }
    void stopServer() override {
        record("stopServer");
        server.wasAskedToStop = true;
        // The detach is posted so that the layer's code that asked for the stop can return first.
        // `wasAskedToStop` is set even if `obeysStop` is off, so a refused request can still be
        // seen.
        if (server.obeysStop) server.link->post([link = server.link.get()] { link->detach(); });
    }
};

struct Shop final : Subject<ShopApi> {
    using Subject::Subject;

    void addCommodity(int listIndex, int goodsType, const Commodity& goods) override {
        // The confirmation text comes last, and only where there is one.
        if (goods.tipDesc.empty()) {
            record("addCommodity", listIndex, goodsType, goods.itemId, goods.itemMeta, goods.itemNum, goods.coinId,
                   goods.price, goods.desc, goods.notify, goods.image, goods.videoAd);
        } else {
            record("addCommodity", listIndex, goodsType, goods.itemId, goods.itemMeta, goods.itemNum, goods.coinId,
                   goods.price, goods.desc, goods.notify, goods.image, goods.videoAd, goods.tipDesc);
        }
        // The whole commodity is kept in both cases, whatever the trace shows. Nothing filters
        // duplicates: the same goods added twice are listed twice.
        server.commodities.push_back({listIndex, goodsType, goods});
    }
    void changeCommodityList(EntityId merchant, Rakssid player, int listIndex) override {
        record("changeCommodityList", merchant, player, listIndex);
    }
    void addCoinMapping(int coinId, int itemId) override {
        record("addCoinMapping", coinId, itemId);
        server.coinItems[coinId].push_back(itemId);
        // Items of the currency coin also go to the registry that `items()` hands out; items of
        // other coins stay in `coinItems` alone.
        if (coinId == ItemRegistry::currencyCoin) server.itemRegistry.currencyItems.insert(itemId);
    }
    void shopOpenShopByEntityId(Rakssid player, EntityId merchant) override {
        record("shopOpenShopByEntityId", player, merchant);
    }
};

struct Sounds final : Subject<SoundApi> {
    using Subject::Subject;

    void sendPlaySound(Rakssid target, SoundId sound) override { record("sendPlaySound", target, sound); }
};

} // namespace

// Holds the subjects by value, defined here so that the header needs none of their types. `host`
// must stay the first member, since the others are initialised from it in order of declaration.
// `prefs` and `timers` use `host.link` at once, so the link must exist before this struct is made.
struct ServerHost::CoreSubjects {
    ServerHost& host;
    Analytics analytics{host};
    Http http{host};
    Match match{host};
    Messages messages{host};
    Network network{host};
    PlatformLink platform{host};
    Players players{host};
    Prefs prefs{host.link->record};
    RoomManager roomManager{host};
    Process server{host};
    Shop shop{host};
    Sounds sounds{host};
    Timers timers{host.link};
};

// Members are built in the header's order, not in the order of this list: `link` has to stay
// declared before `world`, `engineInfo` and `core`, which use it. The optional subjects are added
// in the body because `add` stores them in `optionalSubjects`, which is declared after `core`.
ServerHost::ServerHost(Scheduler& scheduler, Trace& trace, WebPlatform& webPlatform)
    : link(std::make_shared<Link>(scheduler, trace)),
      web(webPlatform),
      world(std::make_shared<World>(link)),
      engineInfo(link->record),
      core(std::make_unique<CoreSubjects>(*this)) {
    addOptionalSubjects(*this);
}

// Connections are shared, so callers or posted deliveries may still hold them after the host is
// gone. Emptying `client` means that a late delivery finds no hook to call.
ServerHost::~ServerHost() {
    link->detach();
    for (const auto& [rakssid, connection] : open) connection->client = {};
}

ServerConfig ServerHost::defaultConfig(std::string gameType) {
    return {.gameType = std::move(gameType),
            .tessivarRewardAddr = std::string{WebPlatform::platformAddress},
            .dbHttpServiceUrl = std::string{WebPlatform::gameDataAddress},
            .dbHttpServiceRetryUrl = std::string{WebPlatform::gameDataRetryAddress},
            .gameId = "standin"};
}

// The attributes are stored before the event is raised, so a handler that calls `getUserAttrInfo`
// already finds them. For an unannounced user the entry of an earlier visit is erased, or the
// layer would read old attributes.
std::shared_ptr<Connection> ServerHost::connect(const User& user) {
    if (user.isAnnounced) {
        attributes[user.attr.userId] = user.attr;
        link->raise<PlayerDynamicAttrEvent>(user.attr);
    } else {
        attributes.erase(user.attr.userId);
    }
    // A user has one connection. The logout of the earlier one comes after the new login.
    for (const auto& [id, earlier] : open) {
        // Closing is put off, so the earlier connection stays in `open` while the loop walks the
        // map. The new one is not inserted yet and so is not closed with it.
        if (earlier->getPlatformUserId() == user.attr.userId) earlier->closeLater();
    }
    // Persons count from 100 and computers from 1. A person who connects first gets 100 and, on
    // coming back, 101, since the counters only go up.
    const Rakssid rakssid{user.isComputer ? nextComputerId++ : nextPersonId++};
    return open[rakssid] = std::make_shared<Connection>(*this, user, rakssid);
}

std::shared_ptr<Connection> ServerHost::connection(Rakssid rakssid) const {
    const auto found = open.find(rakssid);
    return found != open.end() ? found->second : nullptr;
}

// Returns a copy that shares ownership, so a loop over it can go on while `forget` takes entries
// out of `open`.
std::vector<std::shared_ptr<Connection>> ServerHost::connections() const {
    std::vector<std::shared_ptr<Connection>> all;
    for (const auto& [rakssid, connection] : open) all.push_back(connection);
    return all;
}

// This and the accessors below return references into `core`, valid as long as the host lives.
AnalyticsApi& ServerHost::analytics() {
    return core->analytics;
}

HttpApi& ServerHost::http() {
    return core->http;
}

MatchApi& ServerHost::match() {
    return core->match;
}

MessageApi& ServerHost::messages() {
    return core->messages;
}

NetworkApi& ServerHost::network() {
    return core->network;
}

PlatformApi& ServerHost::platform() {
    return core->platform;
}

PlayerApi& ServerHost::players() {
    return core->players;
}

PrefsApi& ServerHost::prefs() {
    return core->prefs;
}

RoomManagerApi& ServerHost::roomManager() {
    return core->roomManager;
}

ServerApi& ServerHost::server() {
    return core->server;
}

ShopApi& ServerHost::shop() {
    return core->shop;
}

SoundApi& ServerHost::sounds() {
    return core->sounds;
}

TimerApi& ServerHost::timers() {
    return core->timers;
}

// A dead body may still name the vehicle in its state but does not count, so the vehicle is free
// again once its rider dies.
bool ServerHost::hasRider(EntityId vehicle) const {
    return std::ranges::any_of(open, [vehicle](const auto& entry) {
        const Body& body = entry.second->body();
        return body.state.vehicle == vehicle && !body.state.isDead;
    });
}

// An unknown id, or an entity that is not a `Thing`, gives a null `thing`, which is tested before
// its type is read. Someone already riding this vehicle is refused too, as `hasRider` counts him.
// A rider of another vehicle is moved: his one `vehicle` field is overwritten, which frees the old
// seat. A refusal changes nothing.
bool ServerHost::seat(Connection& rider, EntityId vehicle) {
    const auto thing = std::dynamic_pointer_cast<Thing>(world->getEntity(vehicle));
    if (!thing || thing->type != EntityType::Vehicle || hasRider(vehicle) || rider.body().state.isDead) return false;
    rider.body().state.vehicle = vehicle;
    return true;
}

} // namespace gamelayer::standin
