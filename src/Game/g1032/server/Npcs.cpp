/*
 * Puts up the hall's figures from their table rows and answers the players who hit them. Each
 * constructor reads its row and then calls onCreate, so a figure stands, with its entity id known,
 * before the manager gets it. A hit opens a prompt whose answer text carries that id, and the tip
 * listeners in ScriptMain.cpp use it to bring a yes back to the same figure. On a mode figure the
 * yes opens the camp screen, and the chosen camp puts the player on the figure's list of pending
 * moves. Between those steps the choice is held in the player's gameType.
 */
#include "Game/g1032/server/Npcs.h"

#include <fmt/core.h>

#include "Game/common/world/TipNpcs.h"
#include "Game/g1032/server/GameMatch.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/DialogApi.h"
#include "host/server/HostApi.h"
#include "host/server/NpcEntity.h"
#include "host/server/RoleChoiceApi.h"

namespace gamelayer::g1032 {
namespace {

/// The animation of the figures that answer hits.
constexpr std::string_view idleAnimation = "idle";
constexpr std::string_view forgeEffect = "flag_halo_1.effect";
constexpr std::string_view modeHalo = "flag_halo_2.effect";
/// The host's session type of the forge figures.
constexpr int forgeSessionType = 6;
/// How many bullets a try-out gun comes with.
constexpr int tryOutBullets = 1000;

constexpr int sameGunTipSeconds = 2;
// An hour, so that the notice stays up while onTick keeps asking for the move.
constexpr int waitMatchingSeconds = 3600;

/// The answer that comes back from a prompt of that kind opened by that figure.
std::string tipExtra(std::string_view kind, EntityId figure) {
    // tipTarget in ScriptMain.cpp splits this text at "=" and reads the second part as the entity
    // id: figure 42 gives the kind, then "=42". A kind must therefore hold no "=" itself.
    return fmt::format("{}={}", kind, figure.text());
}

} // namespace

// onCreate comes last because it uses the position, actor and name read above, and reaches the
// room through match.
GameExGunNpc::GameExGunNpc(GameMatch& gameMatch, const Field& row)
    : itemId(cells::integer(row, "itemId")),
      itemNum(cells::count(row, "itemNum")),
      buyHint(cells::text(row, "buyHint")),
      vec3(cells::position(row, "x", "y", "z")),
      yaw(cells::number(row, "yaw")),
      actor(cells::text(row, "actor")),
      gunName(cells::name(row, "gunName")),
      isGun(cells::flag(row, "isGun")),
      isSprayPaint(cells::flag(row, "isSprayPaint")),
      match(gameMatch) {
    onCreate();
}

void GameExGunNpc::onCreate() {
    entityId = match.room.engineWorld().addActorNpc(vec3, yaw, actor,
                                                    server::EngineWorld::figure([this](host::NpcEntity& figure) {
                                                        figure.setHeadName(gunName);
                                                        figure.setSkillName(idleAnimation);
                                                    }));
}

// The checks run in order: a player who already holds the item only gets a tip, a plain item is
// handed over, an unowned paint is offered, and what is left is given as a gun. isSprayPaint
// therefore has no effect on a row whose isGun is off.
void GameExGunNpc::onPlayerHit(GamePlayer& player) {
    if (player.getItemNumById(itemId) >= 1)
        return match.room.msgSender().sendBottomTipsToTarget(player.rakssid, sameGunTipSeconds,
                                                             Messages::msgHaveSameGunTip());
    if (!isGun) return player.addItem(itemId, itemNum, 0);
    // A paint variant is for those who own the paint; the others are offered it.
    if (isSprayPaint && !player.hall.gunSprayPaints.contains(toText(itemId))) return sendBuyToTarget(player);
    player.addGunItem(itemId, itemNum, 0, tryOutBullets);
}

// With a paint row for the item the prompt shows its price in hall coin; without one it is a plain
// tip. Both carry the same extra text, since each kind of prompt answers through its own event and
// both listeners lead to onPlayerBuy.
void GameExGunNpc::sendBuyToTarget(GamePlayer& player) {
    const std::string extra = tipExtra(buyExGunTip, entityId);
    auto& dialogs = match.room.host().require<host::DialogApi>();
    if (const SprayPaintRow* paint = match.config.sprayPaints.getSprayPaintByItemId(itemId))
        return dialogs.showConsumeCoinTip(player.rakssid, buyHint, hallCoin, paint->price, extra);
    dialogs.sendCustomTip(player.rakssid, buyHint, extra);
}

// Looks the paint up again instead of relying on the prompt, so a yes to the plain tip, which was
// shown for want of a paint row, ends here without charge or message.
void GameExGunNpc::onPlayerBuy(GamePlayer& player) {
    const SprayPaintRow* paint = match.config.sprayPaints.getSprayPaintByItemId(itemId);
    if (!paint) return;
    // The purchase hands out no gun: the next hit does.
    const bool bought = player.updateGunSprayPaint(*paint);
    match.room.msgSender().sendMsgToTarget(player.rakssid,
                                           bought ? Messages::msgSuccessBuySPTip() : Messages::msgPurchaseFailedTip());
}

// players is declared before match in the class and so is built first. It has to take the room
// from the parameter, because the match member is not bound yet at that point.
GameModeNpc::GameModeNpc(GameMatch& gameMatch, const Field& row)
    : id(cells::text(row, "id")),
      name(cells::name(row, "name")),
      actor(cells::text(row, "actor")),
      initPos(cells::position(row, "x", "y", "z")),
      yaw(cells::number(row, "yaw")),
      gameType(cells::text(row, "gameType")),
      hint(cells::text(row, "hint")),
      campName1(cells::text(row, "campName1")),
      campName2(cells::text(row, "campName2")),
      actorName1(cells::text(row, "actorName1")),
      actorName2(cells::text(row, "actorName2")),
      players(gameMatch.room, common::PendingMoveOptions{.resendAfter = 10, .waitsPastLimit = true}),
      match(gameMatch) {
    onCreate();
}

void GameModeNpc::onCreate() {
    entityId = match.room.engineWorld().addActorNpc(initPos, yaw, actor,
                                                    server::EngineWorld::figure([this](host::NpcEntity& figure) {
                                                        figure.setHeadName(name);
                                                        figure.setSkillName(idleAnimation);
                                                        figure.setHaloEffectName(modeHalo);
                                                    }));
}

// Leavers are dropped first, so that no move is asked again for a player who has gone.
void GameModeNpc::onTick(Ticks) {
    checkPlayers();
    tryPlayerMatching();
}

void GameModeNpc::checkPlayers() {
    players.dropLeavers();
}

void GameModeNpc::tryPlayerMatching() {
    // Each is sent where he chose last, which may be another figure's game type by now.
    players.resend([this](const BasePlayer& waiting) -> std::optional<std::string> {
        // The list holds base players, so the hall's own player is looked up to read his present
        // gameType. If he queued here for one type and then said yes at another figure, the newer
        // type is used; a player who is not found gives none.
        const auto player = match.players.byRakssid(waiting.rakssid);
        return player ? player->gameType : std::nullopt;
    });
}

// Opens the prompt only. The player's gameType stays as it was until he says yes.
void GameModeNpc::onPlayerHit(GamePlayer& player) {
    match.room.host().require<host::DialogApi>().sendCustomTip(player.rakssid, hint, tipExtra(gameModeTip, entityId));
}

void GameModeNpc::onPlayerSelected(GamePlayer& player) {
    // The name serves as the title too. The model key is left out, not sent empty, when no model
    // is known.
    const auto camp = [](const std::string& campName, const std::optional<std::string>& model) {
        Object side{{"name", campName}, {"title", campName}};
        if (model) side["model"] = *model;
        return side;
    };
    // The police camp makes him team 2, so it shows his team 2 model.
    const Object data{{"type", 1},
                      {"forceOpen", false},
                      {"police", camp(campName1, getPlayerActor(player, "2"))},
                      {"criminal", camp(campName2, getPlayerActor(player, "1"))}};
    // Stored before the screen opens, because the role answer brings only a role number: the
    // listener finds the figure again through this game type.
    player.gameType = gameType;
    match.room.host().require<host::RoleChoiceApi>().sendSelectRoleData(player.rakssid, toJson(data));
}

// The role listener writes hall.teamId before it calls this, so the save that goes with the move
// already holds the new camp.
void GameModeNpc::onPlayerSelectRole(GamePlayer& player) {
    if (!player.gameType) return;
    players.add(player, *player.gameType);
    match.room.msgSender().sendBottomTipsToTarget(player.rakssid, waitMatchingSeconds, Messages::msgWaitMatching());
}

// specialClothing maps a clothing id to the team type it is worn for, and the first entry with the
// wanted type decides. Its model comes from the skin table alone, so an id without a row there
// gives none; the figure's default serves only when nothing is worn for that type. A type other
// than "1" gets actorName2.
std::optional<std::string> GameModeNpc::getPlayerActor(const GamePlayer& player, std::string_view type) const {
    for (const auto& [clothingId, wornBy] : player.hall.specialClothing)
        if (wornBy == type) return match.config.specialClothing.getActorByClothingId(clothingId);
    return type == "1" ? actorName1 : actorName2;
}

// A yaw cell without a number counts as 0 here, while the other figures read theirs with
// cells::number.
GameGunsForgeNpc::GameGunsForgeNpc(GameMatch& gameMatch, const Field& row)
    : vec3(cells::position(row, "x", "y", "z")),
      yaw(cells::numberOr(row, "yaw", 0)),
      name(cells::name(row, "name")),
      actor(cells::text(row, "actor")),
      match(gameMatch) {
    onCreate();
}

void GameGunsForgeNpc::onCreate() {
    entityId = match.room.engineWorld().addSessionNpc(vec3, yaw, forgeSessionType, actor,
                                                      server::EngineWorld::figure([this](host::NpcEntity& figure) {
                                                          figure.setNameLang(name);
                                                          figure.setEffectName(forgeEffect);
                                                      }));
}

// The dialog API is asked for at init because later hits depend on it; a table without rows asks
// for nothing.
void initExperienceGuns(GameMatch& match, const Field& rows) {
    if (rows.size() > 0) match.room.host().require<host::DialogApi>();
    for (const Field& row : rows.entries()) match.manager.onAddExGunNpc(std::make_shared<GameExGunNpc>(match, row));
}

// Both APIs are needed on the way from hit to match: dialogs for the prompt, role choice for the
// camp screen.
void initModeNpcs(GameMatch& match, const Field& rows) {
    if (rows.size() > 0) {
        match.room.host().require<host::DialogApi>();
        match.room.host().require<host::RoleChoiceApi>();
    }
    for (const Field& row : rows.entries()) match.manager.onAddModeNpc(std::make_shared<GameModeNpc>(match, row));
}

// These are only kept, not registered for hits, as the class has no hit handler.
void initGunsForgeNpcs(GameMatch& match, const Field& rows) {
    for (const Field& row : rows.entries()) match.manager.keep(std::make_shared<GameGunsForgeNpc>(match, row));
}

void initTipNpcs(GameMatch& match, const Field& rows) {
    for (const Field& row : rows.entries()) {
        // Tip figures have no class of their own here: the row is handed to the shared maker, and
        // the manager keeps a figure only when one comes back.
        const common::TipNpc npc{
            .name = cells::name(row, "name"),
            .actor = cells::text(row, "actor"),
            .position = cells::position(row, "x", "y", "z"),
            .yaw = cells::number(row, "yaw"),
            .type = cells::integer(row, "type"),
            .title = cells::name(row, "title"),
            .content = cells::name(row, "content"),
        };
        // A kind that is neither a tip nor a list of tips still stands, with its name only.
        if (const auto figure = common::makeTipNpc(match.room.engineWorld(), npc, common::OtherTipKind::NameOnly))
            match.manager.keepTip(*figure);
    }
}

} // namespace gamelayer::g1032
