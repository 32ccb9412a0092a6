/*
 * Runs a market in rounds: the constructor wires the room's events and the clients' requests to
 * handlers, and the task's ticks settle a round, open the next and finally close the server. What
 * a trader gains or does is written through `belongings` into two documents, under `stallKey` and
 * `diaryKey`. Grants that reached the document are also reported to `witness`. The counter `round`
 * ties it together, as it decides on both the phase and the logins.
 */
#include "Game/Bazaar/playtest/Bazaar.h"

#include <algorithm>

#include "engine_base/util/NumberUtil.h"
#include "engine_server/EngineUtil.h"
#include "engine_server/GameEvents.h"
#include "engine_server/GameServer.h"
#include "engine_server/RewardManager.h"
#include "engine_server/Room.h"
#include "engine_server/RoomExtension.h"
#include "engine_server/exp/UserExpManager.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/network/CommonDataEvents.h"
#include "engine_server/pay/PayHelper.h"
#include "engine_server/player/RespawnHelper.h"
#include "engine_server/record/MaxRecordHelper.h"
#include "playtest/chaos/Witness.h"

namespace gamelayer::g9000 {
namespace {

using namespace host;
using namespace server;

constexpr auto recordBoard = "board";

// A member that is missing or not a number counts as 0, so the first call creates it.
void add(Object& counts, std::string_view name, double amount) {
    counts[name] = asNumber(member(counts, name)).value_or(0) + amount;
}

} // namespace

Bazaar::Goods Bazaar::Goods::read(const Field& entry) {
    return {entry["id"].integer(), entry["coinId"].integer(), entry["price"].number(), entry["waitsForSave"].boolean()};
}

// The round time is at least 1, because `onTick` divides by it. The handlers are registered before
// the task starts, and they capture `this`, so the object must stay where it is; copying is
// deleted.
Bazaar::Bazaar(Room& modeRoom, const Field& config)
    : room(modeRoom),
      witness(room.host().require<playtest::Witness>()),
      rounds(config["rounds"].integer()),
      roundTime(std::max(config["roundTime"].seconds(), 1)),
      goods(config["goods"].nonEmptyList(&Goods::read)),
      traders(room.playerManager()),
      belongings(room, config["saveInterval"].seconds()),
      task(
          room, [this] { room.rewardManager().startGame(); }, std::bind_front(&Bazaar::onTick, this)) {
    room.maxRecordHelper().addGameRecord(recordBoard, 3);
    listenToHost();
    listenToActivities();
    onRequest("Buy", PayloadForm::Json, &Bazaar::buy);
    onRequest("Work", PayloadForm::KeyValue, &Bazaar::work);
    onRequest("Travel", PayloadForm::Text, &Bazaar::travel);
    task.start();
    // Last, so that no throw leaves the room calling a mode that was never made.
    room.extensions().add(belongings);
}

void Bazaar::listenToHost() {
    BaseListener& listener = room.baseListener();
    // Once the last round has been settled, `round` is above `rounds` and newcomers get the
    // game-over code in place of a player.
    listener.registerCallBack<PlayerLoginEvent>([this](const ClientPeerPtr& peer) {
        if (round > rounds) return LoginAnswer{.code = GameOverCode::GameOver};
        return LoginAnswer{.player = makePlayer<Trader>(room, peer)};
    });
    listener.registerCallBack<PlayerReadyEvent>([this](BasePlayer& player) {
        belongings.load(traders.of(player));
        return NightVision{};
    });
    listener.registerCallBack<PlayerLogoutEvent>(
        [this](BasePlayer& player) { belongings.lookAtActivities(traders.of(player)); });
    listener.registerCallBack<PlayerRespawnEvent>([](BasePlayer&) { return NightVision{}; });
    // The dead entity need not belong to a trader; then nothing is recorded, and the answer is the
    // same.
    listener.registerCallBack<PlayerDieEvent>([this](PlayerEntity& dead, bool, PlayerEntity*) {
        if (const auto trader = traders.byEntity(&dead)) onDie(*trader);
        return true;
    });
    // Keeps the stall's "money" in step with the currency. It stores the amount itself and not a
    // difference, so a repeated event does no harm.
    room.events().registerCallBack<PlayerCurrencyChangeEvent>([this](Rakssid rakssid, double amount) {
        const auto trader = traders.byRakssid(rakssid);
        if (trader) belongings.change(*trader, stallKey, [&](Object& stall) { stall["money"] = amount; });
    });
}

void Bazaar::listenToActivities() {
    // One handler serves both events: the trailing parameters take whatever else an event passes
    // and ignore it.
    const auto give = [this](BasePlayer& player, const std::string& type, const std::string& id, const auto&...) {
        // Prizes are counted by type and id together: type "item" with id "7" raises the member
        // "item 7" by 1.
        const auto addPrize = [&](Object& stall) { add(objectAt(stall, "prizes"), type + ' ' + id, 1); };
        // The witness hears of the prize only if the change was accepted, so it does not expect
        // what was never written.
        if (belongings.change(traders.of(player), stallKey, addPrize)) witness.granted(player.userId);
    };
    room.gameEvents().CommonReceiveRewardEvent.registerCallBack(give);
    room.gameEvents().ReceiveSumRechargeEvent.registerCallBack(give);
}

// Wraps a member function as the callback for one key. A request from a user who is not among the
// traders is dropped here, so handlers can rely on having one.
void Bazaar::onRequest(std::string_view key, PayloadForm form, void (Bazaar::*handle)(Trader&, Payload&)) {
    const auto onMessage = [this, handle](UserId sender, Payload& request) {
        if (const auto trader = traders.byUserId(sender)) (this->*handle)(*trader, request);
    };
    room.commonDataEvents().registerCallBack(key, onMessage, form);
}

// Rounds.

void Bazaar::onTick(Ticks ticks) {
    // With a round time of 30 and 2 rounds, ticks 30 and 60 settle. At 30 `round` becomes 2 and
    // the next round starts; at 60 it becomes 3, which is above `rounds`, and the mode closes.
    if (ticks % roundTime != 0) return;
    settleRound();
    if (++round > rounds) return close();
    room.rewardManager().startGame();
}

// The rank follows the order in which `traders` lists them, not what they earned. The first gets
// rank 1 and is the only one whose experience is added with true.
void Bazaar::settleRound() {
    int rank = 0;
    for (const auto& trader : traders.all()) {
        room.rewardManager().addRewardQueue(trader->userId, ++rank);
        room.userExpManager().addUserExp(trader->userId, rank == 1);
        room.maxRecordHelper().reportOneRecord(recordBoard, trader->userId.text(), trader->getCurrency());
    }
    // Asked for once, after all traders have been queued.
    room.rewardManager().getQueueReward();
}

// The task stops first, so that no further tick settles a round after the last one.
void Bazaar::close() {
    task.pureStop();
    room.gameServer().closeServer();
    for (const auto& trader : traders.all()) {
        room.host().match().sendGameover(trader->rakssid, IMessages::msgGameOver, GameOverCode::GameOver);
    }
}

void Bazaar::onDie(Trader& trader) {
    belongings.change(trader, diaryKey, [](Object& diary) { add(diary, "deaths", 1); });
    room.userExpManager().addUserExp(trader.userId, false);
    room.rewardManager().getUserGoldReward(trader.userId, 1);
    room.respawnHelper().sendRespawnCountdown(trader, 2);
}

// What a client may ask for.

/// {"goodsId": 1}
void Bazaar::buy(Trader& trader, Payload& request) {
    // A missing or non-integer "goodsId" gives an empty optional, which equals no id, so the
    // search ends without a match and the request is ignored.
    const auto found = std::ranges::find(goods, asInteger(member(request.json(), "goodsId")), &Goods::id);
    if (found == goods.end()) return;
    // The payment gets `deliver` as a callback and learns from its result whether the goods
    // arrived. The callback refers to an entry of `goods`, which is const and lives as long as the
    // mode. For goods that wait for a save, the stall's key goes along.
    room.payHelper().payMoney(
        trader, found->id, found->coinId, found->price,
        [this, &bought = *found](BasePlayer& buyer) { return deliver(traders.of(buyer), bought); }, {},
        found->waitsForSave ? std::optional<SubKey>{stallKey} : std::nullopt);
}

// Counts the goods in the stall and, if they wait for a save, notes a receipt. Receipt 4 for goods
// 7 adds "4": 7 under "receipts", and the witness is given the path "/receipts/4". The number is
// used up even if the change is refused, so receipts may have gaps but no repeats within a match.
bool Bazaar::deliver(Trader& trader, const Goods& bought) {
    const std::string receipt = toText(++receipts);
    const bool isDelivered = belongings.change(trader, stallKey, [&](Object& stall) {
        add(objectAt(stall, "goods"), toText(bought.id), 1);
        if (bought.waitsForSave) objectAt(stall, "receipts")[receipt] = bought.id;
    });
    if (isDelivered) witness.granted(trader.userId, stallKey, bought.waitsForSave ? "/receipts/" + receipt : "");
    return isDelivered;
}

/// hours=3&saveNow=true. Work pays, wears him out, and changes both documents.
void Bazaar::work(Trader& trader, Payload& request) {
    const double hours = request.builder().getNumberParam("hours").value_or(0);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    // Missing hours read as 0 and are refused as well.
    if (!(hours >= 1 && hours <= 12)) return;
    for (const std::string_view subKey : {stallKey, diaryKey}) {
        belongings.change(trader, subKey, [this](Object& document) { rearrange(document); });
    }
    // Pay is a whole number, with 1 if the hours do not convert; the health lost is half the
    // hours, so 3 hours cost 1.5.
    trader.addCurrency(toInteger<int>(hours).value_or(1));
    trader.subHealth(hours / 2);
    // Comes last, so that the save follows the changes to both documents.
    if (request.builder().getBoolParam("saveNow")) belongings.save(trader, true);
}

/// Adds, removes, changes or retypes one member, so that every kind of delta is made.
void Bazaar::rearrange(Object& document) {
    Random& random = room.random();
    // Each call draws anew from "1" to "3". So few names make it likely that a later call meets a
    // member that is already there, which changing, retyping and removing need.
    const auto place = [&] { return toText(random.between(1, 3)); };
    Object* shelf = &objectAt(document, "shelves");
    // Half of the time the change happens one level deeper, so nested deltas arise as well.
    if (random.chance(0.5)) shelf = &objectAt(*shelf, place());
    const std::string name = place();
    const int mark = random.between(1, 999);
    // The six cases are equally likely, and `default` is the 6. Since the kinds differ, writing
    // over an existing name often changes its type as well as its value.
    switch (random.between(1, 6)) {
        case 1: shelf->erase(name); break;
        case 2: (*shelf)[name] = mark; break;
        case 3: (*shelf)[name] = "label " + toText(mark); break;
        case 4: (*shelf)[name] = Array{mark, Object{{"mark", mark}}}; break;
        case 5: (*shelf)[name] = Object{}; break;
        default: (*shelf)[name] = Object{{place(), mark}};
    }
}

/// The game type to go to.
void Bazaar::travel(Trader& trader, Payload& request) {
    // The client's text is compared with the one permitted destination; any other text is ignored.
    if (request.text() == "g1000") room.engineUtil().sendEnterOtherGame(trader.rakssid, "g1000", trader.userId, "");
}

} // namespace gamelayer::g9000
