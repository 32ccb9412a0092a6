// How the island battle plugs into a room: the framework's callbacks, the host's requests and the rules of blocks,
// items and snowballs.

#include "engine_server/ScriptMain.h"

#include "Game/g1027/server/GameMatch.h"
#include "engine_base/define/ItemID.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/network/CommonDataEvents.h"
#include "engine_server/world/EngineWorld.h"
#include "host/EventBus.h"
#include "host/server/DroppedItems.h"
#include "host/server/HostApi.h"
#include "host/server/ItemApi.h"
#include "host/server/LiveRankApi.h"
#include "host/server/PlatformApi.h"
#include "host/server/PlayerEntity.h"
#include "host/server/PlayerItems.h"
#include "host/server/Projectiles.h"
#include "host/server/RespawnShopApi.h"
#include "host/server/RulesApi.h"
#include "host/server/World.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1027 {

using namespace host;

namespace {

/// The items that lay bridges.
constexpr int firstBridgeItem = 467;
// Both ends belong to the range.
constexpr int lastBridgeItem = 471;
/// A fall hurts nobody.
constexpr std::string_view fallDamage = "fall";

} // namespace

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry(
        "g1027", "Island battle: teams break out of their cages, bridge the islands and fight to the last team");
}

void GameMatch::onLoad(Room& room) {
    RulesApi& rules = room.host().require<RulesApi>();
    rules.setNeedFoodStats(false);
    rules.setHideClouds(true);
    rules.setSneakShowName(true);
    rules.setFoodHeal(false);
    rules.setCanCloseChest(false);
    // The load callback in registerListeners ignores the sub key it is given, so a second key
    // added here would need a distinction there.
    room.dbManager().addMustLoadSubKey(PLAYER_DATA);
}

// Most callbacks capture this match, so it must live as long as they can be called. Framework
// callbacks hand over a BasePlayer, which is turned into the match's own GamePlayer before use.
void GameMatch::registerListeners() {
    room.dbManager().setPlayerDBSaveFunction(
        [](BasePlayer& player, bool immediate) { Players<GamePlayer>::of(player).savePlayerData(immediate); });

    BaseListener& listener = room.baseListener();
    listener.registerCallBack<PlayerLoginEvent>([this](const ClientPeerPtr& peer) { return onPlayerLogin(peer); });
    listener.registerCallBack<PlayerLogoutEvent>(
        [this](BasePlayer& player) { onPlayerQuit(Players<GamePlayer>::of(player)); });
    listener.registerCallBack<PlayerReadyEvent>([this](BasePlayer& player) {
        onPlayerReady(Players<GamePlayer>::of(player));
        return alwaysNightVision;
    });
    listener.registerCallBack<PlayerRespawnEvent>([this](BasePlayer& player) {
        onPlayerRespawn(Players<GamePlayer>::of(player));
        return alwaysNightVision;
    });
    listener.registerCallBack<GetDataFromDBEvent>([](BasePlayer& player, const std::string&, Object& data) {
        Players<GamePlayer>::of(player).initDataFromDB(data);
    });
    // The damage is passed on by reference, so onPlayerHurt can change the amount as well as
    // refuse the hit.
    listener.registerCallBack<PlayerAttackedEvent>(
        [this](PlayerEntity& hurt, PlayerEntity* attacker, std::string_view damageType, double& damage) {
            return onPlayerHurt(hurt, attacker, damageType, damage);
        });
    listener.registerCallBack<PlayerDieEvent>([this](PlayerEntity& dead, bool, PlayerEntity* killer) {
        onPlayerDied(dead, killer);
        return true;
    });

    EventBus& events = room.events();
    // The answer is false for every container and player, in line with setCanCloseChest(false) in
    // onLoad.
    events.registerCallBack<PlayerCloseContainerEvent>([](Rakssid, const Vector3i&) { return false; });
    events.registerCallBack<PlayerBuyEnchantmentPropEvent>(
        [this](Rakssid rakssid, std::string_view id, PurchaseMessage&) { onPlayerBuyEnchantmentProp(rakssid, id); });
    events.registerCallBack<PlayerUpdateRealTimeRankEvent>([this](Rakssid rakssid) {
        if (const auto player = players.byRakssid(rakssid)) sendRealRankData(*player);
    });
    // Only membership in this match is tested here; goods and price are not looked at.
    events.registerCallBack<PlayerBuyGoodsEvent>(
        [this](Rakssid rakssid, int, int, PurchaseMessage&, bool&) { return players.byRakssid(rakssid) != nullptr; });
    // Chests of the map come through here too; fillChest tells them from the placed ones by
    // position.
    events.registerCallBack<ChestOpenEvent>(
        [this](Vector3i position, ChestInventory& inventory, Rakssid) { chests.fillChest(position, inventory); });
    registerRespawnListeners();
    registerTerrainListeners();
}

