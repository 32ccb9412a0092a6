/*
 * Keeps one player's hall record and shows it on his custom-props panel. initDataFromDB reads the
 * record, sets the host's currency from it and sends the whole panel, built group by group from
 * the config tables. After that, a forge or a choice of paint or skin changes the record and sends
 * only the props it touched through sendChanges. Prices are checked against hall.money, a mirror
 * of the host's currency that onMoneyChange renews after each payment.
 */
#include "Game/g1032/server/GamePlayer.h"

#include <algorithm>

#include "Game/common/random/ClockSeed.h"
#include "Game/g1032/server/GameMatch.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/messages/MsgSender.h"
#include "host/server/HostApi.h"
#include "host/server/PlayerEntity.h"
#include "host/server/SoundApi.h"

namespace gamelayer::g1032 {
namespace {

/// A forge roll runs from 1 to this; each outcome takes its weight of it.
constexpr int rollTop = 100;
/// The recoil is held as a fraction and shown as a percentage.
constexpr double recoilShown = 100;
/// Skins with this clothing id and below cost nothing and count as owned.
constexpr double freeClothing = 2;
/// How long the idle warning shows.
constexpr int warnSeconds = 3;

/// The place of a forge slot in a forged entry; none for a slot that the entry has not.
std::optional<std::size_t> slotIndex(int type) {
    // The slots from Damage to Recoil are taken as one unbroken run, with Damage at index 0, so a
    // new slot must lie inside that run and have its place in the forged entry.
    if (type < ForgeSlot::Damage || type > ForgeSlot::Recoil) return std::nullopt;
    return static_cast<std::size_t>(type - ForgeSlot::Damage);
}

/// Ids are texts that sort as numbers; an id that is no number goes after those that are, in file order.
template <class Row>
std::vector<const Row*> sortedById(std::vector<const Row*> rows, auto idOf) {
    // The ids "10", "x", "2" come out as "2", "10", "x". Two ids that are no numbers compare as
    // equal both ways, which keeps the ordering valid and lets the stable sort leave them as they
    // stood.
    std::ranges::stable_sort(rows, [&](const Row* a, const Row* b) {
        const auto x = toNumber(idOf(*a));
        const auto y = toNumber(idOf(*b));
        if (x && y) return *x < *y;
        return x.has_value() && !y.has_value();
    });
    return rows;
}

// The pointers lead into the given vector, so it must outlive them and not grow meanwhile. Sorting
// them leaves the table itself in file order.
template <class Row>
std::vector<const Row*> pointersTo(const std::vector<Row>& rows) {
    std::vector<const Row*> all;
    all.reserve(rows.size());
    for (const Row& row : rows) all.push_back(&row);
    return all;
}

// By number, "2" is free and "3" is not; an id that is no number is not free either.
bool isFreeClothing(std::string_view clothingId) {
    const auto number = toNumber(clothingId);
    return number && *number <= freeClothing;
}

Object change(std::string_view groupId, std::string_view id, int status) {
    return Object{{"groupId", groupId}, {"id", id}, {"status", status}};
}

} // namespace

GamePlayer::GamePlayer(GameMatch& gameMatch, const host::ClientPeerPtr& peer)
    : BasePlayer(gameMatch.room, peer), match(gameMatch) {}

void GamePlayer::init() {
    initStaticAttr(0);
    teleInitPos();
}

void GamePlayer::initDataFromDB(const Value& data) {
    // The record has to be read first, because both the currency and the panel are made from it.
    hall = common::HallRecord::read(data);
    setCurrency(hall.money);
    initGunsForgeData();
}

void GamePlayer::teleInitPos() {
    teleportPos(match.config.initPos);
}

void GamePlayer::onTick(std::int64_t) {
    // The idle count lives in standBy, which onMove feeds; the tick number passed in is not used.
    switch (standBy.tick(match.config.standByTime)) {
        case common::StandBy::Step::None: return;
        case common::StandBy::Step::Warn:
            return room.msgSender().sendBottomTipsToTarget(rakssid, warnSeconds, Messages::msgNotOperateTip());
        case common::StandBy::Step::Kick: return doPlayerQuit();
    }
}

void GamePlayer::onMove(const Vector3& position) {
    standBy.onMove(position);
}

void GamePlayer::initGunsForgeData() {
    const auto entity = getEntityPlayer();
    if (!entity) return;
    if (const auto panel = setGunsForgeData()) entity->changeCustomProps(toJson(*panel));
}

std::optional<Array> GamePlayer::setGunsForgeData() {
    if (!getEntityPlayer()) return std::nullopt;
    Array panel;
    for (const ForgeGroup& group : match.config.forgeGroups.groups()) {
        Array props;
        // Paints and skins have tables of their own. The id of any other group is matched with the
        // guns' forge type as text, so group "1" lists the guns of forge type 1; a group without
        // guns still goes out, with no props.
        if (group.id == sprayPaintGroup) {
            props = setGunsSprayPaint();
        } else if (group.id == teamSkinGroup) {
            props = setPlayerActor();
        } else {
            std::vector<const GunRow*> rows;
            for (const GunRow& gun : match.config.guns.getGuns())
                if (toText(gun.forgeType) == group.id) rows.push_back(&gun);
            for (const GunRow* gun : sortedById<GunRow>(rows, [](const GunRow& row) { return row.gunId; }))
                props.push_back(getGunsData(*gun));
        }
        panel.push_back(Object{{"id", group.id}, {"name", group.name}, {"props", std::move(props)}});
    }
    return panel;
}

Array GamePlayer::setGunsSprayPaint() {
    Array props;
    const auto rows = pointersTo(match.config.sprayPaints.sprayPaint());
    for (const SprayPaintRow* paint :
         sortedById<SprayPaintRow>(rows, [](const auto& row) { return row.sprayPaintId; })) {
        const std::string itemId = toText(paint->itemId);
        int status = PropStatus::NotOwned;
        double price = paint->price;
        // A base gun's own paint is his from the first panel on, and in use.
        if (paint->itemId == paint->initialItemId && !hall.gunSprayPaints.contains(itemId))
            hall.gunSprayPaints[itemId] = common::HallRecord::paintInUse;
        // Looked up after the write above, so a base paint added just now is found and shown in
        // use at price 0. A paint without an entry keeps its table price.
        if (const auto entry = hall.gunSprayPaints.find(itemId); entry != hall.gunSprayPaints.end()) {
            if (entry->second == common::HallRecord::paintInUse) status = PropStatus::InUse, price = 0;
            if (entry->second == common::HallRecord::paintOwned) status = PropStatus::Owned, price = 0;
        }
        props.push_back(Object{{"id", paint->sprayPaintId},
                               {"name", paint->name},
                               {"image", paint->image},
                               {"desc", paint->desc},
                               {"price", price},
                               {"values", "0"},
                               {"status", status}});
    }
    return props;
}

Array GamePlayer::setPlayerActor() const {
    Array props;
    const auto rows = pointersTo(match.config.specialClothing.specialClothing());
    for (const SpecialClothingRow* skin :
         sortedById<SpecialClothingRow>(rows, [](const auto& row) { return row.id; })) {
        int status = PropStatus::NotOwned;
        double price = skin->price;
        // These two show as in use only until the record has an entry for them, which
        // updatePlayerActor writes once a skin of their type is chosen.
        if (skin->clothingId == "1" || skin->clothingId == "2") status = PropStatus::InUse, price = 0;
        if (const auto entry = hall.specialClothing.find(skin->clothingId); entry != hall.specialClothing.end()) {
            // Whatever is not skinOwned counts as in use, since updatePlayerActor marks the chosen
            // skin with its type.
            status = entry->second == common::HallRecord::skinOwned ? PropStatus::Owned : PropStatus::InUse;
            price = 0;
        }
        props.push_back(Object{{"id", skin->id},
                               {"name", skin->name},
                               {"image", skin->image},
                               {"desc", skin->desc},
                               {"price", price},
                               {"status", status}});
    }
    return props;
}

Object GamePlayer::getGunsData(const GunRow& gun) const {
    return Object{{"id", gun.gunId},
                  {"name", gun.name},
                  {"image", gun.image},
                  {"desc", gun.desc},
                  {"values", getPlayerGunStringValue(gun.itemId, gun.forgeType)},
                  {"price", gun.price},
                  {"status", isCanUpgradeGun(gun) ? PropStatus::Forgeable : PropStatus::ForgedToCap}};
}

std::string GamePlayer::getPlayerGunStringValue(int itemId, int type) const {
    const auto slot = slotIndex(type);
    // Forged values are kept by item id, not gun id: gun rows of one item share an entry and
    // differ by slot. A recoil held as 0.25 is shown as 25.
    const auto entry = hall.guns.find(toText(itemId));
    if (!slot || entry == hall.guns.end()) return "0";
    const double value = entry->second[*slot];
    return toText(type == ForgeSlot::Recoil ? value * recoilShown : value);
}

bool GamePlayer::isCanUpgradeGun(const GunRow& gun) const {
    const auto slot = slotIndex(gun.forgeType);
    const auto entry = hall.guns.find(toText(gun.itemId));
    // Without an entry nothing has been forged yet. Otherwise the value must be below the cap:
    // with a cap of 50, 49 can still grow and 50 cannot.
    if (entry == hall.guns.end()) return true;
    return slot && entry->second[*slot] < gun.maxValue;
}

// False stands alike for too little money, a slot at its cap and a lost roll; in each case the
// record and the money stay as they were.
bool GamePlayer::updateGunRandomForgeValue(const GunRow& gun) {
    if (hall.money < gun.price) return false;
    // A slot at its cap cannot grow: such a forge is refused before the roll, so that nothing is paid for it.
    const auto slot = slotIndex(gun.forgeType);
    const auto entry = hall.guns.find(toText(gun.itemId));
    const double value = slot && entry != hall.guns.end() ? entry->second[*slot] : 0;
    if (!slot || value >= gun.maxValue) return false;

    // The roll follows the clock's second: two forges in one second draw the same number.
    match.forgeRandom.reseed(common::reversedSecondSeed(match.now()));
    double roll = match.forgeRandom.between(1, rollTop);
    // Each outcome of this gun and type takes its weight off the roll in turn. With weights 60 and
    // 30, a roll of 75 misses the first, goes on as 15 and wins the second; rolls from 91 to 100
    // win nothing. Weights that add up to 100 never fail.
    for (const ForgeOutcome& outcome : match.config.forgeProbability.getProbability()) {
        if (outcome.gunId != gun.gunId || outcome.type != gun.forgeType) continue;
        if (roll <= outcome.weight) {
            updateForgeValue(gun.gunId, gun.forgeType, outcome.value);
            subMoney(gun.price);
            return true;
        }
        roll -= outcome.weight;
    }
    // A failed forge is free.
    return false;
}

void GamePlayer::updateForgeValue(const std::string& gunId, int type, double value) {
    const GunRow* gun = match.config.guns.getGunById(gunId);
    const auto slot = slotIndex(type);
    if (!gun || !slot) return;
    // The pointer leads into the record itself, where a first forge makes the entry, so the
    // assignment below is already the change to be saved.
    auto [entry, cap] = getPlayerGun(gunId);
    double& forged = (*entry)[*slot];
    // With a cap of 50, 48 plus 5 is stored as 50. std::min then gives the cap itself, so the
    // equality test below is exact even for fractions.
    forged = std::min(cap, forged + value);
    if (!getEntityPlayer()) return;
    // The forge type as text is also the group id on the panel, as in setGunsForgeData.
    Object changed = change(toText(type), gunId, forged == cap ? PropStatus::ForgedToCap : PropStatus::Forgeable);
    changed["values"] = getPlayerGunStringValue(gun->itemId, type);
    sendChanges(Array{std::move(changed)});
}

bool GamePlayer::updateGunSprayPaint(const SprayPaintRow& sprayPaint) {
    const std::string itemId = toText(sprayPaint.itemId);
    // Any entry, owned or in use, makes the paint free, so picking it again only switches to it.
    const double price = hall.gunSprayPaints.contains(itemId) ? 0 : sprayPaint.price;
    if (hall.money < price) return false;
    if (price > 0) subMoney(price);

    Array changes;
    // Every paint he has for this gun goes back to owned before the chosen one is marked, which
    // leaves one in use. A paint bought just now has no entry yet and is skipped here; one he
    // already had is sent twice, as Owned and then as InUse, so the chosen one must stay last.
    for (const SprayPaintRow* paint : match.config.sprayPaints.getSameGanByInitialItemId(sprayPaint.initialItemId)) {
        const auto entry = hall.gunSprayPaints.find(toText(paint->itemId));
        if (entry == hall.gunSprayPaints.end()) continue;
        entry->second = common::HallRecord::paintOwned;
        Object changed = change(sprayPaintGroup, paint->sprayPaintId, PropStatus::Owned);
        changed["price"] = 0;
        changes.push_back(std::move(changed));
    }
    hall.gunSprayPaints[itemId] = common::HallRecord::paintInUse;
    Object chosen = change(sprayPaintGroup, sprayPaint.sprayPaintId, PropStatus::InUse);
    chosen["price"] = 0;
    changes.push_back(std::move(chosen));
    sendChanges(changes);
    return true;
}

bool GamePlayer::updatePlayerActor(const SpecialClothingRow& playerActor) {
    const bool owned = isFreeClothing(playerActor.clothingId) || hall.specialClothing.contains(playerActor.clothingId);
    const double price = owned ? 0 : playerActor.price;
    if (hall.money < price) return false;
    if (price > 0) subMoney(price);

    Array changes;
    for (const SpecialClothingRow* skin : match.config.specialClothing.getSameClothingByType(playerActor.type)) {
        // Free skins pass without an entry and get one here. Otherwise setPlayerActor would go on
        // showing clothing 1 or 2 as in use after another skin of the type was chosen.
        if (!isFreeClothing(skin->clothingId) && !hall.specialClothing.contains(skin->clothingId)) continue;
        hall.specialClothing[skin->clothingId] = std::string{common::HallRecord::skinOwned};
        Object changed = change(teamSkinGroup, skin->id, PropStatus::Owned);
        changed["price"] = 0;
        changes.push_back(std::move(changed));
    }
    // Storing the type instead of skinOwned is what marks this skin as the one in use, so it must
    // follow the loop that resets the others.
    hall.specialClothing[playerActor.clothingId] = playerActor.type;
    Object chosen = change(teamSkinGroup, playerActor.id, PropStatus::InUse);
    chosen["price"] = 0;
    changes.push_back(std::move(chosen));
    sendChanges(changes);
    return true;
}

std::pair<common::HallRecord::Forged*, double> GamePlayer::getPlayerGun(const std::string& gunId) {
    const GunRow* gun = match.config.guns.getGunById(gunId);
    if (!gun) {
        // An unknown gun gets a blank entry outside the record, cleared on each such call, so that
        // a caller may write to it without saving anything; its cap is 0.
        scratch = {};
        return {&scratch, 0};
    }
    return {&hall.guns[toText(gun->itemId)], gun->maxValue};
}

void GamePlayer::subMoney(double money) {
    subCurrency(money);
    // The host's report may come inside the call or after this handler: the mirror is right either way.
    onMoneyChange();
}

void GamePlayer::onMoneyChange() {
    // Without his entity the host has nothing to report; the mirror keeps what he has, so that his save loses nothing.
    if (getEntityPlayer()) hall.money = getCurrency();
}

void GamePlayer::doPlayerQuit() {
    common::sendOffIdle(room, *this);
}

void GamePlayer::sendChanges(const Array& changes) {
    const auto entity = getEntityPlayer();
    // The callers have changed the record by now, so without an entity only the panel update and
    // its sound are dropped.
    if (!entity) return;
    entity->updateCustomProps(toJson(changes));
    room.host().sounds().sendPlaySound(rakssid, panelSound);
}

} // namespace gamelayer::g1032
