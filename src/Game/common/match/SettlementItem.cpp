/*
 * Turns players into the objects of a result and sends them as JSON, either one line to one player
 * or the whole table to each ranked player. The personal result builds its line here, while the
 * table takes lines that the caller has built.
 */
#include "Game/common/match/SettlementItem.h"

#include "engine_server/Room.h"
#include "host/server/HostApi.h"
#include "host/server/MatchApi.h"

namespace gamelayer::common {

Object settlementItem(const ArenaPlayer& player, int rank, bool isWin, bool hasAdSwitch) {
    Object points;
    for (const auto& [scoreId, count] : player.scorePoints) points[scoreId] = count;
    Object item{
        {"name", player.name},     {"rank", rank},        {"isWin", int{isWin}},
        {"points", points},        {"gold", player.gold}, {"available", player.available},
        {"hasGet", player.hasGet}, {"vip", player.vip},
    };
    // Without a value from shownKills the key is missing altogether, which differs from 0 kills.
    if (const auto kills = player.shownKills()) item["kills"] = *kills;
    // With gold 5 an adSwitch of 1 stays 1 and an unset one becomes 0.
    if (hasAdSwitch) item["adSwitch"] = player.gold > 0 ? player.adSwitch.value_or(0) : 0;
    return item;
}

void sendPersonalSettlement(Room& room, const ArenaPlayer& player, int rank, bool flag, bool hasAdSwitch) {
    const Object item = settlementItem(player, rank, false, hasAdSwitch);
    room.host().match().sendPlayerSettlement(player.rakssid, toJson(item), flag);
}

void sendGameSettlement(Room& room, const std::vector<std::shared_ptr<ArenaPlayer>>& ranking, const Array& items,
                        bool flag) {
    Value settlement = Object{{"players", items}};
    // Line and receiver are paired by index, so both lists must have the same order.
    for (std::size_t index = 0; index < ranking.size() && index < items.size(); ++index) {
        settlement.get_object()["own"] = items[index];
        room.host().match().sendGameSettlement(ranking[index]->rakssid, toJson(settlement), flag);
    }
}

} // namespace gamelayer::common
