#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine_base/Ids.h"
#include "engine_server/record/MaxRecordBuilder.h"

namespace gamelayer {
class LogUtil;
}

namespace gamelayer::server {

class CommonDataEvents;
class PacketSender;
class PlayerManager;
class WebService;

/// The record boards: under each key the best scores, one for each value, which the platform keeps between rooms.
/// Clients read a board from the top, page by page, and are told of new records within the part that they hold.
class MaxRecordHelper {
public:
    struct RankedRecord {
        int rank;
        std::string value;
        double score;
    };

    MaxRecordHelper(const LogUtil& logUtil, const PlayerManager& playerManager, PacketSender& packetSender,
                    CommonDataEvents& commonDataEvents, WebService& webService);
    MaxRecordHelper(const MaxRecordHelper&) = delete;
    MaxRecordHelper& operator=(const MaxRecordHelper&) = delete;

    /// Declares an empty board. One that the mode declares in its init callback is then loaded from the platform.
    void addGameRecord(const std::string& key, int maxRecordCount);
    /// Null is ignored.
    void registerRecordBuilder(std::shared_ptr<MaxRecordBuilder> recordBuilder);
    /// Loads the declared boards and begins to answer clients.
    void init();
    /// Takes the platform's entries into the board. The callback does not run if the request fails.
    void requestNewData(const std::string& key, int maxRecordCount, std::function<void()> callback = {});

    /// Offers a record, and uploads it if it enters the board.
    void reportOneRecord(const std::string& key, const std::string& value, double score);
    /// Offers a record, and pushes it to the clients that hold its position. Tells whether it entered.
    bool receiveBroadcast(const std::string& key, const std::string& value, double score);
    /// Calls back at once with one page. Pages count from 1.
    void getRecord(const std::string& key, int page, int size,
                   const std::function<void(const std::vector<RankedRecord>&)>& callback) const;
    /// Sends him the entries up to that position which he has not had yet. He is answered even if there are none.
    void getRecordFromClient(const std::string& key, double endIndex, UserId userId, double requestId);
    void onPlayerLogout(UserId userId);

private:
    struct Board {
        std::size_t maxRecordCount = 1;
        /// The highest score first.
        std::vector<MaxRecord> cache;
        /// How many entries from the top each user's client has had.
        std::map<UserId, std::size_t> clientCache;

        /// The position from 1 at which the record entered, if it did.
        std::optional<std::size_t> takeIn(const MaxRecord& record);
    };

    Board* findBoard(const std::string& key);
    void sendRecords(UserId userId, const std::string& key, const std::vector<MaxRecord>& list,
                     std::optional<double> requestId);
    std::string buildRecords(const std::string& key, const std::vector<MaxRecord>& list) const;

    const LogUtil& log;
    const PlayerManager& players;
    PacketSender& packets;
    CommonDataEvents& commonData;
    WebService& web;
    std::map<std::string, Board> boards;
    std::shared_ptr<MaxRecordBuilder> builder = std::make_shared<MaxRecordBuilder>();
};

} // namespace gamelayer::server
