#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine_client/helper/RecordBoard.h"

namespace gamelayer {
class DataBuilder;
}

namespace gamelayer::client {

class CommonDataEvents;
class PacketSender;
struct ProcessState;

/// Gives a plug-in the server's record boards page by page, asking only for what the client's copy lacks.
class MaxRecordHelper {
public:
    using RowsCallback = std::function<void(const std::vector<RecordRow>&)>;

    MaxRecordHelper(ProcessState& processState, CommonDataEvents& commonDataEvents, const PacketSender& packetSender)
        : state(processState), commonData(commonDataEvents), sender(packetSender) {}

    void init();
    /// Starts the board afresh. Without this, it is what the last game left.
    void addGameRecord(std::string_view key);
    /// Pages count from 1. The callback runs at once, or when the server has answered; never if the game ends first.
    void getRecord(std::string_view key, int page, int size, RowsCallback callback);

private:
    struct Request {
        std::string key;
        std::int64_t first;
        std::int64_t last;
        RowsCallback callback;
    };

    void onSyncRecords(const DataBuilder& message);
    void answer(const Request& request);

    ProcessState& state;
    CommonDataEvents& commonData;
    const PacketSender& sender;
    /// By request id.
    std::map<std::string, Request> pending;
};

} // namespace gamelayer::client
