/*
 * Keeps one player's activity state in memory and converts it from and to stored JSON. The
 * constructor leaves activity records raw, and findRecord turns one into a typed record when its
 * activity, and with it the type, is known. An activity's record is in unreadRecords or in
 * records, not in both. toObject writes both, so a record that nobody asked for survives a save.
 */
#include "engine_server/activity/ActivityDocument.h"

#include <algorithm>

#include "engine_base/config/CommonActivityConfig.h"

namespace gamelayer::server {
namespace {

BlindBoxData readBlindBoxData(const Value& stored) {
    BlindBoxData data{.dayEndTime = asInteger<UnixTime>(member(stored, "dayEndTime"))};
    for (const Value& entry : elements(member(stored, "blindBoxList"))) {
        const auto boxId = asInteger(member(entry, "boxId"));
        // An entry without a readable id is skipped, while an unreadable count merely becomes 0.
        if (!boxId) continue;
        data.blindBoxList.push_back({.boxId = *boxId,
                                     .openTimes = asInteger(member(entry, "openTimes")).value_or(0),
                                     .dayOpenTimes = asInteger(member(entry, "dayOpenTimes")).value_or(0)});
    }
    return data;
}

} // namespace

BoxEntry* BlindBoxData::findEntry(int boxId) {
    // Searched from the back, so a later duplicate wins. The pointer leads into the vector and
    // goes stale when the list is replaced or grows.
    const auto found = std::ranges::find(blindBoxList.rbegin(), blindBoxList.rend(), boxId, &BoxEntry::boxId);
    return found != blindBoxList.rend() ? &*found : nullptr;
}

Array BlindBoxData::listToArray() const {
    Array list;
    for (const BoxEntry& entry : blindBoxList) {
        list.push_back(
            Object{{"boxId", entry.boxId}, {"openTimes", entry.openTimes}, {"dayOpenTimes", entry.dayOpenTimes}});
    }
    return list;
}

ActivityDocument::ActivityDocument(const Object& stored)
    : blindBoxData(readBlindBoxData(member(stored, "blindBoxData"))) {
    for (const auto& record : members(member(stored, "activity"))) unreadRecords[record.key()] = record.value();
    for (const auto& reward : members(member(stored, "receiveRecord"))) receiveRecord.emplace(reward.key());
}

Object ActivityDocument::toObject() const {
    Object activity = unreadRecords, received, boxes;
    for (const auto& [id, record] : records) activity[std::to_string(id)] = record.toObject();
    for (const std::string& rewardId : receiveRecord) received[rewardId] = true;
    if (blindBoxData.dayEndTime) boxes["dayEndTime"] = *blindBoxData.dayEndTime;
    if (!blindBoxData.blindBoxList.empty()) boxes["blindBoxList"] = blindBoxData.listToArray();
    return {{"activity", activity}, {"receiveRecord", received}, {"blindBoxData", boxes}};
}

ActivityRecord* ActivityDocument::findRecord(const Activity& activity) {
    if (const auto found = records.find(activity.id); found != records.end()) return &found->second;
    const Value& stored = member(unreadRecords, std::to_string(activity.id));
    if (stored.is_null()) return nullptr;
    ActivityRecord record = initDataByType(activity.type);
    record.merge(stored);
    // setRecord erases the raw copy that was just merged, so the merge has to come first. Later
    // calls find the typed record in the map.
    return &setRecord(activity, std::move(record));
}

ActivityRecord& ActivityDocument::setRecord(const Activity& activity, ActivityRecord record) {
    unreadRecords.erase(std::to_string(activity.id));
    return records[activity.id] = std::move(record);
}

void ActivityDocument::removeRecordsExcept(const std::vector<const Activity*>& activities) {
    std::set<int> kept;
    for (const Activity* activity : activities) {
        // This call also moves the raw record of a kept activity into records. Without that, the
        // clear below would lose it.
        if (findRecord(*activity)) kept.insert(activity->id);
    }
    unreadRecords.clear();
    std::erase_if(records, [&](const auto& entry) { return !kept.contains(entry.first); });
}

} // namespace gamelayer::server
