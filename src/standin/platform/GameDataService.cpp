#include "standin/platform/GameDataService.h"

#include "engine_base/Errors.h"
#include "standin/platform/DeltaMerge.h"

namespace gamelayer::standin {
namespace {

std::string requiredParam(const WebRequest& request, const std::string& name) {
    std::string value = request.param(name);
    if (value.empty()) throw DataError("the parameter " + name + " is missing");
    return value;
}

Field textMember(const Field& delta, std::string_view name) {
    if (!delta[name].value().is_string()) delta[name].fail("expected a text");
    return delta[name];
}

} // namespace

GameDataService::GameDataService(WebPlatform& platform) {
    constexpr std::string_view path = "/api/v2/game/data";
    for (const std::string_view address : {WebPlatform::gameDataAddress, WebPlatform::gameDataRetryAddress}) {
        platform.route("GET", address, path, [this](const WebRequest& request) { return read(request); });
        platform.route("POST", address, path, [this](const WebRequest& request) { return save(request); });
    }
}

Value GameDataService::stored(const Key& key) const {
    const auto found = store.find(key);
    return found != store.end() ? Value(found->second) : Value();
}

WebReply GameDataService::read(const WebRequest& request) const {
    Value document = stored({requiredParam(request, "tableName"), request.userId(), requiredParam(request, "subKey")});
    if (document.is_null()) return {.code = noDocument, .message = "NO DATA"};
    return {std::move(document)};
}

WebReply GameDataService::save(const WebRequest& request) {
    const std::string table = requiredParam(request, "tableName");
    std::map<Key, Object> changed;
    for (const Field& delta : request.json().nonEmptyItems()) {
        const Key key{table, UserId{textMember(delta, "userId").int64()}, textMember(delta, "subKey").text()};
        const auto [entry, isFirst] = changed.try_emplace(key);
        if (isFirst && store.contains(key)) entry->second = store.at(key);
        applyDelta(entry->second, delta.value().get_object());
        entry->second.erase("userId");
        entry->second.erase("subKey");
    }
    for (const auto& [key, document] : changed) {
        store[key] = document;
        if (observer) observer(key, document);
    }
    return {};
}

} // namespace gamelayer::standin
