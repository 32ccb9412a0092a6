/*
 * Reports a finished round to the clan-war reward service and shows the players what it granted.
 * The order is fixed: `addRecords` notes the results, `getReward` posts them, and the answer
 * arrives later in `sendReward`, which joins each reward to its record by user id. The shared
 * state is `record`, which must still hold the same round when the answer comes.
 */
#include "Game/g1005/server/ClanWar.h"

#include <algorithm>

#include "engine_server/player/Players.h"
#include "engine_server/web/WebService.h"
#include "host/server/HostApi.h"

namespace gamelayer::g1005 {
namespace {

constexpr std::size_t topListSize = 5;

/// The service sends its share as "12.34%"; the screen wants it closed by the three characters "%%)".
std::string shownScore(const Value& score) {
    std::string text = score.is_string() ? std::string{score.get_string()} : std::string{};
    // The last two characters go: "12.34%" becomes "12.3" and is shown as "12.3%%)". A text of two
    // characters or fewer, or a value that is no string, leaves just "%%)".
    text.resize(text.size() > 2 ? text.size() - 2 : 0);
    return text + "%%)";
}

// Joins two sources: name, result, kills, deaths and flags come from the room's own record, the
// rest from the service's reward.
Object newResultItem(const ResultRecord& record, const Value& reward) {
    return {
        {"userId", member(reward, "userId")},
        {"name", record.name},
        {"clanName", member(reward, "clanName")},
        {"isWin", int{record.isWin}},
        {"rank", member(reward, "orderno")},
        {"killanddie", std::to_string(record.kills) + "/" + std::to_string(record.dies)},
        {"flags", record.flags},
        {"exp", member(reward, "exp")},
        {"energy", member(reward, "energy")},
        {"money", member(reward, "money")},
        {"score", shownScore(member(reward, "score"))},
    };
}

} // namespace

ClanWar::ClanWar(Room& warRoom, std::string gameVersion, std::string rewardAddress, Random uuidSource)
    : room(warRoom), version(std::move(gameVersion)), address(std::move(rewardAddress)), uuids(uuidSource) {}

// Replaces the records of the round before. Somebody who leaves before the answer comes still has
// his record here, so he can still appear in the top list.
void ClanWar::addRecords(const std::vector<std::shared_ptr<GamePlayer>>& players, const GameTeam& winner) {
    record.clear();
    for (const auto& player : players) {
        record.push_back({
            .userId = player->userId,
            .clanId = player->staticAttr.clanId,
            .score = static_cast<int>(player->score),
            .name = player->name,
            .flags = player->flags,
            .kills = player->kills,
            .dies = player->dies,
            .isWin = player->isIn(winner),
        });
    }
}

Value ClanWar::getRewardRequestBody() const {
    Array list;
    for (const ResultRecord& entry : record) {
        list.push_back(Object{
            {"userId", entry.userId.text()},
            {"clanId", entry.clanId},
            {"score", entry.score},
            {"isWin", entry.isWin},
            {"region", region},
        });
    }
    return list;
}

// The callback keeps `this`, so the object must live until the answer is in. A null answer sends
// nothing to anybody.
void ClanWar::getReward() {
    const Value body = Object{{"requestId", uuids.uuid()}, {"userdataList", getRewardRequestBody()}};
    room.webService().asyncPost(address + "/clans/i/api/" + version + "/clans/war/rewards", {}, body,
                                [this](const Value& data, int, const std::string&) {
                                    if (!data.is_null()) sendReward(data);
                                });
}

// Null if the id is no integer or belongs to nobody in the round. The pointer leads into `record`
// and holds only until the next `addRecords`.
const ResultRecord* ClanWar::getRecord(const Value& userId) const {
    const auto id = asInteger<std::int64_t>(userId);
    if (!id) return nullptr;
    const auto found = std::ranges::find(record, UserId{*id}, &ResultRecord::userId);
    return found != record.end() ? &*found : nullptr;
}

void ClanWar::sendReward(const Value& data) const {
    const auto rewards = elements(data);
    Array top;
    // Takes the first five rewards in the order the service sent them. One without a record is
    // left out and not replaced, so the list can be shorter.
    for (std::size_t index = 0; index < rewards.size() && index < topListSize; ++index) {
        if (const ResultRecord* entry = getRecord(member(rewards[index], "userId")))
            top.push_back(newResultItem(*entry, rewards[index]));
    }
    const Players<GamePlayer> players{room.playerManager()};
    for (const Value& reward : rewards) {
        const ResultRecord* entry = getRecord(member(reward, "userId"));
        const auto player = entry ? players.byUserId(entry->userId) : nullptr;
        // A reward without a record, or for a player no longer in the room, is passed over.
        if (!player) continue;
        // Each player gets his own copy, so his line doesn't reach the next one's list. With seven
        // rewards, all on record, the seventh player gets five lines and then his own; one of the
        // first five sees himself twice.
        Array list = top;
        list.push_back(newResultItem(*entry, reward));
        room.host().sounds().sendPlaySound(player->rakssid, entry->isWin ? Sound::ClanWarWon : Sound::ClanWarLost);
        room.host().match().sendSettlement(player->rakssid, "g1005", toJson(list));
    }
}

} // namespace gamelayer::g1005
