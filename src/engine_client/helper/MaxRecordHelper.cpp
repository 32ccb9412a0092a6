/*
 * Serves pages of ranked records from boards in the process state, and asks the server when a
 * board is too short. `getRecord` turns the page into a range of ranks and either answers at once
 * or parks the request under a new id. The handler from `init` merges the reply into the board,
 * then answers the request that has the reply's id.
 */
#include "engine_client/helper/MaxRecordHelper.h"

#include "engine_base/util/NumberUtil.h"
#include "engine_base/util/StringUtil.h"
#include "engine_client/PacketSender.h"
#include "engine_client/ProcessState.h"
#include "engine_client/event/CommonDataEvents.h"

namespace gamelayer::client {
namespace {

/// From "value:score'value:score". An entry of any other form is skipped.
void mergeRecords(RecordBoard& board, std::string_view records) {
    for (const std::string& entry : StringUtil::split(records, "'")) {
        const auto pieces = StringUtil::split(entry, ":");
        if (pieces.size() < 2) continue;
        if (const auto score = toNumber(pieces[1])) board.merge(pieces[0], *score);
    }
}

} // namespace

void MaxRecordHelper::init() {
    commonData.registerCallBack(
        "SyncRecords", [this](Payload& payload) { onSyncRecords(payload.builder()); }, PayloadForm::KeyValue);
}

void MaxRecordHelper::addGameRecord(std::string_view key) {
    state.recordBoards[std::string{key}] = {};
}

void MaxRecordHelper::getRecord(std::string_view key, int page, int size, RowsCallback callback) {
    if (page < 1 || size < 1) throw UsageError("a page of records and its size count from 1");
    // Widened before multiplying, so that large pages don't overflow an int. Page 3 of size 10
    // gives ranks 21 to 30.
    const std::int64_t last = std::int64_t{page} * size;
    Request request{std::string{key}, last - size + 1, last, std::move(callback)};
    const auto board = state.recordBoards.find(key);
    if (board != state.recordBoards.end() && board->second.covers(last)) return answer(request);

    const std::string id = toText(++state.recordRequestCount);
    DataBuilder message;
    message.addParam("key", request.key).addParam("endIndex", last).addParam("requestId", id);
    // Parked before the message goes out, so that a reply always finds it.
    pending.emplace(id, std::move(request));
    sender.sendLuaCommonData("GetRecord", message.getData());
}

void MaxRecordHelper::onSyncRecords(const DataBuilder& message) {
    const auto key = message.getParam("key");
    const auto records = message.getParam("records");
    if (key && records) mergeRecords(state.recordBoards[*key], *records);
    // Taken out as it is answered, so a repeated reply runs no callback twice. A reply without
    // records still gets the caller an answer, from what the board holds.
    if (const auto request = pending.extract(message.getParam("requestId").value_or(""))) answer(request.mapped());
}

void MaxRecordHelper::answer(const Request& request) {
    const auto board = state.recordBoards.find(request.key);
    const bool isKnown = board != state.recordBoards.end();
    request.callback(isKnown ? board->second.takeRows(request.first, request.last) : std::vector<RecordRow>{});
}

} // namespace gamelayer::client
