// What the player does when he kills and when he dies: counts, task records, the kill notice and feed, the automatic
// respawn, and the revive screen about his killer.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "Game/g1043/server/GameMatch.h"
#include "engine_base/TextFormat.h"
#include "engine_base/timer/LuaTimer.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/RespawnHelper.h"
#include "host/server/HostApi.h"
#include "host/server/MessageApi.h"

namespace gamelayer::g1043 {
namespace {

/// The weapon type of a kill with a prop in hand.
constexpr int propWeaponType = 6;
/// The highest streak that a combo record counts.
constexpr int maxComboRemarks = 5;

/// The remarks of a kill's task records: the gun type, 6 for a prop, 0 for anything else.
int weaponTypeOf(const GameMatch& match, int itemId) {
    // The gun table is asked first, so an id found in both tables counts as a gun. A gun row
    // without a type gives 0, the same as an unknown item.
    if (const GunRow* gun = match.config.guns.getGunByItemId(itemId)) return gun->gunType.value_or(0);
    if (match.config.props.getPropByItemId(itemId)) return propWeaponType;
    return 0;
}

/// The image and name of an item's gun row, else of its prop row, else two empty texts.
Object shownItem(const GameMatch& match, std::optional<int> itemId, bool mayBeGun) {
    // Callers that list gadgets pass false, which skips the gun table even if the id is in it.
    if (itemId && mayBeGun) {
        if (const GunRow* gun = match.config.guns.getGunByItemId(*itemId))
            return Object{{"img", gun->image}, {"name", gun->name}};
    }
    if (itemId) {
        if (const PropRow* prop = match.config.props.getPropByItemId(*itemId))
            return Object{{"img", prop->image}, {"name", prop->name}};
    }
    return Object{{"img", ""}, {"name", ""}};
}

double shownHealth(double health) {
    // Rounds down but never below 1: 57.9 shows as 57 and 0.4 as 1.
    return std::max(std::floor(health), 1.0);
}

void notifyKills(GameMatch& match, const GamePlayer& killer, const ComboRow& combo) {
    match.room.host().messages().notifyKills(killer.rakssid, combo.icon, combo.sound, match.config.stayTime,
                                             match.config.animateTime);
}

} // namespace

// Updates the counts and the streak first, because the combo lookup, the task records and the kill
// feed all read them afterwards.
void GamePlayer::onKill(GamePlayer& dier) {
    ++kills;
    // The limit itself still continues the streak. With a combo time of 10 and a kill at tick 100,
    // a kill at 110 makes it 2, while one at 111 restarts it at 1.
    if (match.curTick - killTick > match.config.comboKillTime) evenKills = 0;
    killTick = match.curTick;
    ++evenKills;
    appIntegral += 1;
    const int combo = getCombo();
    const int heldItem = getHeldItemId();
    const int weaponType = weaponTypeOf(match, heldItem);
    // The flag is copied and then cleared so that it counts for this kill alone; the copy is still
    // needed for the feed below. A headshot is recorded both as its own task type and as a general
    // kill.
    const bool head = isHeadshot;
    if (head) {
        ++headshots;
        isHeadshot = false;
        taskController.packingProgressData(*this, TaskType::BlowUpKill, match.gameType, weaponType);
    }
    taskController.packingProgressData(*this, TaskType::GeneralKill, match.gameType, weaponType);
    taskController.packingProgressData(*this, TaskType::WinKill, match.gameType, weaponType);
    // A single kill is no combo. A streak of 2 records 2, and a streak of 7 records 5.
    if (evenKills > 1)
        taskController.packingProgressData(*this, TaskType::ComboKill, match.gameType,
                                           std::min(evenKills, maxComboRemarks));
    if (const ComboRow* row = match.config.combos.getInfoById(combo)) notifyKills(match, *this, *row);
    const bool spike = dier.killBySpike;
    // Cleared once read, so that his next death is not shown as a spike kill too.
    dier.killBySpike = false;
    room.msgSender().sendKillMsg({.killer = name,
                                  .dead = dier.name,
                                  .armsId = heldItem,
                                  .kills = evenKills,
                                  .head = head,
                                  .color = TextFormat::colorAqua,
                                  .poison = false,
                                  .spike = spike});
}

void GamePlayer::onDie(bool /*isEnd*/, bool isPlayer) {
    isLife = false;
    ++dies;
    evenKills = 0;
    // Remembered at the moment of death because resetCurrentItem uses it after the respawn to find
    // the gun again.
    equip_item = getHeldItemId();
    // Deaths not caused by a player set no automatic respawn here.
    if (!isPlayer) return;
    // The key is about to be overwritten, after which an older timer could no longer be cancelled.
    if (respawnTaskKey) room.luaTimer().cancel(*respawnTaskKey);
    // He may have left by then: the timer finds him again by his user id.
    respawnTaskKey = room.luaTimer().schedule(
        [&match = match, user = userId] {
            if (const auto player = match.players.byUserId(user))
                match.room.respawnHelper().sendRespawnCountdown(*player, 0);
        },
        std::chrono::seconds{match.config.autoRespawnTime});
}

void GamePlayer::sendReviveData(const GamePlayer& killer) {
    const int heldItem = killer.getHeldItemId();
    const Object held = shownItem(match, heldItem, true);
    // Holds pointers into the killer's own records, which stay valid because nothing here changes
    // them.
    std::vector<std::pair<int, const Value*>> guns;
    for (const auto& [type, record] : killer.equip_guns) {
        // A key that is not a whole number is left out of the list.
        const auto number = toNumber(type);
        if (const auto gunType = number ? toInteger<int>(*number) : std::nullopt) guns.emplace_back(*gunType, &record);
    }
    // Orders the guns by the number of their type, whatever order the record keeps; as text, "10"
    // would come before "2".
    std::stable_sort(guns.begin(), guns.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Array arms;
    for (const auto& [type, record] : guns)
        arms.push_back(shownItem(match, asInteger(member(*record, "ItemId")), true));
    Array gadgets;
    for (const Value& record : killer.equip_props)
        gadgets.push_back(shownItem(match, asInteger(member(record, "ItemId")), false));
    Value blockImage = "";
    Value blockName = "";
    // Only one block is shown: the last record with a known prop row wins, and records without one
    // leave the earlier choice standing. With none, both texts stay empty.
    for (const auto& [key, record] : killer.equip_blocks) {
        const auto itemId = asInteger(member(record, "ItemId"));
        if (const PropRow* prop = itemId ? match.config.props.getPropByItemId(*itemId) : nullptr) {
            blockImage = prop->image;
            blockName = prop->name;
        }
    }
    // Health is shown as at least 1, while armour is only rounded down and may read 0.
    const Object data{
        {"killer_use_gun_img", member(held, "img")},
        {"killer_use_gun_name", member(held, "name")},
        {"killer_name", killer.name},
        {"arms", std::move(arms)},
        {"gadgets", std::move(gadgets)},
        {"killer_block_img", std::move(blockImage)},
        {"killer_block_name", std::move(blockName)},
        {"battle_time", match.config.waitRespawnTime},
        {"killer_entityId", killer.getEntityId().value()},
        {"killer_itemId", heldItem},
        {"cur_hp", shownHealth(killer.getHealth())},
        {"max_hp", shownHealth(killer.maxHealth)},
        {"cur_defence", std::floor(killer.armour.curDefense)},
        {"max_defence", std::floor(killer.armour.maxDefense)},
    };
    match.packets.sendVortiqReviveData(rakssid, true, data);
}

// Sends the same zero countdown as the automatic timer, then cancels that timer so it does not
// send a second one. Dropping the key marks that no respawn is pending.
void GamePlayer::respawnRightNow() {
    room.respawnHelper().sendRespawnCountdown(*this, 0);
    if (respawnTaskKey) room.luaTimer().cancel(*respawnTaskKey);
    respawnTaskKey.reset();
}

} // namespace gamelayer::g1043
