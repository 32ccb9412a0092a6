// The host's answers to the race: confirmed dialogs, the platform's answer to a premium payment, watched adverts, and
// the props and privileges that the platform hands out.

#include <algorithm>

#include "Game/g1025/server/GameMatch.h"
#include "Game/g1025/server/Listeners.h"
#include "Game/g1025/server/Occupations.h"
#include "Game/g1025/server/Portals.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/EngineUtil.h"
#include "engine_server/GameEvents.h"
#include "engine_server/messages/MsgSender.h"
#include "host/EventBus.h"
#include "host/server/DialogApi.h"
#include "host/server/PlatformApi.h"

namespace gamelayer::g1025 {
namespace {

using host::CustomTipMsgEvent;

constexpr int answerRefusalSeconds = 3;

// The word names what was chosen, and the id names the figure that it concerns in the NPC
// registry.
struct DialogAnswer {
    std::string word;
    EntityId entityId;
};

/// "Word=entity id": what the dialog or the order was about.
std::optional<DialogAnswer> readDialogAnswer(std::string_view extra) {
    // "Occupation=57" gives the word "Occupation" and the id 57. "Occupation" alone, "a=b=c" and
    // "Occupation=x" give nothing, the last because its id is no number.
    const std::vector<std::string> parts = StringUtil::split(extra, "=");
    if (parts.size() != 2) return std::nullopt;
    const auto entity = toInt64(parts[1]);
    if (!entity) return std::nullopt;
    return DialogAnswer{parts[0], EntityId{*entity}};
}

// Has no state of its own beyond references to the match and its room, so the match must outlive
// the callbacks that hold the listener.
class CustomListener {
public:
    explicit CustomListener(GameMatch& gameMatch) : match(gameMatch), room(gameMatch.room) {}

    void onCustomTipMsg(Rakssid rakssid, std::string_view extra, bool isRight) const {
        // Only the confirming answer acts; the other one changes nothing.
        if (!isRight) return;
        const auto player = match.players.byRakssid(rakssid);
        const auto answer = readDialogAnswer(extra);
        if (!player || !answer) return;
        const NpcRegistry& npcs = match.manager.npcs;
        // The id comes out of the answer's text, so each lookup asks for the figure type that the
        // word needs, and an id without such a figure must be coped with: here by doing nothing,
        // for heroes inside the helpers.
        if (answer->word == "ExtraPortal") {
            if (const auto portal = npcs.find<GameExtraPortal>(answer->entityId)) portal->onPlayerSelected(*player);
        } else if (answer->word == "Single" || answer->word == "Perpetual") {
            // Gets the whole "word=id" text, not the parsed parts. Both words lead here, as the
            // text itself tells a single use from a perpetual one.
            player->unlockOccupation(extra);
        } else if (answer->word == "FreeUse") {
            onFreeUse(*player, npcs.find<GameOccupation>(answer->entityId));
        } else if (answer->word == "Occupation") {
            onPick(*player, npcs.find<GameOccupation>(answer->entityId));
        }
    }

    // Settles a premium order. Once a reserved order has been paid successfully, each path below
    // disposes of it exactly once: consumed when the player gets what he bought, rolled back
    // otherwise. A new early return has to keep to this, or the order stays open.
    void onConsumeDiamonds(Rakssid rakssid, bool isSuccess, std::string_view extra, std::string_view orderId) const {
        // An order that this match did not reserve on that connection is not the match's to dispose.
        const auto reserved = match.payers.find(rakssid);
        if (reserved == match.payers.end()) return;
        // Copied before the erase, which invalidates the iterator.
        const UserId payer = reserved->second;
        // The reservation is removed before anything is decided, so a repeated answer for the same
        // connection finds none and cannot settle an order twice.
        match.payers.erase(reserved);
        // A failed payment reserved nothing.
        if (!isSuccess) return;
        // The connection may have nobody behind it by now, or a different user, so the player
        // found is compared with the one who reserved.
        const auto player = match.players.byRakssid(rakssid);
        // He has left: the order goes back under the user who reserved it.
        if (!player || player->userId != payer) return rollBack(payer, orderId);
        const auto answer = readDialogAnswer(extra);
        const bool perpetual = answer && answer->word == "Perpetual";
        if (!answer || (!perpetual && answer->word != "Single")) return rollBack(player->userId, orderId);
        // A player can take a hero between ordering and paying; he then gets the order rolled back
        // rather than a second hero.
        if (player->hasOccupation()) {
            rollBack(player->userId, orderId);
            return tell(*player, Messages::hasDomainHint());
        }
        // The slot is checked again because others may have picked the hero while the payment ran.
        // It matters most for a perpetual unlock, which is consumed before the pick is tried.
        const auto npc = match.manager.npcs.find<GameOccupation>(answer->entityId);
        if (!npc || !npc->hasFreeSlot()) {
            rollBack(player->userId, orderId);
            return tell(*player, Messages::msgHeroHasBeenChosen());
        }
        if (perpetual) {
            // A perpetual unlock is worth its price without the pick: the hero's id is added to
            // the player's own, so the order is consumed and the result of selectOccupation is not
            // asked for.
            consume(player->userId, orderId);
            player->addsupOccIds(npc->id);
            npc->selectOccupation(*player);
            return;
        }
        // Paid only with the pick that it bought.
        if (npc->selectOccupation(*player)) return consume(player->userId, orderId);
        rollBack(player->userId, orderId);
        tell(*player, Messages::msgHeroHasBeenChosen());
    }

