/*
 * Moves a player's documents between the match's document store and the player object. Loading
 * asks for each document in turn, and the answer is kept and applied when it arrives. Saving
 * writes a document only after its load has finished, so that the starting values of a player not
 * yet loaded cannot replace what is stored.
 */
#include "Game/g1043/server/data/DbUtil.h"

#include <array>

#include "Game/g1043/server/GameMatch.h"
#include "engine_server/documents/DBManager.h"

namespace gamelayer::g1043::DbUtil {
namespace {

constexpr std::array readOrder{SubKey::GAME_DATA, SubKey::PROTECT_ARMOR, SubKey::REWARD_DATA,
                               SubKey::TASK_PROGRESS_DATA, SubKey::ADVERT_DATA};

/// The stored document with that one member replaced, so that what the hall keeps beside it survives.
Object withMember(const GamePlayer& player, int subKey, std::string_view key, const Value& value) {
    const auto stored = player.storedDocuments.find(subKey);
    Object document = stored == player.storedDocuments.end() ? Object{} : stored->second;
    // Dropped from the copy, so the key is not written back with the document.
    document.erase("__first");
    document[key] = value;
    return document;
}

} // namespace

void getPlayerData(GamePlayer& player) {
    // A cached document is applied inside the call, and what it sets off may let go of him.
    const auto keep = player.shared_from_this();
    server::DBManager& documents = player.match.room.dbManager();
    for (const int subKey : readOrder) documents.getPlayerData(player.userId, subKey);
}

void onPlayerGetDataFinish(GamePlayer& player, const Object& data, int subKey) {
    // The game data needs no copy, as buildGameData makes the document for its save. The others
    // are kept before the player applies them, so a save set off by that already finds them.
    if (subKey != SubKey::GAME_DATA) player.storedDocuments[subKey] = data;
    player.initDataFromDB(data, subKey);
}

void savePlayerData(GamePlayer& player, bool immediate) {
    server::DBManager& documents = player.match.room.dbManager();
    const UserId user = player.userId;
    if (CanSavePlayerData(player, SubKey::GAME_DATA))
        documents.savePlayerData(user, SubKey::GAME_DATA, player.buildGameData(), immediate);
    if (CanSavePlayerData(player, SubKey::REWARD_DATA)) {
        documents.savePlayerData(user, SubKey::REWARD_DATA,
                                 withMember(player, SubKey::REWARD_DATA, "rewards", player.rewards), immediate);
    }
    if (CanSavePlayerData(player, SubKey::TASK_PROGRESS_DATA)) {
        documents.savePlayerData(
            user, SubKey::TASK_PROGRESS_DATA,
            withMember(player, SubKey::TASK_PROGRESS_DATA, "task_progresses", player.task_progresses), immediate);
    }
    // An empty record is not written, so the stored document stays as it is.
    if (CanSavePlayerData(player, SubKey::ADVERT_DATA) && !player.advert_record.empty()) {
        documents.savePlayerData(user, SubKey::ADVERT_DATA,
                                 withMember(player, SubKey::ADVERT_DATA, "advert_record", player.advert_record),
                                 immediate);
    }
}

bool CanSavePlayerData(const GamePlayer& player, int subKey) {
    return player.match.room.dbManager().isLoadDataFinished(player.userId, subKey);
}

} // namespace gamelayer::g1043::DbUtil
