/*
 * Stores the entries of a run, searches them and turns them into fields, text or JSON. A new entry
 * is stored first and then shown to the observers in the order in which they were added.
 */
#include "standin/Trace.h"

#include <array>

#include "engine_base/util/StringUtil.h"

namespace gamelayer::standin {

Field TraceEntry::operator[](std::size_t index) const {
    return Field{args, name}[index];
}

Field TraceEntry::json(std::size_t index) const {
    return {parseJson((*this)[index].text(), name), name};
}

std::string TraceEntry::text() const {
    std::vector<std::string> texts;
    for (const Value& argument : args) texts.push_back(toJson(argument));
    return name + '(' + StringUtil::join(texts, ", ") + ')';
}

std::string TraceEntry::toJsonLine() const {
    // Indexed by `Kind`, so the order must match the enum. The word becomes the key of the entry's
    // name, as in "call": "print".
    constexpr std::array kindNames{"event", "call", "web"};
    return toJson(Object{
        {"ms", milliseconds}, {"side", side}, {kindNames.at(static_cast<std::size_t>(kind)), name}, {"args", args}});
}

void Trace::add(std::string_view side, TraceEntry::Kind kind, std::string_view name, Array args) {
    if (!isEnabled) return;
    all.push_back({clock.milliseconds(), std::string{side}, kind, std::string{name}, std::move(args)});
    // The reference points into `all`, which another entry may reallocate, so an observer must not
    // keep it.
    for (const Observer& observer : observers) observer(all.back());
}

std::vector<TraceEntry> Trace::find(std::string_view side, std::string_view name) const {
    std::vector<TraceEntry> found;
    for (const TraceEntry& entry : all) {
        if (entry.side == side && (name.empty() || entry.name == name)) found.push_back(entry);
    }
    return found;
}

} // namespace gamelayer::standin
