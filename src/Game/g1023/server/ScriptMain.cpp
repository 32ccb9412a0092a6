// How the contest plugs into a room: the framework's callbacks, the host's requests and the rules of blocks and items.

#include "engine_server/ScriptMain.h"

#include "Game/g1023/server/GameMatch.h"
#include "engine_server/GameEvents.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/world/EngineWorld.h"
#include "host/EventBus.h"
#include "host/server/DroppedItems.h"
#include "host/server/HathrelPanelApi.h"
#include "host/server/HostApi.h"
#include "host/server/PlayerEntity.h"
#include "host/server/ShopApi.h"
#include "host/server/Wallet.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1023 {

using namespace host;

namespace {

/// The night vision of a contestant, for the whole contest.
constexpr NightVision nightVision = 43200;

} // namespace

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry(
        "g1023", "Building contest: build to a topic, grade the others' buildings, guess the winner");
}

// Connects the match to its room. Host events name a connection, so the handlers look the player
// up and do nothing when he is gone. The lambdas hold this, so the match has to live as long as
// they can be called.
void GameMatch::registerListeners() {
    room.dbManager().setPlayerDBSaveFunction(
        [this](BasePlayer& player, bool immediate) { savePlayerData(Players<GamePlayer>::of(player), immediate); });

    BaseListener& listener = room.baseListener();
    listener.registerCallBack<PlayerLoginEvent>([this](const ClientPeerPtr& peer) { return onPlayerLogin(peer); });
    listener.registerCallBack<PlayerLogoutEvent>(
        [this](BasePlayer& player) { onPlayerQuit(Players<GamePlayer>::of(player)); });
    // The return value is the night vision he is given on becoming ready.
    listener.registerCallBack<PlayerReadyEvent>([this](BasePlayer& player) {
        onPlayerReady(Players<GamePlayer>::of(player));
        return nightVision;
    });
    listener.registerCallBack<GetDataFromDBEvent>([](BasePlayer& player, const std::string&, Object& data) {
        Players<GamePlayer>::of(player).initDataFromDB(data);
    });
    // Nobody is ever hurt.
    listener.registerCallBack<PlayerAttackedEvent>(
        [](PlayerEntity&, PlayerEntity*, std::string_view, double&) { return false; });
    listener.registerCallBack<PlayerDieEvent>([](PlayerEntity&, bool, PlayerEntity*) { return true; });

    EventBus& events = room.events();
    // The amount in the event is ignored; onMoneyChange reads the whole balance, so the field
    // cannot drift by adding up changes.
    events.registerCallBack<PlayerCurrencyChangeEvent>([this](Rakssid rakssid, double) {
        if (const auto player = players.byRakssid(rakssid)) player->onMoneyChange();
    });
    // Keeps the list that saveData stores in step with what is unlocked during play.
    events.registerCallBack<PlayerUnlockCommodityEvent>([this](Rakssid rakssid, int commodity, int meta) {
        if (const auto player = players.byRakssid(rakssid)) player->addUnlockedCommodity(commodity, meta);
    });
    events.registerCallBack<HathrelOpenShopEvent>([this](Rakssid rakssid) { openShop(rakssid); });
    events.registerCallBack<HathrelGradeEvent>([this](Rakssid rakssid, int grade) { recordGrade(rakssid, grade); });
    events.registerCallBack<HathrelOpenGuessResultEvent>([this](Rakssid rakssid) { showBuildGuessResult(rakssid); });
    // The builder comes as a user id, not a connection, which lets guessVisit find somebody who
    // has already left.
    events.registerCallBack<HathrelGuessVisitEvent>(
        [this](Rakssid rakssid, UserId builder) { guessVisit(rakssid, builder); });
    events.registerCallBack<HathrelGuessSucEvent>([this](Rakssid rakssid, int roomId) { guessSuc(rakssid, roomId); });
    events.registerCallBack<HathrelShowResultEvent>([this](Rakssid rakssid) { showHathrelResult(rakssid); });

    // Blocks are placed, and broken where a player placed them, only while waiting and while building.
    const auto mayBuild = [this](Rakssid rakssid) {
        // A connection without a player may not build, whatever the phase. The handlers below
        // capture this lambda by value, since it is a local that ends with this method.
        return players.byRakssid(rakssid) && (curStatus == Status::WaitingPlayer || curStatus == Status::Buiding);
    };
    events.registerCallBack<BlockBreakEvent>([](Rakssid, int, Vector3i) { return true; });
    events.registerCallBack<BlockBreakWithMetaEvent>(
        [this, mayBuild](Rakssid rakssid, int, int, Vector3i pos, int, int) {
            // Both conditions are needed: the phase alone would let players break the blocks of
            // the map itself.
            return mayBuild(rakssid) && room.engineWorld().isBlockChange(pos);
        });
    events.registerCallBack<PlayerPlaceBlockEvent>(
        [mayBuild](Rakssid rakssid, int, int, Vector3i) { return mayBuild(rakssid); });
    events.registerCallBack<BlockTNTExplodeEvent>([](EntityId, const Vector3&, ExplosionAttributes& attr) {
        // Clears the flag for breaking blocks, so that an explosion does not tear down a building
        // that is to be graded.
        attr.isBreakBlock = false;
        return false;
    });
    events.registerCallBack<EntityItemSpawnEvent>([](int, int, std::string_view) { return false; });
    events.registerCallBack<PlacingConsumeBlockEvent>([](int, int) { return false; });
}

// The shop follows at_room_id, which changes when he is teleported and not when he walks. In the
// waiting hall he gets the hall's merchant, and after moving into room 1 the merchant of room 1.
void GameMatch::openShop(Rakssid rakssid) {
    const auto player = players.byRakssid(rakssid);
    if (!player) return;
    // A place without a merchant, such as id 0, opens nothing.
    if (const common::GameMerchant* merchant = config.merchant.merchantOf(player->at_room_id))
        room.host().shop().shopOpenShopByEntityId(rakssid, merchant->id());
}

} // namespace gamelayer::g1023
