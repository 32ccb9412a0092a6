/*
 * Keeps score boards in memory, highest first, and brings platform and clients into line with
 * them. Loaded, reported and broadcast scores all pass through receiveBroadcast, where takeIn
 * decides whether one enters. The counts in clientCache link the two ways to a client: a request
 * advances his count, while a push reads it to see whether the new position concerns him. Boards
 * must be declared before init for it to load them. Outgoing texts come from the builder, which
 * may finish its preparation later.
 */
#include "engine_server/record/MaxRecordHelper.h"

#include <algorithm>
#include <cmath>

#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/network/CommonDataEvents.h"
#include "engine_server/network/PacketSender.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/web/WebService.h"

namespace gamelayer::server {

std::optional<std::size_t> MaxRecordHelper::Board::takeIn(const MaxRecord& record) {
    if (const auto held = std::ranges::find(cache, record.value, &MaxRecord::value); held != cache.end()) {
        // An equal score keeps the older entry and its place.
        if (held->score >= record.score) return std::nullopt;
        // Taking the old entry out cannot lose the value: it frees a place, so the better score
        // fits within the limit below.
        cache.erase(held);
    }
    // Behind those who reached the same score first.
    const auto place = std::ranges::upper_bound(cache, record.score, std::greater{}, &MaxRecord::score);
    const auto position = static_cast<std::size_t>(place - cache.begin()) + 1;
    // With a limit of 3 and scores 90, 80, 80, another value's 80 would be fourth and is refused,
    // while an 85 enters at 2 and pushes out the last 80.
    if (position > maxRecordCount) return std::nullopt;
    cache.insert(place, record);
    if (cache.size() > maxRecordCount) cache.pop_back();
    return position;
}

MaxRecordHelper::MaxRecordHelper(const LogUtil& logUtil, const PlayerManager& playerManager, PacketSender& packetSender,
                                 CommonDataEvents& commonDataEvents, WebService& webService)
    : log(logUtil), players(playerManager), packets(packetSender), commonData(commonDataEvents), web(webService) {}

void MaxRecordHelper::addGameRecord(const std::string& key, int maxRecordCount) {
    // Declaring a key again replaces its board, entries and client counts included. A limit below
    // 1 becomes 1.
    boards[key] = {.maxRecordCount = static_cast<std::size_t>(std::max(maxRecordCount, 1))};
}

void MaxRecordHelper::registerRecordBuilder(std::shared_ptr<MaxRecordBuilder> recordBuilder) {
    if (recordBuilder) builder = std::move(recordBuilder);
}

void MaxRecordHelper::init() {
    for (const auto& [key, board] : boards) requestNewData(key, static_cast<int>(board.maxRecordCount));
    const auto onGetRecord = [this](UserId sender, Payload& payload) {
        const DataBuilder& request = payload.builder();
        // Without an `endIndex` no entries are due, but the request is still answered.
        getRecordFromClient(request.getParam("key").value_or(""), request.getNumberParam("endIndex").value_or(0),
                            sender, request.getNumberParam("requestId").value_or(0));
    };
    commonData.registerCallBack("GetRecord", onGetRecord, PayloadForm::KeyValue);
}

MaxRecordHelper::Board* MaxRecordHelper::findBoard(const std::string& key) {
    const auto found = boards.find(key);
    return found != boards.end() ? &found->second : nullptr;
}

void MaxRecordHelper::requestNewData(const std::string& key, int maxRecordCount, std::function<void()> callback) {
    web.GetRecordList(key, 0, maxRecordCount, [this, key, callback = std::move(callback)](const Value& data) {
        if (!isTable(data)) return log.print("http GetRecordList for key = " + key + " ,failed!");
        for (const Value& entry : elements(data)) {
            const auto value = asText(member(entry, "member"));
            const auto score = asNumber(member(entry, "score"));
            // Loaded entries are merged, so a better score already on the board stays, and clients
            // that hold the position are told.
            if (value && score) receiveBroadcast(key, *value, *score);
        }
        if (callback) callback();
    });
}

void MaxRecordHelper::reportOneRecord(const std::string& key, const std::string& value, double score) {
    if (!receiveBroadcast(key, value, score)) return;
    log.print("insert success");
    const auto onReply = [this](const Value&, int code) {
        if (code != WebCode::Success) log.print("ReportOneRecord Fail");
    };
    // `at` finds the key, because the record has just entered that board and boards are not
    // removed.
    web.ReportOneRecord(key, value, score, onReply, static_cast<int>(boards.at(key).maxRecordCount));
}

bool MaxRecordHelper::receiveBroadcast(const std::string& key, const std::string& value, double score) {
    Board* board = findBoard(key);
    // NaN would break the descending order that takeIn searches by.
    if (!board || !std::isfinite(score)) return false;
    const MaxRecord record{value, score};
    const auto position = board->takeIn(record);
    if (!position) return false;
    // Loops over a copy, since sending runs the mode's builder, whose code may change the counts.
    for (const auto& [userId, received] : std::map{board->clientCache}) {
        // A client that has had 10 entries is told of a record at 3 but not of one at 11, which he
        // gets when he asks that far.
        if (received >= *position) sendRecords(userId, key, {record}, std::nullopt);
    }
    return true;
}

void MaxRecordHelper::getRecord(const std::string& key, int page, int size,
                                const std::function<void(const std::vector<RankedRecord>&)>& callback) const {
    std::vector<RankedRecord> list;
    if (const auto found = boards.find(key); found != boards.end()) {
        // In 64 bits, so that the product of two ints cannot overflow. Page 2 of size 10 gives 20,
        // hence ranks 11 to 20.
        const std::int64_t last = std::int64_t{page} * size;
        int rank = 0;
        for (const auto& [value, score] : found->second.cache) {
            if (++rank > last - size && rank <= last) list.push_back({rank, value, score});
        }
    }
    callback(list);
}

void MaxRecordHelper::getRecordFromClient(const std::string& key, double endIndex, UserId userId, double requestId) {
    // A watcher is sent nothing, so nothing may count as received by him.
    if (!players.getPlayerByUserId(userId)) return;
    std::vector<MaxRecord> list;
    if (Board* board = findBoard(key)) {
        std::size_t& received = board->clientCache[userId];
        // After 10 entries, an `endIndex` of 20 sends 11 to 20, or as far as the board goes. The
        // client's number is compared as a double, so a huge or fractional one needs no
        // conversion.
        while (received < board->cache.size() && static_cast<double>(received + 1) <= endIndex) {
            list.push_back(board->cache[received++]);
        }
    }
    sendRecords(userId, key, list, requestId);
}

void MaxRecordHelper::onPlayerLogout(UserId userId) {
    // His next request starts again from the top.
    for (auto& [key, board] : boards) board.clientCache.erase(userId);
}

void MaxRecordHelper::sendRecords(UserId userId, const std::string& key, const std::vector<MaxRecord>& list,
                                  std::optional<double> requestId) {
    if (!players.getPlayerByUserId(userId)) return;
    // Holds the builder during the call, even if its own code registers another.
    const auto current = builder;
    // Key and list are captured by copy, since the callback may run after this method has
    // returned. For the same reason the player is looked up again: he may have left, or have a new
    // `rakssid`.
    current->getRecordStart(key, list, [=, this] {
        const PlayerPtr player = players.getPlayerByUserId(userId);
        if (!player) return;
        DataBuilder message;
        message.addParam("records", buildRecords(key, list)).addParam("key", key);
        // Present in answers and absent in pushes, which no request asked for.
        if (requestId) message.addParam("requestId", *requestId);
        packets.sendLuaCommonData(player->rakssid, "SyncRecords", message.getData());
    });
}

std::string MaxRecordHelper::buildRecords(const std::string& key, const std::vector<MaxRecord>& list) const {
    const auto current = builder;
    std::vector<std::string> records;
    for (const auto& [value, score] : list) {
        // Each record is value, colon, score; the join puts an apostrophe between records.
        records.push_back(current->buildValue(key, value).value_or(value) + ':' + toText(score));
    }
    return StringUtil::join(records, "'");
}

} // namespace gamelayer::server
