/*
 * Keeps which documents of a user have arrived and whether he has been ready, and derives from
 * both whether he may be saved.
 */
#include "engine_server/documents/LoadRecords.h"

#include <algorithm>

namespace gamelayer::server {

void LoadRecords::addMustLoadSubKey(const SubKey& subKey) {
    if (std::ranges::find(mustLoad, subKey) == mustLoad.end()) mustLoad.push_back(subKey);
}

void LoadRecords::unmarkArrived(const DocumentKey& key) {
    // Looks the user up without creating a record, which would turn `hasRecord` true.
    if (const auto found = records.find(key.userId); found != records.end()) found->second.keys.erase(key.subKey);
}

bool LoadRecords::isLoaded(UserId user) const {
    const auto found = records.find(user);
    // With no must-load keys this holds even without a record; `maySave` still asks for one.
    return std::ranges::all_of(
        mustLoad, [&](const SubKey& subKey) { return found != records.end() && found->second.keys.contains(subKey); });
}

bool LoadRecords::maySave(UserId user) const {
    const auto found = records.find(user);
    return found != records.end() && found->second.isReady && isLoaded(user);
}

} // namespace gamelayer::server
