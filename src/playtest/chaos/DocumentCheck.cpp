/*
 * Compares what the service stores and loads with the states that the trace shows a player to have
 * had. Trace entries build a history for each document, the store callback searches that history
 * for each stored state, and finish holds the final store against the last entry. Both sides go
 * through stateOf first, so that the service's own spelling does not count as a difference. A
 * document without a history is not judged.
 */
#include "playtest/chaos/DocumentCheck.h"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "playtest/chaos/Witness.h"
#include "standin/platform/GameDataService.h"

namespace gamelayer::playtest {
namespace {

/// The service's format has no empty text, and writes "0" for it.
void spellEmptyTexts(Value& value) {
    if (value.is_string() && value.get_string().empty()) value = "0";
    if (!value.is_object()) return;
    // Recurses through objects only: {"a":{"b":""}} becomes {"a":{"b":"0"}}, while an empty text
    // inside an array stays.
    for (auto& entry : value.get_object()) spellEmptyTexts(entry.value());
}

/// The document as the service would hold it.
Value stateOf(Value document) {
    // Anything but an object, such as null, counts as an empty document.
    if (!document.is_object()) return Object{};
    document.get_object().erase("__first");
    spellEmptyTexts(document);
    return document;
}

} // namespace

DocumentCheck::DocumentCheck(Rig& rig, const SaveWatch& saveWatch, Verdict& runVerdict)
    : saves(saveWatch), verdict(runVerdict) {
    using standin::GameDataService;
    rig.trace.observe(std::bind_front(&DocumentCheck::onEntry, this));
    rig.platform.service<GameDataService>().onStored([this](const GameDataService::Key& key, const Object& stored) {
        const DocumentName document{key.userId, key.subKey};
        if (histories.contains(document)) requireReal(document, stateOf(stored), "stored");
    });
}

void DocumentCheck::onEntry(const standin::TraceEntry& entry) {
    const bool isLoaded = entry.name == Witness::loadedName;
    if (!isLoaded && entry.name != Witness::hasName) return;
    const DocumentName document{*asUserId(entry.args[0]), *asText(entry.args[1])};
    const Value state = stateOf(entry.args[2]);

    // Until the first testimony he had what was stored.
    if (!histories.contains(document)) histories[document].push_back(stateOf(saves.stored(document)));
    // Has to come before the push, or the loaded state would be compared with itself.
    if (isLoaded) requireLast(document, state, "loaded");
    histories[document].push_back(state);
}

void DocumentCheck::finish() {
    for (const auto& [document, history] : histories) {
        requireLast(document, stateOf(saves.stored(document)), "left stored");
    }
}

void DocumentCheck::requireReal(const DocumentName& document, const Value& state, std::string_view how) {
    const auto isIt = [&](const Value& had) { return deepEqual(had, state); };
    if (std::ranges::any_of(std::views::reverse(histories.at(document)), isIt)) return;
    verdict.breach(Rule::realState, fmt::format("{} is {} as {}", describe(document), how, toJson(state)));
}

void DocumentCheck::requireLast(const DocumentName& document, const Value& state, std::string_view how) {
    const Value& last = histories.at(document).back();
    if (deepEqual(last, state)) return;
    // With the history 1, 2, 3, a stored 2 passes here and then needs an excuse, while a 5 is a
    // breach that no accepted loss covers.
    requireReal(document, state, how);
    if (const auto loss = saves.excuseFor(document)) return verdict.acceptLoss(*loss, describe(document));
    verdict.breach(Rule::lastState,
                   fmt::format("{} is {} as {}, but he had {}", describe(document), how, toJson(state), toJson(last)));
}

} // namespace gamelayer::playtest
