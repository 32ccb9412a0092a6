#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine_base/data/ICommonActivity.h"

namespace gamelayer {
struct Activity;
}

namespace gamelayer::server {

/// How often a player has opened one blind box.
struct BoxEntry {
    int boxId = 0;
    /// Since the list was built.
    int openTimes = 0;
    int dayOpenTimes = 0;
};

struct BlindBoxData {
    /// The last entry of that box; null if there is none.
    BoxEntry* findEntry(int boxId);
    /// As it is stored and sent.
    Array listToArray() const;

    /// The end of the day that the day counts belong to.
    std::optional<UnixTime> dayEndTime;
    std::vector<BoxEntry> blindBoxList;
};

/// All that one player has done in the activities and with the blind boxes.
class ActivityDocument {
public:
    /// A part that is missing or unreadable is empty.
    explicit ActivityDocument(const Object& stored);
    Object toObject() const;

    /// His record in the present layout of the activity's kind; null if he has none.
    ActivityRecord* findRecord(const Activity& activity);
    /// Replaces any record that he has.
    ActivityRecord& setRecord(const Activity& activity, ActivityRecord record);
    void removeRecordsExcept(const std::vector<const Activity*>& activities);

    bool hasReceived(int rewardId) const { return receiveRecord.contains(std::to_string(rewardId)); }
    void markReceived(int rewardId) { receiveRecord.insert(std::to_string(rewardId)); }

    BlindBoxData blindBoxData;

private:
    /// A stored record does not say of which kind it is, so it stays as it is until it is asked for by its activity.
    Object unreadRecords;
    std::map<int, ActivityRecord> records;
    /// The ids of the once-only rewards that he has had.
    std::set<std::string> receiveRecord;
};

} // namespace gamelayer::server
