#include "engine_client/config/FunctionSetting.h"

#include "engine_client/util/FileUtil.h"
#include "host/client/GameApi.h"

namespace gamelayer::client {

void FunctionSetting::init() {
    config = files.getConfigFromJson(files.getRootPath() + "Media/functionSetting.json").value_or(Field{}).value();
    for (const auto& setting : members(config)) game.addFunctionConfig(setting.key(), setting.value());
}

bool FunctionSetting::isSet(std::string_view key) const {
    const Value& value = member(config, key);
    return value.is_bool() ? value.get_bool() : !value.is_null();
}

} // namespace gamelayer::client
