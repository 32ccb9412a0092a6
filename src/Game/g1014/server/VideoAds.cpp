// Rewarded video adverts: a respawn with all that he had at death, a piece of iron armour or merchant goods from the
// shop, and the use of a vehicle.

#include <array>

#include "Game/g1014/server/GameMatch.h"
#include "engine_base/define/ItemID.h"
#include "engine_base/payload/DataBuilder.h"
#include "engine_base/timer/LuaTimer.h"
#include "engine_base/util/DateUtil.h"
#include "engine_server/network/PacketSender.h"
#include "engine_server/player/RespawnHelper.h"
#include "host/server/HostApi.h"
#include "host/server/MessageApi.h"
#include "host/server/VehicleApi.h"

namespace gamelayer::g1014 {

namespace {

namespace AdType {
inline constexpr int RespawnAd = 101401;
inline constexpr int Shop = 101402;
inline constexpr int UnlockVehicle = 101403;
} // namespace AdType

/// The advert finished: he watched it to the end.
constexpr int watchedToTheEnd = 1;
constexpr int respawnSeconds = 1;

/// The shop's own offers.
constexpr std::array shopAdItems{ItemID::HELMET_IRON, ItemID::PLATE_IRON, ItemID::LEGS_IRON, ItemID::BOOTS_IRON};

/// A missing parameter, or one that is no whole number, reads as 0.
std::int64_t numberParam(std::string_view params, std::string_view key) {
    const auto number = DataBuilder{}.fromData(params).getNumberParam(key);
    if (!number) return 0;
    return toInteger(*number).value_or(0);
}

} // namespace

void GameMatch::tryShowRespawnVideoAd(GamePlayer& player) {
    const std::string today = DateUtil::getYearDay(room.clock());
    // `dayKey` may still be the number 0, so its kind is tested before its text is read. On a new
    // day the count starts again at 0.
    if (!player.dayKey.is_string() || player.dayKey.get_string() != today) {
        player.dayKey = today;
        player.respawnAdTimes = 0;
    }
    // The offer itself is not counted; `doRespawnVideoAdReward` does that. With a limit of 3, a
    // count of 2 still brings an offer, and a count of 3 goes straight to the countdown.
    if (player.respawnAdTimes >= config.respawnAdMaxTimes) {
        room.respawnHelper().sendRespawnCountdown(player, respawnSeconds);
        return;
    }
    // The countdown starts when the advert ends or the tip is closed.
    DataBuilder offer;
    offer.addParam("Title", "g1014.respawn.ad.title")
        .addParam("Content", "g1014.respawn.ad.content")
        .addParam("AdButtonTxt", "g1014.respawn.ad.button.txt")
        .addParam("AdIcon", "set:brakkel_ad.json image:ic_ad")
        .addParam("AdType", AdType::RespawnAd)
        .addParam("TryShowReport", "die_revive_apply")
        .addParam("ShowReport", "die_revive")
        .addParam("WatchReport", "revive_click_AD")
        .addParam("ShowCloseButton", true)
        .addParam("IsAutoClose", true);
    room.packetSender().sendServerCommonData(player.rakssid, "VideoAdTipData", "RespawnAd", offer.getData());
}

// Tells the client which of the iron pieces can be had for an advert now, and sets a timer for
// each of the others. The times come from `itemAdRecords`, so stored counters have to be taken
// over before this call to have an effect.
void GameMatch::initShopVideoAd(GamePlayer& player) {
    // Only an empty map is filled, so the times of earlier rewards survive.
    if (player.itemAdRecords.empty()) {
        for (const int item : shopAdItems) player.itemAdRecords[std::to_string(item)] = 0;
    }
    const UnixTime now = room.clock().now();
    for (const int item : shopAdItems) {
        const auto record = player.itemAdRecords.find(std::to_string(item));
        // A time of 0, or none at all, makes the wait as long as the Unix time itself, so the
        // offer is open. With a refresh time of 600, a piece taken 200 seconds ago is closed and
        // its timer runs for the remaining 400.
        const std::int64_t since = now - (record != player.itemAdRecords.end() ? record->second : 0);
        const bool isShow = since >= config.shopAdRefreshTime;
        sendShopVideoData(player.rakssid, item, isShow);
        if (!isShow) reopenShopOfferLater(player.userId, item, config.shopAdRefreshTime - since);
    }
}

void GameMatch::sendShopVideoData(Rakssid rakssid, int itemId, bool isShow) {
    DataBuilder state;
    state.addParam("itemId", itemId).addParam("adType", AdType::Shop).addParam("isShow", isShow);
    room.packetSender().sendServerCommonData(rakssid, "ShopData", "VideoAd", state.getData());
}

void GameMatch::reopenShopOfferLater(UserId userId, int itemId, std::int64_t seconds) {
    // The timer keeps the user id and not the player, because he may leave before it fires; the
    // look-up also finds his current connection. The match is captured by `this` and has to
    // outlive its timers.
    room.luaTimer().schedule(
        [this, userId, itemId] {
            // This only changes what the client shows. Whether a reward is given is decided by the
            // clock in `isShopOfferOpen`.
            if (const auto player = players.byUserId(userId)) sendShopVideoData(player->rakssid, itemId, true);
        },
        std::chrono::seconds{seconds});
}

bool GameMatch::isShopOfferOpen(const GamePlayer& player, int itemId) const {
    // An item can be offered by the shop or by a merchant, and both share the records and the
    // refresh time. Any other id is refused, whatever the client names.
    const bool isOffered = std::ranges::find(shopAdItems, itemId) != shopAdItems.end() || isMerchantAdItem(itemId);
    if (!isOffered) return false;
    const auto record = player.itemAdRecords.find(std::to_string(itemId));
    const std::int64_t last = record != player.itemAdRecords.end() ? record->second : 0;
    return room.clock().now() - last >= config.shopAdRefreshTime;
}

void GameMatch::onWatchAdvertFinished(Rakssid rakssid, int advertType, std::string_view params, int code) {
    const auto player = players.byRakssid(rakssid);
    if (!player) return;
    if (code != watchedToTheEnd) {
        // The countdown was held back for this advert, so it has to start even without a reward,
        // or he would go on waiting. The other adverts hold nothing back.
        if (advertType == AdType::RespawnAd) room.respawnHelper().sendRespawnCountdown(*player, respawnSeconds);
        return;
    }
    switch (advertType) {
        case AdType::UnlockVehicle: doUnlockVehicleReward(*player, EntityId{numberParam(params, "EntityId")}); break;
        case AdType::RespawnAd: doRespawnVideoAdReward(*player); break;
        case AdType::Shop: {
            const auto item = numberParam(params, "ItemId");
            // The parameter is a 64-bit number. Without this test the cast could turn it into the
            // id of another item: 4294967297 would become 1.
            if (std::in_range<int>(item)) doShopVideoAdReward(*player, static_cast<int>(item));
            break;
        }
        default: break;
    }
}

void GameMatch::doUnlockVehicleReward(GamePlayer& player, EntityId vehicle) {
    // He may have died or lost his connection while the advert ran.
    if (!player.isLife || !player.getClientPeer()) return;
    room.host().require<host::VehicleApi>().tryAskVehicle(player.rakssid, vehicle, true, true);
}

void GameMatch::doRespawnVideoAdReward(GamePlayer& player) {
    // Only for the death that offered it: a late or repeated one would mark a living player or count twice.
    if (player.isLife || player.isWatchRespawnAd) return;
    player.isWatchRespawnAd = true;
    // Counted only once the advert was watched to the end, so a declined or broken-off one costs
    // none of the day's tries.
    ++player.respawnAdTimes;
    room.respawnHelper().sendRespawnCountdown(player, respawnSeconds);
}

void GameMatch::doShopVideoAdReward(GamePlayer& player, int itemId) {
    // Only what is offered, and only while its offer is open.
    if (!isShopOfferOpen(player, itemId)) return;
    player.addItem(itemId, 1, 0);
    // From here on `isShopOfferOpen` refuses the item until the refresh time has passed, so a
    // second report of the same advert gives nothing.
    player.itemAdRecords[std::to_string(itemId)] = room.clock().now();
    room.host().messages().notifyGetItem(player.rakssid, itemId, 0, 1);
    sendShopVideoData(player.rakssid, itemId, false);
    // The reward was given just now, so the whole refresh time is still to run.
    reopenShopOfferLater(player.userId, itemId, config.shopAdRefreshTime);
}

void GameMatch::onCloseVideoAdTip(UserId userId, std::string_view payload) {
    const auto player = players.byUserId(userId);
    if (!player) return;
    // Closing the respawn tip declines the offer, and the countdown held back for it starts now. A
    // payload without a type reads as 0, which matches no advert.
    if (numberParam(payload, "Type") == AdType::RespawnAd)
        room.respawnHelper().sendRespawnCountdown(*player, respawnSeconds);
}

} // namespace gamelayer::g1014
