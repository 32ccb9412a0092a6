/*
 * Leads each player along the map's chain of recharge tiers. When he is ready his document is
 * loaded or taken from memory, his tier is shown, and the total he has bought is fetched from the
 * web service. A claim fetches that total afresh and grants the tier only if it suffices, which
 * moves the document to the next tier. Documents are saved at intervals and at logout; the answers
 * come later, so each callback looks the player up and checks his state again.
 */
#include "engine_server/activity/recharge/SumRechargeHelper.h"

#include "engine_base/util/DateUtil.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/GMHelper.h"
#include "engine_server/GameEvents.h"
#include "engine_server/GameServer.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/network/CommonDataEvents.h"
#include "engine_server/network/PacketSender.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/util/FileUtil.h"
#include "engine_server/web/WebService.h"
#include "host/EventBus.h"
#include "host/server/PlatformApi.h"

namespace gamelayer::server {
namespace {

using host::RechargeResultEvent;

constexpr host::Ticks saveInterval = 60;
constexpr auto resetRetryWait = 1s;
// Set as the player's total when his current id names no tier, in place of a fetched number.
constexpr double finishedTotal = -1;

} // namespace

SumRechargeHelper::SumRechargeHelper(const Services& roomServices, GMHelper& gmHelper) : services(roomServices) {
    gmHelper.registerCommand("resetSumRecharge",
                             [this](BasePlayer& sender, GMParams) { resetSumRecharge(sender.userId); });
}

void SumRechargeHelper::onGameInit() {
    // With an incomplete config neither callback is registered, so no claim and no recharge result
    // is handled.
    if (!config.emplace(services.files.getMapPath()).isComplete()) return;
    services.commonData.registerCallBack("SumRechargeReceive", [this](UserId user, Payload&) { onClaim(user); });
    services.hostEvents.registerCallBack<RechargeResultEvent>(
        std::bind_front(&SumRechargeHelper::onRechargeResult, this));
}

const SumRechargeTier* SumRechargeHelper::firstTierOf(const BasePlayer& player) const {
    return config ? config->getMinLumetConfig(static_cast<int>(player.getSex())) : nullptr;
}

const SumRechargeTier* SumRechargeHelper::currentTierOf(UserId user) const {
    const auto found = documents.find(user);
    // The config needs no check here: a document enters the map only after firstTierOf has found a
    // tier, which requires the config.
    return found != documents.end() ? config->getSumRecharge(found->second.currentId) : nullptr;
}

// Showing the tier.

void SumRechargeHelper::onPlayerMaySave(BasePlayer& player) {
    const SumRechargeTier* first = firstTierOf(player);
    // After a kick his last save is done; nothing is shown or changed that no save could store.
    if (!first || player.isKickOut) return;
    if (const auto known = documents.find(player.userId); known != documents.end()) {
        return show(player, *first, known->second);
    }
    services.store.getPlayerData(
        player.userId, sumRechargeSubKey,
        [this, first](UserId user, const std::string&, Object& stored) { onArrived(user, *first, stored); });
}

void SumRechargeHelper::onArrived(UserId user, const SumRechargeTier& first, const Object& stored) {
    const PlayerPtr player = services.players.getPlayerByUserId(user);
    // Two ready calls before the first answer send two requests. The second answer must not
    // replace the document, which may have moved on since.
    if (!player || !player->checkReady() || player->isKickOut || documents.contains(user)) return;
    if (!services.store.isAutoCache()) services.store.addCache(user, sumRechargeSubKey, stored);

    Progress& progress = documents[user];
    // A player with nothing stored starts at the first tier, and his remindDay keeps its default
    // of 0, which equals no day's text.
    progress.currentId = asText(member(stored, "currentId")).value_or(first.Id);
    if (const Value& day = member(stored, "remindDay"); !day.is_null()) progress.remindDay = day;
    show(*player, first, progress);
}

void SumRechargeHelper::show(BasePlayer& player, const SumRechargeTier& first, Progress& progress) {
    DataBuilder payload;
    payload.addParam("Id", progress.currentId);
    const Value today(DateUtil::getYearDay(services.clock));
    // The reminder goes out once a day: the first show stores today, and a second show on the same
    // day finds it equal and leaves the parameter out. The first tier's setting decides, whichever
    // tier he has reached.
    if (first.DailyRemind && !deepEqual(progress.remindDay, today)) {
        payload.addParam("Remind", true);
        progress.remindDay = today;
    }
    services.packets.sendLuaCommonData(player.rakssid, "ShowSumRecharge", payload.getData());

    if (currentTierOf(player.userId)) {
        fetchTotal(player.userId);
    } else {
        player.total_recharge_lumet = finishedTotal;
    }
}

// Asks for the total and stores it on the player before the follow-up runs. An answer that is no
// number changes nothing and runs no follow-up. The client gets the total last, after any packets
// of a grant.
void SumRechargeHelper::fetchTotal(UserId user, FollowUp followUp) {
    if (!services.players.getPlayerByUserId(user)) return;
    services.web.GetSumRechargeLumet(user, [this, user, followUp = std::move(followUp)](const Value& data) {
        const auto total = asNumber(data);
        const PlayerPtr player = services.players.getPlayerByUserId(user);
        if (!total || !player || !player->checkReady()) return;
        player->total_recharge_lumet = *total;
        if (followUp) followUp(*player, *total);
        services.packets.sendLuaCommonData(player->rakssid, "SumRechargeLumet", toText(*total));
    });
}

void SumRechargeHelper::onRechargeResult(Rakssid rakssid, int type, int result) {
    if (type != RechargeResultEvent::premiumCurrency || result != RechargeResultEvent::success) return;
    const PlayerPtr player = services.players.getPlayerByRakssid(rakssid);
    // The event carries no amount, so the new total is fetched rather than added up here.
    if (player && firstTierOf(*player) && currentTierOf(player->userId)) fetchTotal(player->userId);
}

void SumRechargeHelper::resetSumRecharge(UserId user) {
    const PlayerPtr player = services.players.getPlayerByUserId(user);
    const SumRechargeTier* first = player && player->checkReady() ? firstTierOf(*player) : nullptr;
    if (!first) return;
    if (const auto found = documents.find(user); found != documents.end()) {
        // The fresh value also sets remindDay back to 0, so the show below can remind him again on
        // the same day.
        found->second = {.currentId = first->Id};
        show(*player, *first, found->second);
    } else {
        // His document has not arrived yet. The reset tries again every second until it has, and
        // ends by itself once he is gone or no longer ready.
        services.timer.schedule([this, user] { resetSumRecharge(user); }, resetRetryWait);
    }
}

// Claiming it.

void SumRechargeHelper::onClaim(UserId user) {
    const PlayerPtr player = services.players.getPlayerByUserId(user);
    const SumRechargeTier* tier = currentTierOf(user);
    // The mode can turn the claim down here, before the web service is asked.
    if (!player || !tier || !services.events.ReceiveSumRechargeStartEvent.invoke(*player, tier->Rewards)) return;
    fetchTotal(user, [this, tier](BasePlayer& claimant, double total) {
        // Another claim may have been quicker, or a kick may have made his last save.
        if (currentTierOf(claimant.userId) != tier || !claimant.mayBuy()) return;
        // Reaching the price exactly is enough: for a tier of 100, a total of 100 grants it and 99
        // does nothing.
        if (total >= tier->Lumet) grant(claimant, *tier);
    });
}

void SumRechargeHelper::grant(BasePlayer& player, const SumRechargeTier& tier) {
    // The chain moves first: a mode that fails, saves or logs him out half-way must not leave the tier to claim again.
    documents.at(player.userId) = {.currentId = tier.NextId};

    const GameEvents& events = services.events;
    for (const SumRechargeReward& reward : tier.Rewards) {
        // Each reward has its own guarded call, so they are reported one at a time and the end
        // event follows the last.
        services.guard.run("ReceiveSumRechargeEvent", [&] {
            events.ReceiveSumRechargeEvent.invoke(player, reward.Type, reward.RewardId, reward.Count, reward.Meta);
        });
    }
    services.guard.run("ReceiveSumRechargeEndEvent",
                       [&] { events.ReceiveSumRechargeEndEvent.invoke(player, tier.Id); });

    PacketSender& packets = services.packets;
    packets.sendLuaCommonData(player.rakssid, "SumRechargeResult", DataBuilder{}.addParam("Id", tier.Id).getData());
    // After the last tier this id names no tier, which tells the client that the chain is
    // finished.
    packets.sendLuaCommonData(player.rakssid, "ShowSumRecharge", DataBuilder{}.addParam("Id", tier.NextId).getData());
}

// Saving.

void SumRechargeHelper::onSavePlayer(BasePlayer& player) {
    const auto found = documents.find(player.userId);
    // Without a loaded document nothing is written, so defaults cannot overwrite what is stored.
    if (found == documents.end()) return;
    const Object document{{"remindDay", found->second.remindDay}, {"currentId", found->second.currentId}};
    services.store.savePlayerData(player.userId, sumRechargeSubKey, document, true);
}

void SumRechargeHelper::onTick(host::Ticks ticks) {
    // A closing server stops without the players' logouts, and they can claim until it does.
    if (ticks % saveInterval != 0 && !services.gameServer.isCloseServer()) return;
    for (const PlayerPtr& player : services.players.copyPlayers()) onSavePlayer(*player);
}

void SumRechargeHelper::onPlayerLogout(BasePlayer& player) {
    // The save has to come first, because it reads the entry that the next line erases.
    onSavePlayer(player);
    documents.erase(player.userId);
}

void SumRechargeHelper::onPlayerGone(BasePlayer& player) {
    // Takes back the cache entry that onArrived added by hand under the same condition.
    if (!services.store.isAutoCache()) services.store.removeCache(player.userId, std::set<SubKey>{sumRechargeSubKey});
}

} // namespace gamelayer::server
