// What a builder carries from match to match: his stored document, the heroes and upgrades that he buys, his coins,
// the packs of his props and his hero privileges.

#include <algorithm>

#include "Game/g1025/server/GameMatch.h"
#include "Game/g1025/server/Listeners.h"
#include "Game/g1025/server/Occupations.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/listener/BaseListener.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/network/PacketSender.h"

namespace gamelayer::g1025 {
namespace {

/// The one document of the mode.
constexpr int storedSubKey = 1;
constexpr int unlockRefusalSeconds = 3;
constexpr int unlockNoMoneySeconds = 2;
/// Goods ids of the unlocks are these plus the hero id.
constexpr int singleGoodsBase = 10000;
constexpr int perpetualGoodsBase = 20000;
/// Props that give packs for the match.
constexpr std::string_view bigGiftPack = "game.props.15";
constexpr std::string_view healthPack = "game.props.17";
constexpr std::string_view publicStockPack = "game.props.18";
constexpr double healthPackBonus = 10;
constexpr double stockPackOutput = 10;
constexpr double stockPackStore = 100;

/// An id of the document, written as text or as a number.
std::string idText(const Value& value) {
    // Numbers are turned into text, so both ways of writing an id end as a string. A value that is
    // neither gives an empty string, which the reader of supOccIds drops.
    if (const auto number = asNumber(value)) return toText(*number);
    return asText(value).value_or("");
}

// Missing or unreadable counts become 0, so a gap in the document never stops the load.
int countOf(const Value& value) {
    return asInteger(value).value_or(0);
}

// Compares the numbers and not the spelling, since an id may have come from text or gone through a
// number on its way here. Use this instead of == wherever hero ids meet.
bool sameHero(const std::string& one, const std::string& other) {
    return wholeNumber(one) == wholeNumber(other);
}

bool holdsHero(const std::vector<std::string>& heroes, const std::string& hero) {
    return std::ranges::any_of(heroes, [&](const std::string& held) { return sameHero(held, hero); });
}

// Keeps the order in which the heroes came and the spelling of the one that was there before.
void appendOnce(std::vector<std::string>& heroes, const std::string& hero) {
    if (!holdsHero(heroes, hero)) heroes.push_back(hero);
}

VideoAdRecord readVideoAdRecord(const Value& stored) {
    VideoAdRecord record{.moneyTimes = countOf(member(stored, "moneyTimes")),
                         .buildingTimes = countOf(member(stored, "buildingTimes")),
                         .tntTimes = countOf(member(stored, "tntTimes")),
                         .ladderTimes = countOf(member(stored, "ladderTimes"))};
    // The writer stores the number 0 when there is no day. That is not a string, so the record
    // then keeps the dayKey it was made with.
    const Value& day = member(stored, "dayKey");
    if (day.is_string()) record.dayKey = std::string{day.as_string()};
    return record;
}

Object writeVideoAdRecord(const VideoAdRecord& record) {
    Object stored{{"moneyTimes", record.moneyTimes},
                  {"buildingTimes", record.buildingTimes},
                  {"tntTimes", record.tntTimes},
                  {"ladderTimes", record.ladderTimes}};
    // No day yet is the number 0, a day its text.
    if (record.dayKey == "0")
        stored["dayKey"] = 0;
    else
        stored["dayKey"] = record.dayKey;
    return stored;
}

/// The coins of the coin list that his inventory holds now. Without a body nothing can be counted, and the last
/// snapshot stays.
void takeWalletSnapshot(GamePlayer& player) {
    if (!player.getEntityPlayer()) return;
    std::vector<WalletEntry> wallet;
    for (const CoinMapping& coin : player.match.config.coinMapping) {
        const int count = player.getItemNumById(coin.itemId);
        if (count > 0) wallet.push_back({.coinId = coin.itemId, .coinNum = count});
    }
    // The list is replaced and not merged: a coin that he has spent to the last piece disappears
    // from it instead of keeping its old count.
    player.data.walletInfo = std::move(wallet);
}

/// "Word=entity id" of a dialog or an order.
struct UnlockAnswer {
    std::string word;
    EntityId entityId;
};

// "Single=42" gives the word "Single" and the entity 42. Any other number of parts, or an id that
// is no number, gives nullopt; the word itself is left for the caller to check.
std::optional<UnlockAnswer> readUnlockAnswer(std::string_view extra) {
    const std::vector<std::string> parts = StringUtil::split(extra, "=");
    if (parts.size() != 2) return std::nullopt;
    const auto entity = toInt64(parts[1]);
    if (!entity) return std::nullopt;
    return UnlockAnswer{parts[0], EntityId{*entity}};
}

} // namespace

// The document.

void GamePlayer::getDBDataRequire() {
    // Just asks for the document. It arrives through GetDataFromDBEvent, whose callback in
    // registerDBDataListener hands it to initDataFromDB.
    room.dbManager().getPlayerData(userId, storedSubKey);
}

// Fills data from the stored document, then gives the coins and tells the client about the
// privileges. For a new player, with isFirst set, the reading is skipped, but the steps after it
// still run.
void GamePlayer::initDataFromDB(const Value& document, bool isFirst) {
    // A reconnect makes him ready again over the coins that he was given: the document counts once per player.
    if (data.isLoaded) return syncPrivilegeData();
    // Set before anything is given, so that a second document ends at the check above and cannot
    // pay out the wallet again.
    data.isLoaded = true;
    if (!isFirst) {
        const UnixTime now = match.now();
        for (const auto& [hero, end] : members(member(document, "privilege"))) {
            const auto until = asInteger<std::int64_t>(end);
            // A privilege that has run out is left behind. With now at 1000, an end of 1000 still
            // counts and an end of 999 does not.
            if (until && *until >= now) data.privilege.insert_or_assign(idText(Value(hero)), *until);
        }
        for (const Value& hero : elements(member(document, "supOccIds"))) {
            if (const std::string id = idText(hero); !id.empty()) data.supOccIds.push_back(id);
        }
        for (const Value& coin : elements(member(document, "walletInfo"))) {
            const WalletEntry entry{.coinId = countOf(member(coin, "coinId")),
                                    .coinNum = countOf(member(coin, "coinNum"))};
            // Unreadable counts were read as 0 and fall out here, so each entry left has a
            // positive count for addItem.
            if (entry.coinNum > 0) data.walletInfo.push_back(entry);
        }
        // The stored list takes the place of whatever the player was made with, while the heroes
        // and coins above are appended.
        data.upgradeEquips.clear();
        for (const Value& stored : elements(member(document, "upgradeEquips"))) {
            UpgradeEquip upgrade{.occid = idText(member(stored, "occid"))};
            for (const Value& kind : elements(member(stored, "type"))) {
                if (const auto number = asInteger(kind)) upgrade.type.push_back(*number);
            }
            // The entry is kept even if none of its kinds could be read; hasUpgradeEquip then
            // answers false for it.
            data.upgradeEquips.push_back(std::move(upgrade));
        }
        data.videoAdRecord = readVideoAdRecord(member(document, "videoAdRecord"));
    }
    // The coins become real items in his inventory, and it is there that takeWalletSnapshot counts
    // them again later.
    for (const WalletEntry& coin : data.walletInfo) addItem(coin.coinId, coin.coinNum, 0);
    // Has to follow the reading of supOccIds, because heroes that he owns for good are left out of
    // what is sent.
    syncPrivilegeData();
    match.ads.initPlayerData(*this);
}

void GamePlayer::saveWalletData() {
    // Taken when he enters the game, which empties his inventory right after; saves before it count afresh.
    if (data.isSaveWallet) return;
    // The flag below is set even if he has no body and the snapshot changes nothing; the counts
    // known before are then the ones that stay. From here on the save callback no longer counts,
    // so coins lost from the inventory during the match do not lower the stored wallet.
    takeWalletSnapshot(*this);
    data.isSaveWallet = true;
}

// Writes the whole document anew from data. The keys and shapes here must match what
// initDataFromDB reads, or the value is lost at the next load. The wallet is taken as it stands,
// so whoever wants a fresh count has to call takeWalletSnapshot before.
void GamePlayer::savePlayerData() {
    Array heroes;
    for (const std::string& hero : data.supOccIds) heroes.emplace_back(hero);
    Array upgrades;
    for (const UpgradeEquip& upgrade : data.upgradeEquips) {
        Array kinds;
        for (const int kind : upgrade.type) kinds.emplace_back(kind);
        upgrades.push_back(Object{{"occid", upgrade.occid}, {"type", std::move(kinds)}});
    }
    Array wallet;
    for (const WalletEntry& coin : data.walletInfo)
        wallet.push_back(Object{{"coinId", coin.coinId}, {"coinNum", coin.coinNum}});
    Object privileges;
    // Stores the moment of the end and not the time left, so a privilege goes on running out while
    // he is away. One that ends during the match is still written and is dropped at the next load.
    for (const auto& [hero, end] : data.privilege) privileges[hero] = end;
    const Object document{{"supOccIds", std::move(heroes)},
                          {"upgradeEquips", std::move(upgrades)},
                          {"walletInfo", std::move(wallet)},
                          {"privilege", std::move(privileges)},
                          {"videoAdRecord", writeVideoAdRecord(data.videoAdRecord)}};
    room.dbManager().savePlayerData(userId, storedSubKey, document, true);
}

// Ties the document to the players in both directions: what arrives goes to initDataFromDB, and
// the database manager's save function ends in savePlayerData.
void registerDBDataListener(GameMatch& match) {
    match.room.baseListener().registerCallBack<GetDataFromDBEvent>(
        [](BasePlayer& base, const std::string&, Object& document) {
            // A missing "__first", or one that is not a boolean, counts as false, and the document
            // is then read like that of a returning player.
            const Value& first = member(document, "__first");
            Players<GamePlayer>::of(base).initDataFromDB(document, first.is_bool() && first.as_bool());
        });
    match.room.dbManager().setPlayerDBSaveFunction([](BasePlayer& base, bool) {
        GamePlayer& player = Players<GamePlayer>::of(base);
        // Until he has entered the game the inventory is the truth about his coins and is counted
        // at each save. After that the frozen snapshot is written.
        if (!player.data.isSaveWallet) takeWalletSnapshot(player);
        player.savePlayerData();
    });
}

// Props.

void GamePlayer::onUseCustomProp(const std::string& propId, std::optional<int> itemId) {
    const OccupationConfig& heroes = match.config.occupations;
    // An item that belongs to a hero's pack settles the call, whatever the prop id says; the
    // common list is asked before the money list. Using the same pack twice adds the hero once.
    if (itemId) {
        if (const std::string hero = heroes.getOccupationIdByCommonItemId(*itemId); !hero.empty())
            return appendOnce(data.occGiftPack_common, hero);
        if (const std::string hero = heroes.getOccupationIdByMoneyItemId(*itemId); !hero.empty())
            return appendOnce(data.occGiftPack_money, hero);
    }
    if (propId == bigGiftPack) {
        data.giftpackOccIds = true;
    } else if (propId == healthPack) {
        data.foreverHp = healthPackBonus;
    } else if (propId == publicStockPack) {
        data.addResource = stockPackOutput;
        data.addsaveMax = stockPackStore;
    } else if (itemId && heroes.getUnlockOccupationInfoById(toText(*itemId))) {
        // A single field, so a later free hero replaces the earlier one.
        data.freeOccId = toText(*itemId);
    }
}

// Merchant goods.

bool GamePlayer::BuyCommodity(int merchantType, const host::CommodityInfo& goodsInfo, host::CommodityAttributes& attr,
                              host::PurchaseMessage& msg) {
    // The merchant's type decides what is sold: the unlock of a hero, or one kind of upgrade for
    // him. The goods id tells which hero it is about, and goods that belong to no hero are
    // refused.
    const int kind = match.config.commodities.getItemTypeByType(merchantType);
    const OccupationConfig& heroes = match.config.occupations;
    std::string hero = heroes.getOccupationIdByCommonItemId(goodsInfo.goodsId);
    if (hero.empty()) hero = heroes.getOccupationIdByMoneyItemId(goodsInfo.goodsId);
    if (hero.empty()) return false;
    // Base heroes count as owned without standing in supOccIds, so their unlock is refused and
    // their upgrades can be bought at once.
    const bool owned = match.config.isBaseOccupation(wholeNumber(hero)) || holdsHero(data.supOccIds, hero);
    if (kind == UnlockKind::OccupationUnlock) {
        if (owned) {
            msg.value = Messages::areUnlocked;
            return false;
        }
        addsupOccIds(hero);
        // The purchase lives on in the player's data, so the goods themselves are not to be added
        // to his inventory.
        attr.isAddGoods = false;
        return true;
    }
    // Upgrades need the hero first. This refusal leaves the message as it came, unlike the one for
    // an upgrade that he has already.
    if (!owned) return false;
    if (hasUpgradeEquip(hero, kind)) {
        msg.value = Messages::areUnlocked;
        return false;
    }
    addUpgradeEquips(hero, kind);
    attr.isAddGoods = false;
    return true;
}

// The privileges are sent again after the hero is added, which takes him out of the timed list:
// owned for good, he needs no end time. A hero already held changes nothing and sends nothing.
void GamePlayer::addsupOccIds(const std::string& heroId) {
    if (holdsHero(data.supOccIds, heroId)) return;
    data.supOccIds.push_back(heroId);
    syncPrivilegeData();
}

// Adds the kind to each entry of the hero and makes an entry if there is none. With kinds 2
// stored, adding 3 gives 2 and 3, and adding 3 again changes nothing. Since hasUpgradeEquip looks
// at the first entry alone, that one must not be passed over.
void GamePlayer::addUpgradeEquips(const std::string& heroId, int kind) {
    bool hasEntry = false;
    for (UpgradeEquip& upgrade : data.upgradeEquips) {
        if (!sameHero(upgrade.occid, heroId)) continue;
        hasEntry = true;
        if (std::ranges::count(upgrade.type, kind) == 0) upgrade.type.push_back(kind);
    }
    if (!hasEntry) data.upgradeEquips.push_back({.occid = heroId, .type = {kind}});
}

bool GamePlayer::hasUpgradeEquip(const std::string& heroId, int kind) const {
    const auto entry = std::ranges::find_if(
        data.upgradeEquips, [&](const UpgradeEquip& upgrade) { return sameHero(upgrade.occid, heroId); });
    return entry != data.upgradeEquips.end() && std::ranges::count(entry->type, kind) > 0;
}

// The paid unlock of the hero dialog.

void GamePlayer::unlockOccupation(std::string_view extra) {
    // Checks come before any charge: the form of the answer, his own hero, then the figure and its
    // free slots. After that the currency decides whether the hero is chosen at once or the order
    // waits for the platform.
    const auto answer = readUnlockAnswer(extra);
    if (!answer) return;
    MsgSender& messages = room.msgSender();
    // One hero a match: nothing is charged for a second.
    if (hasOccupation())
        return messages.sendCenterTipsToTarget(rakssid, unlockRefusalSeconds, Messages::hasDomainHint());
    const auto npc = match.manager.npcs.find<GameOccupation>(answer->entityId);
    // npc is tested before its id is read; a figure that is gone leaves unlock null as well.
    const UnlockRow* unlock = npc ? match.config.occupations.getUnlockOccupationInfoById(npc->id) : nullptr;
    // A vanished figure, a full one and a hero without an unlock row all get the same hint.
    if (!npc || !npc->hasFreeSlot() || !unlock)
        return messages.sendCenterTipsToTarget(rakssid, unlockRefusalSeconds, Messages::msgHeroHasBeenChosen());
    const bool perpetual = answer->word == "Perpetual";
    if (!perpetual && answer->word != "Single") return;
    const int currency = perpetual ? unlock->perpetualCurrencyType : unlock->singleCurrencyType;
    const double price = perpetual ? unlock->perpetualPrice : unlock->singlePrice;
    // Hero 7 has goods id 20007 for good and 10007 for one match.
    const int goodsId = (perpetual ? perpetualGoodsBase : singleGoodsBase) + wholeNumber(npc->id);
    if (currency == premiumCurrency) {
        // Reserved only: the platform's answer picks the hero and consumes the order, or rolls it back.
        if (!mayBuy()) return;
        match.payers.emplace(rakssid, userId);
        // The order carries the dialog's answer along in extra, so the same word and entity id can
        // be read from it again.
        consumeDiamonds(goodsId, price, extra, false);
        return;
    }
    if (currency != gameMoney) return;
    if (getCurrency() < price)
        return messages.sendCenterTipsToTarget(rakssid, unlockNoMoneySeconds, Messages::noMoney());
    // Having exactly the price is enough here. The money goes before the hero is given; a
    // "Perpetual" unlock is also put into supOccIds and so into the stored document, while a
    // "Single" one leaves no trace there.
    subCurrency(price);
    if (perpetual) addsupOccIds(npc->id);
    npc->selectOccupation(*this);
}

// Privileges.

void GamePlayer::syncPrivilegeData() {
    // Without privileges nothing is sent. If he owns all the heroes in question, an empty object
    // still goes out.
    if (data.privilege.empty()) return;
    const UnixTime now = match.now();
    Object left;
    for (const auto& [hero, end] : data.privilege) {
        // The client gets the time left and not the end: an end of 1600 at 1000 is sent as 600.
        if (!holdsHero(data.supOccIds, hero)) left[hero] = end - now;
    }
    room.packetSender().sendLuaCommonData(rakssid, "Privilege", toJson(left));
}

void GamePlayer::hidePrivilege() {
    room.packetSender().sendLuaCommonData(rakssid, "HidePrivilege");
}

} // namespace gamelayer::g1025