// These callbacks carry the answers to the offers made at a death. Their handlers check again that
// the offer is still open, so an answer that arrives after the deadline brings nobody back.
void GameMatch::registerRespawnListeners() {
    EventBus& events = room.events();
    events.registerCallBack<PlayerBuyRespawnResultEvent>(
        [this](Rakssid rakssid, int code) { onBuyRespawnResult(rakssid, code); });
    events.registerCallBack<WatchAdvertFinishedEvent>(
        [this](Rakssid rakssid, int type, std::string_view, int code) { onWatchAdvertFinished(rakssid, type, code); });
    // The payload is not read. Peers depend on the key's spelling.
    room.commonDataEvents().registerCallBack("ClickWatchRespawnAd",
                                             [this](UserId userId, Payload&) { onClickWatchRespawnAd(userId); });
}

void GameMatch::registerTerrainListeners() {
    EventBus& events = room.events();
    events.registerCallBack<BlockBreakEvent>([this](Rakssid rakssid, int blockId, Vector3i position) {
        // Only what changed during the match breaks, such as what players placed; it comes back as an item.
        if (!hasStartGame) return false;
        const auto player = players.byRakssid(rakssid);
        if (!player || !room.engineWorld().isBlockChange(position)) return false;
        // The item goes straight into the inventory. The spawn rule further down refuses drops of
        // broken blocks, so the same block is not handed out twice.
        player->addItem(blockId, 1, 0);
        return true;
    });
    events.registerCallBack<PlayerPlaceBlockEvent>(
        [this](Rakssid rakssid, int, int, Vector3i) { return hasStartGame && players.byRakssid(rakssid) != nullptr; });
    events.registerCallBack<BlockTNTExplodeEvent>([](EntityId, const Vector3&, ExplosionAttributes& attributes) {
        // Clearing the flag spares all blocks, those placed by players included.
        attributes.isBreakBlock = false;
        return false;
    });
    events.registerCallBack<EntityHitEvent>([this](int itemId, const Vector3& position, EntityId) {
        if (itemId == ItemID::SNOWBALL) terrain.onSnowballHit(position);
    });
    // Refuses only the drops of broken blocks; other items, such as the snowballs of the terrain,
    // still appear.
    events.registerCallBack<EntityItemSpawnEvent>(
        [](int, int, std::string_view behavior) { return behavior != EntityItemSpawnEvent::brokenBlock; });
    events.registerCallBack<PlayerUseCommonItemEvent>([this](Rakssid rakssid, int itemId) {
        const auto player = players.byRakssid(rakssid);
        // An id within the range but without a configured bridge passes here and is dropped by
        // buildBridge.
        if (!player || itemId < firstBridgeItem || itemId > lastBridgeItem) return;
        const Vector3 at = player->getPosition();
        // One is taken off the height before rounding to a block, which gives the block he stands
        // on: (-4.5, 64, 5.5) becomes (-5, 63, 5).
        terrain.buildBridge(itemId, player->getYaw(), VectorUtil::toBlockVector3(at.x, at.y - 1, at.z));
    });
}

// Players.