    void onCommonReceiveReward(BasePlayer& base, const std::string& propsType, const std::string& propsId,
                               std::int64_t seconds) const {
        if (propsType != "Privilege") return;
        const auto player = match.players.byUserId(base.userId);
        // The event hands over a base player. The lookup gives the match's own type, and the
        // comparison makes sure that both are the same object.
        if (!player || player.get() != &base) return;
        // The id comes as text; heroes name their items by number.
        const auto item = toInt64(propsId);
        // An id beyond the range of int, such as 3000000000, is dropped here instead of being cut
        // to some other item's number by the cast.
        if (!item || !std::in_range<int>(*item)) return;
        const std::string hero = match.config.occupations.getOccupationIdByCommonItemId(static_cast<int>(*item));
        if (hero.empty()) return;
        auto& privileges = player->data.privilege;
        // Time is added to the stored end if the hero has one, otherwise to now. A stored end of
        // 1000 and a grant of 600 seconds give 1600; with no entry and a clock at 5000 the end is
        // 5600.
        const auto running = privileges.find(hero);
        const UnixTime from = running != privileges.end() ? running->second : match.now();
        // Activity rewards and endless props come with 0 seconds: the document has no form for an endless privilege.
        privileges.insert_or_assign(hero, from + std::max<std::int64_t>(seconds, 0));
        player->syncPrivilegeData();
    }

private:
    void onFreeUse(GamePlayer& player, const std::shared_ptr<GameOccupation>& npc) const {
        // "0" means that no free hero is on offer. The ids are texts and are compared as whole
        // numbers, so "12" and "12.0" are the same hero.
        if (!npc || player.data.freeOccId == "0" || wholeNumber(npc->id) != wholeNumber(player.data.freeOccId)) return;
        if (player.hasOccupation()) return tell(player, Messages::hasDomainHint());
        // The free use is spent only by a pick that succeeded; after a refusal it can be tried
        // again.
        if (npc->selectOccupation(player))
            player.data.freeOccId = "0";
        else
            tell(player, Messages::msgHeroHasBeenChosen());
    }

    void onPick(GamePlayer& player, const std::shared_ptr<GameOccupation>& npc) const {
        // Checked before the figure, so a player who already has a hero is told that, even if the
        // figure he asked for is gone.
        if (player.hasOccupation()) return tell(player, Messages::hasDomainHint());
        if (!npc) return tell(player, Messages::msgHeroHasBeenChosen());
        // The answer comes from the client: a locked hero is offered for unlocking, as a hit on its figure does.
        if (!player.mayUseOccupation(npc->id)) return npc->sendOccupationUnlock(player);
        // The pick can still fail on a hero that he may use; he is then told that it has been
        // chosen.
        if (!npc->selectOccupation(player)) tell(player, Messages::msgHeroHasBeenChosen());
    }

    void tell(const GamePlayer& player, const Message& message) const {
        room.msgSender().sendCenterTipsToTarget(player.rakssid, answerRefusalSeconds, message);
    }

    void consume(UserId user, std::string_view orderId) const {
        // The last argument decides the order: true consumes it, false rolls it back.
        room.engineUtil().disposePlatformOrder(user, orderId, true);
    }

    void rollBack(UserId user, std::string_view orderId) const {
        room.engineUtil().disposePlatformOrder(user, orderId, false);
    }

    GameMatch& match;
    Room& room;
};

} // namespace

void registerCustomListener(GameMatch& match) {
    // The callbacks share one listener and hold it by value, which keeps it alive after this
    // function returns.
    const auto listener = std::make_shared<const CustomListener>(match);
    host::EventBus& events = match.room.events();
    events.registerCallBack<CustomTipMsgEvent>([listener](Rakssid rakssid, std::string_view extra, bool isRight) {
        listener->onCustomTipMsg(rakssid, extra, isRight);
    });
    // The order's remark carries the same "word=id" text as a dialog's answer and is read the same
    // way; the string before it is not used.
    events.registerCallBack<host::ConsumeDiamondsEvent>(
        [listener](Rakssid rakssid, bool isSuccess, std::string_view, std::string_view remark,
                   std::string_view orderId) { listener->onConsumeDiamonds(rakssid, isSuccess, remark, orderId); });
    events.registerCallBack<host::WatchAdvertFinishedEvent>(
        [&match](Rakssid rakssid, int type, std::string_view params, int code) {
            match.ads.onWatchAdvertFinished(rakssid, type, params, code);
        });
    match.room.gameEvents().CommonReceiveRewardEvent.registerCallBack(
        [listener](BasePlayer& player, const std::string& type, const std::string& id, double, std::int64_t seconds) {
            listener->onCommonReceiveReward(player, type, id, seconds);
        });
}

} // namespace gamelayer::g1025
