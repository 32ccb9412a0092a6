/*
 * Sends numbered actions to the app, each logged with its parameters before it goes out; calls of
 * app functions are such actions too, with one number for each encoding of the parameters.
 */
#include "engine_client/util/ClientHelper.h"

#include <fmt/core.h>

#include "engine_base/LogUtil.h"
#include "engine_base/payload/DataBuilder.h"

namespace gamelayer::client {
namespace {

constexpr int dataFunctionAction = 10000;
constexpr int jsonFunctionAction = 10001;

} // namespace

void ClientHelper::onAppActionTrigger(int type, std::string_view params) {
    log.print(fmt::format("[ClientHelper.onAppActionTrigger][{}] params={}", type, params));
    app.onAppActionTrigger(type, params);
}

void ClientHelper::callAppDataFunction(std::string_view name, Object params) {
    // The name travels among the parameters, so an entry that the caller put under this key is
    // overwritten.
    params["functionName"] = name;
    onAppActionTrigger(dataFunctionAction, DataBuilder{}.fromTable(params).getData());
}

void ClientHelper::callAppJsonFunction(std::string_view name, Object params) {
    params["functionName"] = name;
    onAppActionTrigger(jsonFunctionAction, toJson(params));
}

} // namespace gamelayer::client
