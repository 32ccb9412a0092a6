// Rewarded video adverts: more money after a collect, a cheaper build after a refusal for money, and once a match a
// free TNT block and free ladders in the app's shop. Each kind has a daily cap in the stored document.

#include <algorithm>

#include "Game/g1025/server/Builders.h"
#include "Game/g1025/server/GameMatch.h"
#include "engine_base/define/BlockID.h"
#include "engine_base/payload/DataBuilder.h"
#include "engine_base/timer/LuaTimer.h"
#include "engine_base/util/DateUtil.h"
#include "engine_server/network/PacketSender.h"
#include "host/server/HostApi.h"
#include "host/server/MessageApi.h"

namespace gamelayer::g1025 {
namespace {

/// The advert was watched to its end.
constexpr int watchedToTheEnd = 1;
/// Offers go out a second after what prompted them.
constexpr Millis offerDelay = 1000ms;
constexpr int tntItem = BlockID::TNT;
constexpr int ladderItem = BlockID::LADDER;
// Ladders handed over for one watched advert; the TNT reward is a single block.
constexpr int laddersGiven = 5;

} // namespace

void GamePacketSender::sendBrakkelVideoData(Room& room, Rakssid rakssid, const DataBuilder& payload) {
    room.packetSender().sendServerCommonData(rakssid, "BrakkelData", "VideoAd", payload.getData());
}

void GamePacketSender::sendAppShopVideoData(Room& room, Rakssid rakssid, const DataBuilder& payload) {
    room.packetSender().sendServerCommonData(rakssid, "AppShopData", "VideoAd", payload.getData());
}

// The stored day key is compared with today's by the room's clock. On another day the whole record
// is replaced, so each counter falls back to its default; on the same day it is kept, so that
// joining again does not refresh the caps.
void VideoAdHelper::initPlayerData(GamePlayer& player) const {
    const std::string today = DateUtil::getYearDay(match.room.clock());
    if (player.data.videoAdRecord.dayKey != today) player.data.videoAdRecord = {.dayKey = today};
}

// Money.

void VideoAdHelper::checkShowMoneyAd(GamePlayer& player) {
    // The timer keeps the user id and not the reference, because the player may have left before
    // it fires; he is looked up again then.
    match.room.luaTimer().schedule(
        [this, user = player.userId] {
            const auto offered = match.players.byUserId(user);
            if (!offered) return;
            const GameConfig& config = match.config;
            VideoAdState& state = offered->videoAd;
            if (offered->data.videoAdRecord.moneyTimes >= config.videoAdMoneyTimes) return;
            // The wait runs from the last offer sent, whether or not its advert was watched.
            if (static_cast<double>(match.now() - state.showVideoMoneyAdTime) < config.videoAdMoneyCd) return;
            DataBuilder offer;
            offer.addParam("title", "brakkel.ad.money.title")
                .addParam("hint", "brakkel.ad.money.hint")
                .addParam("icon", "set:brakkel_ad.json image:ic_money")
                .addParam("count", "+" + toText(config.videoAdMoney))
                .addParam("btnText", "brakkel.ad.money.btn")
                .addParam("AdType", AdType::Money);
            GamePacketSender::sendBrakkelVideoData(match.room, offered->rakssid, offer);
            // Set only once an offer has gone out, so a call that stopped at the cap or the wait
            // does not start the wait again.
            state.showVideoMoneyAdTime = match.now();
        },
        offerDelay);
}

// The cap is tested here again, because several offers can go out before one of them is paid. The
// advert is counted before the money is added.
void VideoAdHelper::doGetMoneyAdReward(GamePlayer& player) const {
    int& times = player.data.videoAdRecord.moneyTimes;
    if (times >= match.config.videoAdMoneyTimes) return;
    ++times;
    player.addCurrency(match.config.videoAdMoney);
}

// Building.

void VideoAdHelper::checkShowBuildingAd(GamePlayer& player, const GameBuilder& npc) {
    // The builder may be bought or gone within the second: it is looked up again by its figure.
    match.room.luaTimer().schedule(
        [this, user = player.userId, builder = npc.entityId] {
            const auto offered = match.players.byUserId(user);
            const auto figure = match.manager.npcs.find<GameBuilder>(builder);
            // Either may have vanished during the delay; then nothing is sent and the wait is left
            // untouched.
            if (!offered || !figure) return;
            const GameConfig& config = match.config;
            VideoAdState& state = offered->videoAd;
            if (offered->data.videoAdRecord.buildingTimes >= config.videoAdBuildingTimes) return;
            if (static_cast<double>(match.now() - state.showVideoBuildingAdTime) < config.videoAdBuildingCd) return;
            // An offer goes out only when the advert's discount covers what he lacks. With a
            // discount of 500 and a price of 2000, a player with 1600 lacks 400 and gets the
            // offer; one with 1400 lacks 600 and does not.
            if (figure->getPrice() - offered->getCurrency() > config.videoAdBuilding) return;
            DataBuilder offer;
            offer.addParam("title", "brakkel.ad.build.title")
                .addParam("hint", "brakkel.ad.build.hint")
                .addParam("icon", "set:brakkel_ad.json image:ic_building")
                .addParam("count", "")
                .addParam("btnText", "brakkel.ad.build.btn")
                .addParam("AdType", AdType::Building);
            GamePacketSender::sendBrakkelVideoData(match.room, offered->rakssid, offer);
            // The finished advert reports no builder, so the reward finds it here. A later offer
            // replaces the entry, and the reward then goes to the newer builder.
            BuildingRecord.insert_or_assign(user.text(), builder);
            state.showVideoBuildingAdTime = match.now();
        },
        offerDelay);
}

// Builds at the builder that was last offered to this player, at a reduced price. With a price of
// 2000 and a discount of 500 he is charged 1500; a discount above the price makes it 0, not a
// negative price.
void VideoAdHelper::doGetBuildingAdReward(GamePlayer& player) const {
    int& times = player.data.videoAdRecord.buildingTimes;
    if (times >= match.config.videoAdBuildingTimes) return;
    const auto offered = BuildingRecord.find(player.userId.text());
    const auto npc =
        match.manager.npcs.find<GameBuilder>(offered != BuildingRecord.end() ? offered->second : EntityId{});
    // Without a builder to build at, the method stops before the count, so the advert does not use
    // up the day's cap.
    if (!npc) return;
    ++times;
    // The money is not tested again: the builder takes what is left of it.
    npc->onBuild(player, std::max(npc->getPrice() - match.config.videoAdBuilding, 0.0));
}

// The app shop.

void VideoAdHelper::checkShowShopAd(GamePlayer& player) const {
    sendShopOffer(player, tntItem);
    sendShopOffer(player, ladderItem);
}

// Two limits must both hold: the flag allows one reward a match, the stored counter limits them by
// day. Whatever is not TNT is judged as the ladders, so pass only these two items.
bool VideoAdHelper::isShopOfferOpen(const GamePlayer& player, int item) const {
    const VideoAdRecord& record = player.data.videoAdRecord;
    if (item == tntItem) return !player.videoAd.getTntAdReward && record.tntTimes < match.config.videoAdTntTimes;
    return !player.videoAd.getLadderAdReward && record.ladderTimes < match.config.videoAdLadderTimes;
}

// A closed offer is sent as well, with isShow false, so the client learns that it is over.
void VideoAdHelper::sendShopOffer(const GamePlayer& player, int item) const {
    DataBuilder offer;
    offer.addParam("itemId", item)
        .addParam("adType", AdType::AppShop)
        .addParam("isShow", isShopOfferOpen(player, item));
    GamePacketSender::sendAppShopVideoData(match.room, player.rakssid, offer);
}

// Tests the offer again, then sets the flag and the counter before the item is given, so a second
// report in the same match stops at the first line.
void VideoAdHelper::doGetShopAdReward(GamePlayer& player, int item) const {
    if (!isShopOfferOpen(player, item)) return;
    const bool isTnt = item == tntItem;
    const int count = isTnt ? 1 : laddersGiven;
    (isTnt ? player.videoAd.getTntAdReward : player.videoAd.getLadderAdReward) = true;
    ++(isTnt ? player.data.videoAdRecord.tntTimes : player.data.videoAdRecord.ladderTimes);
    player.addItem(item, count, 0);
    match.room.host().messages().notifyGetItem(player.rakssid, item, 0, count);
    // The flag is set by now, so this message carries isShow false and closes the offer.
    sendShopOffer(player, item);
}

// Entry point for the host's report: an advert not watched to its end, a player who is gone or an
// unknown type pays nothing. Each reward method tests its own cap.
void VideoAdHelper::onWatchAdvertFinished(Rakssid rakssid, int type, std::string_view params, int code) {
    if (code != watchedToTheEnd) return;
    const auto player = match.players.byRakssid(rakssid);
    if (!player) return;
    switch (type) {
        case AdType::Money: return doGetMoneyAdReward(*player);
        case AdType::Building: return doGetBuildingAdReward(*player);
        case AdType::AppShop: {
            // No number, or none at all, is no item.
            const double item = DataBuilder{}.fromData(params).getNumberParam("ItemId").value_or(0);
            // Compared before the cast, so a fraction or an unknown id matches neither item and
            // the cast loses nothing.
            if (item == tntItem || item == ladderItem) doGetShopAdReward(*player, static_cast<int>(item));
            return;
        }
        default: return;
    }
}

} // namespace gamelayer::g1025