LoginAnswer GameMatch::onPlayerLogin(const ClientPeerPtr& peer) {
    // The same flag opens damage, block breaking and placing, so joining ends when fighting
    // becomes possible.
    if (hasStartGame) return {.code = GameOverCode::GameStarted};
    return {.player = makePlayer<GamePlayer>(room, peer, *this), .status = GameStatus::Running};
}

void GameMatch::onPlayerReady(GamePlayer& player) {
    room.msgSender().sendMsgToTarget(player.rakssid, IMessages::msgWelcomePlayer(Messages::gamename()));
    player.changeMaxHealth(config.playerHp);
    sendRealRankData(player);
    // A visitor's stored document is not requested, so its money is never applied to him.
    if (!player.isVisitor()) player.getDBDataRequire();
}

// The end test runs after both calls, so that it sees what they changed. Before the start and
// after the end a departure needs no test.
void GameMatch::onPlayerQuit(GamePlayer& player) {
    player.onLogout();
    player.onQuit();
    if (hasStartGame && !hasEndGame) ifGameOverByPlayer();
}

// Decides whether a hit counts, and for how much. The order matters: the team rule comes before
// the thrown damage, so a snowball from a teammate does nothing.
bool GameMatch::onPlayerHurt(const PlayerEntity& hurt, const PlayerEntity* attacker, std::string_view damageType,
                             double& damage) const {
    if (!hasStartGame) return false;
    const auto victim = players.byEntity(&hurt);
    // Stays null for damage without an attacker, such as a fall, and for an attacker who is no
    // player of the match; the team rule is then skipped.
    const auto striker = attacker ? players.byEntity(attacker) : nullptr;
    // Teams are compared by address, which also refuses a player's hits on himself.
    if (victim && striker && victim->team == striker->team) return false;
    if (damageType == fallDamage) return false;
    // The configured amount replaces the host's figure for everything thrown: a hit of 7 costs 2
    // when snowBallDamage is 2.
    if (damageType == DamageType::thrown) damage = config.snowBallDamage;
    return true;
}

// The death is settled completely before the killer is looked at, so a death without a killer
// still gets its offer or becomes final.
void GameMatch::onPlayerDied(const PlayerEntity& dead, const PlayerEntity* killer) {
    const auto player = players.byEntity(&dead);
    if (!player) return;
    // When the flag is set, the inventory is emptied here; onPlayerRespawn hands out the initial
    // items again in either case.
    if (config.isKeepInventory) player->clearInv();
    // Counted before the rank data goes out, so that the data is sent after the change.
    ++player->deathTimes;
    sendRealRankData(*player);
    // This may end the match, before the kill below counts.
    onPlayerDie(*player);
    const auto striker = killer ? players.byEntity(killer) : nullptr;
    if (!striker) return;
    room.msgSender().sendMsg(IMessages::msgPlayerKillPlayer(player->name, striker->name));
    striker->onKill();
    sendRealRankData(*striker);
}

void GameMatch::onPlayerRespawn(GamePlayer& player) {
    // The deadline must go first, or expireSchedules would later call onDie on a player who is
    // already back.
    respawns.removeSchedule(player.userId);
    // The host may bring back one whose death is final; he stays out of play.
    if (!player.isLife) return;
    player.addInitItems();
    player.changeMaxHealth(config.playerHp);
    player.teleportPosWithYaw(player.team->getRespawnPos(room.random()), 0);
    // The death cleared realLife; setting it again makes his team count in getRealLifeTeams.
    player.realLife = player.isLife = true;
    room.host().match().broadCastPlayerLifeStatus(player.userId, true);
}

void GameMatch::onPlayerBuyEnchantmentProp(Rakssid rakssid, std::string_view id) {
    const auto player = players.byRakssid(rakssid);
    const EnchantmentRow* row = config.findEnchantmentById(id);
    // An unknown player or id is ignored. The money is checked in buyEnchantment: with 30, a
    // purchase for 20 leaves 10, and a dearer one after it changes nothing.
    if (player && row) player->buyEnchantment(*row);
}

} // namespace gamelayer::g1027
