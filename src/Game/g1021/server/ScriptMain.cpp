// How the race plugs into a room: every host event that it answers.

#include "engine_server/ScriptMain.h"

#include "Game/g1021/server/GameMatch.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "host/EventBus.h"
#include "host/server/DroppedItems.h"
#include "host/server/HostApi.h"
#include "host/server/ItemApi.h"
#include "host/server/PlayerEntity.h"
#include "host/server/SortedSetApi.h"
#include "host/server/WorldBlocks.h"

namespace gamelayer::g1021 {

using namespace host;

ModeEntry serverMode() {
    return ScriptMain<GameMatch>::entry(
        "g1021",
        "Checkpoint race: a course drawn each round, scored by the checkpoints reached, with best-score boards");
}

// Connects the host's events to the match and its racers. The listener's events mostly bring a
// player or a body and are passed to the racer behind it; the event bus brings bare ids, which may
// no longer belong to a racer and are looked up first. Several callbacks hold the match itself, so
// it must live as long as they are registered.
void GameMatch::registerListeners() {
    room.dbManager().setPlayerDBSaveFunction(
        [](BasePlayer& player, bool immediate) { Players<GamePlayer>::of(player).save_db_data(immediate); });

    BaseListener& listener = room.baseListener();
    listener.registerCallBack<PlayerLoginEvent>([this](const ClientPeerPtr& peer) { return on_player_login(peer); });
    listener.registerCallBack<PlayerLogoutEvent>(
        [this](BasePlayer& player) { on_player_logout(Players<GamePlayer>::of(player)); });
    listener.registerCallBack<PlayerReadyEvent>([this](BasePlayer& player) {
        onPlayerReady(Players<GamePlayer>::of(player));
        return alwaysNightVision;
    });
    // A body without a racer is passed over, and the death goes ahead in either case. The racer
    // hears of it while he still holds his items, so that he can set them aside.
    listener.registerCallBack<PlayerDieEvent>([this](PlayerEntity& dead, bool, PlayerEntity*) {
        if (const auto racer = players.byEntity(&dead)) racer->on_death();
        return true;
    });
    // Nobody can hurt another racer, and falling does not hurt.
    listener.registerCallBack<PlayerAttackedEvent>([](PlayerEntity&, PlayerEntity* attacker,
                                                      std::string_view damageType,
                                                      double&) { return damageType != "fall" && attacker == nullptr; });
    listener.registerCallBack<PlayerRespawnEvent>([](BasePlayer& player) {
        GamePlayer& racer = Players<GamePlayer>::of(player);
        // His round state and items come first, then the move to the respawn point.
        racer.on_spawn();
        racer.retire();
        return alwaysNightVision;
    });
    listener.registerCallBack<PlayerMoveEvent>(
        [this](PlayerEntity& body, const Vector3& to) { return onPlayerMove(body, to); });
    listener.registerCallBack<GetDataFromDBEvent>([](BasePlayer& player, const std::string&, Object& data) {
        Players<GamePlayer>::of(player).receive_db_data(data);
    });

    EventBus& events = room.events();
    // False for every break and every placement keeps the course as the map built it.
    events.registerCallBack<BlockBreakEvent>([](Rakssid, int, const Vector3i&) { return false; });
    events.registerCallBack<PlayerPlaceBlockEvent>([](Rakssid, int, int, const Vector3i&) { return false; });
    events.registerCallBack<PlayerPickupItemEndEvent>(
        [this](Rakssid rakssid, int itemId, int count) { onPickupItemEnd(rakssid, itemId, count); });
    // Drops of the host's own accord; the race's potions are spawned by the layer and do not ask.
    events.registerCallBack<EntityItemSpawnEvent>([](int, int, std::string_view) { return false; });
    events.registerCallBack<PotionConvertGlassBottleEvent>([](EntityId, int) { return false; });
    events.registerCallBack<ZScoreFromRedisDBEvent>(
        [this](std::string_view key, std::string_view userId, double score, int place) {
            // A user id that is not a number is dropped, and so is the answer for a racer who has
            // left meanwhile.
            const auto user = toInt64(userId);
            if (!user) return;
            if (const auto racer = players.byUserId(UserId{*user})) racer->receive_rank(std::string{key}, place, score);
        });
    events.registerCallBack<ZRangeFromRedisDBEvent>(
        [this](std::string_view key, std::string_view data) { rank.receive_rank(key, data); });
}

LoginAnswer GameMatch::on_player_login(const ClientPeerPtr& peer) {
    // Only the waiting stage admits players; in every other stage no racer is created and the peer
    // is told that the game has started.
    if (curStage != Stage::MATCH_STAGE_WAIT) return {.code = GameOverCode::GameStarted};
    auto racer = makePlayer<GamePlayer>(room, peer, *this);
    racer->on_login();
    return {.player = std::move(racer), .status = GameStatus::Running};
}

void GameMatch::on_player_logout(GamePlayer& player) {
    player.on_logout();
    // The registry has let him go already.
    if (players.count() == 0) force_reset_game();
}

void GameMatch::onPlayerReady(GamePlayer& player) {
    room.host().sounds().sendPlaySound(player.rakssid, Sounds::welcome);
    room.msgSender().sendMsgToTarget(player.rakssid, IMessages::msgWelcomePlayer(message::gamename()));
    // The spawn comes before the request, so the document's data always meet a racer who has
    // already been set up.
    player.on_spawn();
    player.request_db_data();
}

// True lets the move happen. Bodies that belong to no racer are not held back, while a racer who
// only watches is refused every step; for the others the racer's own rules decide.
bool GameMatch::onPlayerMove(PlayerEntity& body, const Vector3& to) {
    // A turn of the head without a step.
    if (to == VectorUtil::ZERO) return true;
    const auto racer = players.byEntity(&body);
    if (!racer) return true;
    if (racer->isWatchMode()) return false;
    return racer->on_move(to);
}

void GameMatch::onPickupItemEnd(Rakssid rakssid, int itemId, int count) {
    const auto racer = players.byRakssid(rakssid);
    if (!racer) return;
    // The item is taken back before its effect is applied, so a potion leaves nothing in the
    // inventory. With a count of 0 or less nothing is removed, yet the effect is still asked for.
    if (count > 0) racer->removeItem(itemId, count);
    racer->on_user_item(itemId);
}

} // namespace gamelayer::g1021
