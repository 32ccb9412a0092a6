#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine_server/documents/DocumentKey.h"

namespace gamelayer::server {

/// How far each user has come with loading, and so whether his documents may be saved.
class LoadRecords {
public:
    void addMustLoadSubKey(const SubKey& subKey);
    /// In the order in which they were added.
    const std::vector<SubKey>& getMustLoadSubKeys() const { return mustLoad; }

    void markArrived(const DocumentKey& key) { records[key.userId].keys.insert(key.subKey); }
    void unmarkArrived(const DocumentKey& key);
    void markReady(UserId user) { records[user].isReady = true; }
    void markFailed(UserId user) { failed.insert(user); }

    bool hasRecord(UserId user) const { return records.contains(user); }
    /// Every must-load document has arrived.
    bool isLoaded(UserId user) const;
    /// He is loaded and has been ready.
    bool maySave(UserId user) const;
    /// A consumer of one of his documents has failed, so what the mode holds of him cannot be trusted.
    bool hasFailed(UserId user) const { return failed.contains(user); }

    void dropRecord(UserId user) { records.erase(user); }
    void dropFailedMark(UserId user) { failed.erase(user); }

private:
    struct Record {
        std::set<SubKey> keys;
        bool isReady = false;
    };

    std::vector<SubKey> mustLoad;
    std::map<UserId, Record> records;
    std::set<UserId> failed;
};

} // namespace gamelayer::server
