#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Game/common/Server.h"
#include "engine_base/value/Value.h"

namespace gamelayer {
class Field;
}

namespace gamelayer::host {
class SortedSetApi;
}

namespace gamelayer::server {
class BasePlayer;
class Room;
} // namespace gamelayer::server

namespace gamelayer::common {

/// What the second list of a board holds; the first is always the current week.
enum class SecondBoard {
    /// The current day; its key expires with the day.
    Day,
    /// All time: the key has no date part and never expires.
    AllTime,
    /// The week before, read from the key that the boards wrote then.
    LastWeek,
};

/// How a mode's boards differ from the common ones; the defaults are the wave defence's.
struct RankNpcOptions {
    /// The first part of every key; empty for the mode's own game type. A mode may show another mode's boards.
    std::string keyPrefix;
    /// The score name of every board, whatever the configuration says.
    std::optional<std::string> fixedKey;
    SecondBoard second = SecondBoard::Day;
    /// Score names whose second list is kept for all time, whatever `second` says.
    std::set<std::string, std::less<>> allTimeKeys;
    /// How many of the best each list shows.
    int top = 50;
    /// Seconds added to the end of the week at which the week's key expires.
    int weekExpiryDelay = 0;
    /// A refresh makes every player's own entries, and what he was last sent, be forgotten.
    bool clearOnRefresh = true;
    /// The players' own scores are asked after every second list that comes in, not after every list.
    bool askOwnOnEverySecondList = true;
    /// Once more as soon as the second list has come in, before its names.
    bool askOwnOnSecondList = false;
    /// Members with score 0 stay off the lists; the others keep the places that the store gave them.
    bool dropZeroScores = false;
    /// A list that comes in empty changes nothing, and so never counts as present.
    bool skipEmptyList = false;
    /// The JSON names its board with "subType".
    bool subType = true;
    /// A reply reaches every board whose key it names, not only the first.
    bool repliesToEveryBoard = false;
    /// Boards of one score name share the player's one pair of own entries: once it is complete, each of them that has
    /// its lists shows him them. With `repliesToEveryBoard`, each has.
    bool ownPairServesEveryBoard = false;
    /// A reply whose key is no current week's is taken as the second list's.
    bool otherKeysAreSecond = false;
};

/// Where a board's figure stands.
struct RankFigure {
    Vector3 position;
    double yaw = 0;
};

/// One board as a map describes it.
struct RankBoard {
    int id = 0;
    std::vector<RankFigure> figures;
    /// The score name within the keys.
    std::string key;
    /// Shown over each figure.
    std::string name;
    /// Sent with the board.
    std::string title;

    /// An entry `{id, initPos: [x, y, z, yaw], key, name, title}`; without `key` where the mode fixes it.
    static RankBoard read(const Field& entry, const RankNpcOptions& options);
};

/// One board of two lists on the host's sorted-set store, shown on its figures with each player's own entries.
class GameRankNpc {
public:
    enum ListType { TYPE_WEEK = 1, TYPE_DAY = 2 };

    GameRankNpc(Room& room, const RankNpcOptions& options, RankBoard entry);
    GameRankNpc(const GameRankNpc&) = delete;
    GameRankNpc& operator=(const GameRankNpc&) = delete;

    int id() const { return board.id; }
    const std::string& key() const { return board.key; }
    const std::vector<EntityId>& figures() const { return entityIds; }

    /// Built afresh at each use from the local clock, so that they move on at midnight and at the week's turn.
    std::string getWeekKey() const;
    std::string getDayKey() const;
    bool isAllTime() const;

    void setZExpireat() const;
    /// Asks the store for the best of both lists.
    void updateRank() const;
    /// Asks the store for the player's own places on both lists.
    void getPlayerRankData(const BasePlayer& player) const;
    void incrementWeek(UserId userId, double amount) const;
    void incrementDay(UserId userId, double amount) const;

    /// A list of the store's, for the week or the second list.
    void onRangeReply(ListType type, std::string_view data);
    /// The player's own place on the week or the second list.
    void onScoreReply(ListType type, const BasePlayer& player, double score, int rank) const;
    /// Shows him the board on every figure, once both lists and both his own entries are here.
    void sendRankData(Rakssid rakssid) const;

private:
    Object buildBaseData() const;
    void rebuildRank(ListType type, Array list);
    void sendRankToPlayers();
    void askEveryPlayer() const;

    Room& room;
    const RankNpcOptions& options;
    host::SortedSetApi& sortedSets;
    RankBoard board;
    std::vector<EntityId> entityIds;
    Array week;
    Array day;
    int sendTick = 0;
    bool hasWeek = false;
    bool hasDay = false;
    /// Ends the name look-ups that are still out when the board goes.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

/// A mode's boards, in the order of its configuration, and the store's replies to them.
class RankNpcConfig {
public:
    RankNpcConfig(Room& room, RankNpcOptions options);
    RankNpcConfig(const RankNpcConfig&) = delete;
    RankNpcConfig& operator=(const RankNpcConfig&) = delete;

    /// One board for each entry of the list, each placing its figure at once.
    void init(const Field& list);
    /// One board shown on several figures.
    void add(RankBoard entry);
    /// Answers the store's replies from now on; the boards must live as long as the room.
    void listen();

    void setZExpireat() const;
    void getPlayerRankData(const BasePlayer& player) const;
    /// Forgets the players' own entries where the mode asks that, and asks for the best of every board.
    void updateRank() const;
    /// Adds the player's `score` to the week's list of the first board alone and clears it, so that it is counted once
    /// however many boards show it. Nothing for a score of 0 or less, or without a board.
    template <class Player>
    void savePlayerRankScore(Player& player) const {
        if (player.score <= 0 || rankNpcs.empty()) return;
        rankNpcs.front()->incrementWeek(player.userId, player.score);
        player.score = 0;
    }

    const GameRankNpc* getRankNpc(int id) const;
    std::vector<GameRankNpc*> getRankNpcByWeekKey(std::string_view key) const;
    std::vector<GameRankNpc*> getRankNpcByDayKey(std::string_view key) const;
    const std::vector<std::unique_ptr<GameRankNpc>>& npcs() const { return rankNpcs; }

private:
    void onZRangeFromRedisDB(std::string_view key, std::string_view data);
    void onZScoreFromRedisDB(std::string_view key, std::string_view userId, double score, int rank);
    /// Those that a reply for that key reaches: the first match only, unless the mode says every one.
    std::vector<GameRankNpc*> reached(std::vector<GameRankNpc*> matches) const;

    Room& room;
    RankNpcOptions options;
    std::vector<std::unique_ptr<GameRankNpc>> rankNpcs;
};

} // namespace gamelayer::common
