// The player events of the hall: a place without damage or death where every move is allowed, whose hits and
// purchases go to the figures and to the player.

#include "Game/common/gunhall/HallRecord.h"
#include "Game/g1032/server/GameMatch.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "host/EventBus.h"
#include "host/server/NpcEntity.h"
#include "host/server/PlayerApi.h"
#include "host/server/PlayerItems.h"
#include "host/server/RoleChoiceApi.h"
#include "host/server/Wallet.h"

namespace gamelayer::g1032 {

using namespace host;

namespace {

/// The camp shown as "police" on the role screen, which plays as team 2; any other answer plays as team 1.
constexpr int policeRole = 1;
constexpr int policeTeam = 2;
constexpr int criminalTeam = 1;

/// A choice on the panel. The first table that holds the id handles it alone: guns, then paints, then skins.
void buyCustomProp(GameMatch& match, GamePlayer& player, std::string_view propId) {
    MsgSender& sender = match.room.msgSender();
    if (const GunRow* gun = match.config.guns.getGunById(propId)) {
        const bool done = player.updateGunRandomForgeValue(*gun);
        return sender.sendMsgToTarget(player.rakssid,
                                      done ? Messages::msgGunForgingSuccessTip() : Messages::msgGunForgingFailureTip());
    }
    if (const SprayPaintRow* paint = match.config.sprayPaints.getSprayPaintById(propId)) {
        const bool done = player.updateGunSprayPaint(*paint);
        return sender.sendMsgToTarget(player.rakssid,
                                      done ? Messages::msgSuccessBuySPTip() : Messages::msgPurchaseFailedTip());
    }
    if (const SpecialClothingRow* skin = match.config.specialClothing.getSpecialClothingById(propId)) {
        const bool done = player.updatePlayerActor(*skin);
        sender.sendMsgToTarget(player.rakssid,
                               done ? Messages::msgSuccessBuySPActorTip() : Messages::msgFailedBuySPActorTip());
    }
}

} // namespace

void GameMatch::registerPlayerListener() {
    BaseListener& listener = room.baseListener();
    listener.registerCallBack<PlayerLoginEvent>([this](const ClientPeerPtr& peer) {
        return LoginAnswer{.player = makePlayer<GamePlayer>(*this, peer), .status = GameStatus::Running};
    });
    listener.registerCallBack<PlayerLogoutEvent>(
        [this](BasePlayer& player) { onPlayerQuit(Players<GamePlayer>::of(player)); });
    listener.registerCallBack<PlayerReadyEvent>([this](BasePlayer& base) {
        GamePlayer& player = Players<GamePlayer>::of(base);
        // The record comes back through the data callback, and so to `initDataFromDB`.
        room.dbManager().getPlayerData(player.userId, common::HallRecord::subKey);
        rankNpcs.getPlayerRankData(player);
        room.msgSender().sendMsgToTarget(player.rakssid, IMessages::msgWelcomePlayer(Messages::gamename()));
        return alwaysNightVision;
    });
    listener.registerCallBack<PlayerAttackedEvent>(
        [](PlayerEntity&, PlayerEntity*, std::string_view, double&) { return false; });
    listener.registerCallBack<PlayerDieEvent>([](PlayerEntity&, bool, PlayerEntity*) { return false; });
    listener.registerCallBack<PlayerMoveEvent>([this](PlayerEntity& mover, const Vector3& to) {
        if (const auto player = players.byEntity(&mover)) player->onMove(to);
        return true;
    });

    EventBus& events = room.events();
    events.registerCallBack<PlayerAttackActorNpcEvent>([this](Rakssid rakssid, EntityId entityId) {
        if (const auto player = players.byRakssid(rakssid)) manager.onPlayerHit(*player, entityId);
    });
    events.registerCallBack<PlayerDropItemEvent>([](Rakssid, int, int) { return true; });
    events.registerCallBack<PlayerBuyCustomPropEvent>(
        [this](Rakssid rakssid, std::string_view propId, PurchaseMessage&) {
            if (const auto player = players.byRakssid(rakssid)) buyCustomProp(*this, *player, propId);
        });
    events.registerCallBack<PlayerSelectRoleEvent>([this](Rakssid rakssid, int role) {
        const auto player = players.byRakssid(rakssid);
        if (!player) return;
        player->hall.teamId = role == policeRole ? policeTeam : criminalTeam;
        // Without a figure for his game type only the camp changes, and is saved with his next save.
        if (!player->gameType) return;
        if (GameModeNpc* npc = manager.getModeNpcByGameType(*player->gameType)) npc->onPlayerSelectRole(*player);
    });
    // The event's amount is not used: the mirror takes what the host holds.
    events.registerCallBack<PlayerCurrencyChangeEvent>([this](Rakssid rakssid, double) {
        if (const auto player = players.byRakssid(rakssid)) player->onMoneyChange();
    });
}

} // namespace gamelayer::g1032
