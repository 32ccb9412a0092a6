/*
 * Moves a player's progress between the stored documents and his live fields, and keeps his state
 * current in the match. Loading goes through initDataFromDB, which picks a document by its
 * sub-key; the game document then also sets up currency, health, armour, loadout and name. Saving
 * goes the other way through buildGameData, which writes the live fields over a copy of the loaded
 * document. Between the two, ticks, moves, respawns and team changes update the same fields and
 * tell the clients.
 */
#include "Game/g1043/server/GamePlayer.h"

#include <algorithm>
#include <limits>

#include "Game/g1043/server/GameMatch.h"
#include "engine_base/util/DateUtil.h"
#include "engine_server/ReportManager.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/web/WebService.h"
#include "host/server/AircraftApi.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"
#include "host/server/PlayerEntity.h"

namespace gamelayer::g1043 {
namespace {

constexpr int idleTipSeconds = 2;
/// The wing of an open parachute.
constexpr int parachuteWing = 105302;
/// The camera behind his back while the parachute is open.
constexpr int parachutePerspective = 1;
// Counts the repeats after the first request, so at most four requests go out.
constexpr int seasonRetries = 3;

// A missing or non-boolean flag counts as a stored document, not as a first one.
bool isFirst(const Object& data) {
    const Value& first = member(data, "__first");
    return first.is_bool() && first.as_bool();
}

double numberOr(const Object& data, std::string_view key, double fallback) {
    return asNumber(member(data, key)).value_or(fallback);
}

/// The stored value as it stands, so that what this game does not read goes back unchanged.
Value storedOr(const Object& data, std::string_view key, const Value& fallback) {
    // A stored null is treated like a missing member and gives the fallback.
    const Value& stored = member(data, key);
    return stored.is_null() ? fallback : stored;
}

/// A record keyed by text. An empty list is how an empty record may arrive; a list counts its positions from 1.
Object recordOf(const Value& stored) {
    // A list of two elements becomes a record with the keys "1" and "2".
    if (stored.is_object()) return stored.as_object();
    Object record;
    int position = 0;
    for (const Value& element : elements(stored)) record[std::to_string(++position)] = element;
    return record;
}

/// A list. An empty record is how an empty list may arrive; a record gives its members in their order.
Array listOf(const Value& stored) {
    if (stored.is_array()) return stored.as_array();
    Array list;
    for (const auto& entry : members(stored)) list.push_back(entry.value());
    return list;
}

/// The stored level, 1 when absent; a number beyond any level is beyond the table's highest too.
int storedLevel(const Object& data) {
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined. A stored 1e12 becomes the largest int, and 2.7 becomes 2.
    constexpr double highest = std::numeric_limits<int>::max(), lowest = std::numeric_limits<int>::min();
    return static_cast<int>(std::clamp(numberOr(data, "level", 1), lowest, highest));
}

Object freshAdvertRecord(std::string dayKey) {
    return {{"DayKey", std::move(dayKey)}, {"GoldAdTimes", 0}, {"ShopAdTimes", 0}, {"GameAdTimes", 0}};
}

/// Applies the game document; a first one changes nothing of his creation values, even when it is read again.
void applyGameData(GamePlayer& player, const Object& data, bool first) {
    GameMatch& match = player.match;
    if (first) {
        player.setInitial();
    } else {
        // Kept whole because buildGameData starts from this copy and overwrites only the fields it
        // knows.
        player.gameData = data;
        player.level = match.config.exp.getPlayerInitLv(storedLevel(data));
        player.money = numberOr(data, "money", 0);
        player.cur_exp = numberOr(data, "cur_exp", 0);
        player.armor_value = numberOr(data, "armor_value", 0);
        player.yaoshi = numberOr(data, "yaoshi", 0);
        player.chests = storedOr(data, "chests", Object{});
        player.chest_integral = storedOr(data, "chest_integral", 0);
        player.equip_guns = recordOf(member(data, "equip_guns"));
        player.equip_props = listOf(member(data, "equip_props"));
        player.equip_blocks = recordOf(member(data, "equip_blocks"));
        player.equip_modules = recordOf(member(data, "equip_modules"));
        player.cur_is_random = numberOr(data, "cur_is_random", 0);
        player.cur_map_id = asText(member(data, "cur_map_id")).value_or("");
        player.mode_first = storedOr(data, "mode_first", Array{});
        player.mode_first_day_id = storedOr(data, "mode_first_day_id", 0);
        player.vip_time = numberOr(data, "vip_time", 0);
        player.gun_ticket = storedOr(data, "gun_ticket", Object{});
    }
    // From here on the steps run for first and stored documents alike, and they read the level and
    // money set above. The maximum health is worked out from the level here, but is passed on only
    // by changeMaxHealth further down, after the play mode has had its turn with the player.
    player.setCurrency(player.money);
    player.initMaxHealthByLevel(player.level);
    player.initDefense();
    match.Process->setPlayerInfo(player);
    player.initEquipItemsAttr();
    player.initEquipItems();
    player.changeMaxHealth(player.maxHealth);
    player.initModuleBlockData();
    player.sendNameToOtherPlayers();
}

} // namespace

GamePlayer::GamePlayer(GameMatch& gameMatch, const host::ClientPeerPtr& peer)
    : BasePlayer(gameMatch.room, peer), match(gameMatch), taskController(userId) {}

void GamePlayer::init() {
    initStaticAttr(0);
    teleInitPos();
    // The empty day key cannot equal a real day, so the counters are replaced by a fresh record
    // for today when the advert document is applied.
    advert_record = freshAdvertRecord("");
    getUserSeasonInfo(seasonRetries);
    setFlyWing(true, match.config.glideMoveAddition, match.config.glideDropResistance);
    room.reportManager().reportUserEnter(userId);
}

// A first document leaves the creation values in place, and an unknown sub-key is ignored. The
// advert case still does its day check on a first document.
void GamePlayer::initDataFromDB(const Object& data, int subKey) {
    const bool first = isFirst(data);
    switch (subKey) {
        case SubKey::GAME_DATA: applyGameData(*this, data, first); break;
        case SubKey::PROTECT_ARMOR:
            // A stored document without a level gives 1, whereas a first document leaves the field
            // at its initial 0.
            if (!first) armor_level = numberOr(data, "armor_level", 1);
            break;
        case SubKey::REWARD_DATA:
            if (!first) rewards = listOf(member(data, "rewards"));
            break;
        case SubKey::TASK_PROGRESS_DATA:
            if (!first) task_progresses = listOf(member(data, "task_progresses"));
            break;
        case SubKey::ADVERT_DATA: {
            if (!first && member(data, "advert_record").is_object())
                advert_record = member(data, "advert_record").as_object();
            const std::string today = DateUtil::getYearDay(room.clock());
            // The counters hold for one day: a record with another day's key is dropped whole, and
            // all three counts restart at 0 under today's key.
            if (asText(member(advert_record, "DayKey")) != today) advert_record = freshAdvertRecord(today);
            break;
        }
        default: break;
    }
}

// Starts from the loaded document so that unknown members survive, then overwrites each field this
// game keeps. The first-time flag is removed, so the saved document reads as a stored one next
// time.
Object GamePlayer::buildGameData() const {
    Object document = gameData;
    document.erase("__first");
    document["level"] = level;
    document["money"] = money;
    document["cur_exp"] = cur_exp;
    document["armor_value"] = armor_value;
    document["yaoshi"] = yaoshi;
    document["chests"] = chests;
    document["chest_integral"] = chest_integral;
    // The royale changes his loadout for the match only: the hall keeps the one that he brought.
    const Object* equip = original_equip ? &*original_equip : nullptr;
    // While original_equip exists, the current guns, props and blocks are not saved; a field
    // missing from it is saved empty. Modules have no such copy and are saved as they are.
    document["equip_guns"] = equip ? storedOr(*equip, "equip_guns", Object{}) : Value(equip_guns);
    document["equip_props"] = equip ? storedOr(*equip, "equip_props", Array{}) : Value(equip_props);
    document["equip_blocks"] = equip ? storedOr(*equip, "equip_blocks", Object{}) : Value(equip_blocks);
    document["equip_modules"] = equip_modules;
    document["cur_is_random"] = cur_is_random;
    document["cur_map_id"] = cur_map_id;
    document["mode_first"] = mode_first;
    document["mode_first_day_id"] = mode_first_day_id;
    document["vip_time"] = vip_time;
    document["gun_ticket"] = gun_ticket;
    return document;
}

void GamePlayer::onTick(std::int64_t /*ticks*/) {
    // Runs below zero without harm, as isInvincible only asks whether it is above 0. A value of 2
    // protects him through the next tick and ends on the one after.
    --invincibleTime;
    switch (standBy.tick(match.config.standByTime)) {
        case common::StandBy::Step::Warn:
            room.msgSender().sendBottomTipsToTarget(rakssid, idleTipSeconds, Messages::msgNotOperateTip());
            break;
        case common::StandBy::Step::Kick: common::sendOffIdle(room, *this); break;
        case common::StandBy::Step::None: break;
    }
}

void GamePlayer::onMove(const Vector3& position) {
    standBy.onMove(position);
}

// Hides the revive screen and cancels the automatic respawn, which could otherwise fire after he
// is already back. The loadout is given out before the held gun is chosen, so that the slot is
// filled when it is selected.
void GamePlayer::onPlayerRespawn() {
    match.packets.sendVortiqShowRevive(rakssid, false);
    if (respawnTaskKey) room.luaTimer().cancel(*respawnTaskKey);
    invincibleTime = match.config.invincibleTime;
    getResetItem();
    resetCurrentItem();
}

void GamePlayer::getResetItem() {
    armour.curDefense = armour.maxDefense;
    updateDefense();
    initEquipItems();
    changeMaxHealth(maxHealth);
}

void GamePlayer::resetCurrentItem() {
    // Looks for the gun whose item he held when he died. Gun types count from 1 and hand slots
    // from 0, so a match under key "2" selects slot 1. Without a match his hand stays as it is.
    for (const auto& [gunType, record] : equip_guns) {
        if (asInteger(member(record, "ItemId")) != equip_item) continue;
        const auto type = asInteger(Value(gunType));
        if (type && *type >= 1) changeCurrentItem(*type - 1);
        return;
    }
}

void GamePlayer::setTeamId(int newTeamId) {
    teamId = newTeamId;
    host::MatchApi& host = room.host().match();
    // Two directions are needed: everyone learns his new team, then he alone learns the team of
    // each player in the match, which he may have missed by joining late.
    host.changePlayerTeam(everyone, userId, teamId);
    for (const auto& other : match.players.all()) host.changePlayerTeam(rakssid, other->userId, other->teamId);
}

// Depends on teamId, so the team must be set before this runs. For each pair the name view is set
// both ways, while the text over the head is sent only for this player, built to suit whether the
// viewer is a teammate.
void GamePlayer::sendNameToOtherPlayers() {
    for (const auto& other : match.players.all()) {
        const bool same = other->teamId == teamId;
        // Each sees the other's name as an enemy's across teams.
        if (entityPlayerMP) entityPlayerMP->changeNamePerspective(other->rakssid, !same);
        if (const auto& seen = other->getEntityPlayer()) seen->changeNamePerspective(rakssid, !same);
        setShowName(match.Process->buildShowName(*this, same), other->rakssid);
    }
}

std::string GamePlayer::buildShowName() const {
    // With no particular viewer given, the text is the one for a non-teammate; before a process
    // exists it is the plain name.
    return match.Process ? match.Process->buildShowName(*this, false) : name;
}

bool GamePlayer::isGameVip() const {
    // The end second itself no longer counts: with vip_time 1000 he is VIP at 999 and not at 1000.
    return vip_time - static_cast<double>(match.now()) > 0;
}

void GamePlayer::onMoneyChange() {
    // Copies the host's amount back, so that the next save writes what he really holds.
    money = getCurrency();
}

void GamePlayer::teleInitPos() {
    teleportPos(match.config.initPos);
}

void GamePlayer::onOpenParachute() {
    // A repeated call while the parachute is open changes nothing and sends nothing.
    if (isParachute) return;
    room.host().require<host::AircraftApi>().sendChangeAircraftUI(rakssid, false);
    isParachute = true;
    setGlide(true);
    changeClothes("custom_wing", parachuteWing);
    room.host().require<host::AircraftApi>().changePlayerPerspece(rakssid, parachutePerspective);
}

void GamePlayer::getUserSeasonInfo(int retryTime) {
    GameMatch& game = match;
    // The answer may come after he has left, so the callback keeps his user id and looks him up
    // again instead of holding the player.
    room.webService().GetUserSeasonInfo(userId, false, [&game, user = userId, retryTime](const Value& data) {
        const auto player = game.players.byUserId(user);
        if (!player) return;
        if (!data.is_object()) {
            // Each failed answer asks again with one try fewer; at 0 it gives up and the season
            // fields keep their values.
            if (retryTime > 0) player->getUserSeasonInfo(retryTime - 1);
            return;
        }
        player->honorId = asInteger(member(data, "segment")).value_or(player->honorId);
        player->honor = asNumber(member(data, "integral")).value_or(player->honor);
    });
}

void GamePlayer::initMaxHealthByLevel(int forLevel) {
    // Sets the field only; changeMaxHealth has to follow for the new maximum to be applied.
    maxHealth = match.config.exp.getMaxHp(forLevel);
}

void GamePlayer::initModuleBlockData() {
    if (!clientPeer) return;
    std::string text;
    // Every position is written, with "0" for an empty one: a single module 15 in position 2 gives
    // "1-0,2-15,3-0".
    for (int position = 1; position <= MaxModules; ++position) {
        const Value& record = member(equip_modules, std::to_string(position));
        const std::string id = record.is_object() ? asText(member(record, "Id")).value_or("0") : "0";
        if (!text.empty()) text += ",";
        text += std::to_string(position) + "-" + id;
    }
    clientPeer->setModuleBlockData(text);
}

} // namespace gamelayer::g1043
