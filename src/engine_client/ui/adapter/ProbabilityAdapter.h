/*
 * Shows probability rows through `GUIProbabilityItem` widgets whose layout file can be changed at
 * run time.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine_client/ui/adapter/IDataAdapter.h"
#include "engine_client/ui/window/GUIProbabilityItem.h"

namespace gamelayer::client {

class ProbabilityAdapter final : public IDataAdapter<ProbabilityRow, GUIProbabilityItem> {
public:
    std::string getJsonName() const override { return jsonName; }
    /// For the rows made from now on.
    void setJsonName(std::string_view name) { jsonName = name; }

private:
    // With an empty name, `notifyDataChange` returns false and leaves the widgets as they are.
    std::string jsonName = "ProbabilityItem.json";
};

} // namespace gamelayer::client
