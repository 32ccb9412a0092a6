/*
 * Answers item lookups from a table and turns each debugging call into a line of the trace. Those
 * calls keep no state, so the trace is where a test can see that they were made. The table is
 * public, so a test may add the items it needs before the layer asks for them.
 */
#pragma once

#include <map>
#include <string>

#include "engine_base/define/ItemID.h"
#include "host/client/DebugApi.h"
#include "host/client/ItemApi.h"
#include "standin/Trace.h"

namespace gamelayer::standin::client {

/// What the GM panel needs of the engine: its tools, which are only recorded, and its table of items.
class Tools final : public host::client::DebugApi, public host::client::ItemApi {
public:
    explicit Tools(Recorder recorder) : record(std::move(recorder)) {}

    /// The unlocalised names of the items, by id.
    std::map<int, std::string> itemNames{{ItemID::BOW, "item.bow"}, {ItemID::ARROW, "item.arrow"}};

    // An id without an entry gives an empty optional, not an item with an empty name. With the
    // table as it starts, `ItemID::BOW` gives an item made from "item.bow".
    std::optional<host::client::Item> getItemById(int id) const override {
        const auto found = itemNames.find(id);
        return found == itemNames.end() ? std::nullopt : std::optional{host::client::Item{found->second}};
    }

    void toggleDebugMessageShown(bool shown) override { record("toggleDebugMessageShown", shown); }
    void setCPUTimerEnabled(bool enabled) override { record("setCPUTimerEnabled", enabled); }
    void setGPUTimerEnabled(bool enabled) override { record("setGPUTimerEnabled", enabled); }
    void SetEnabledRenderFrameTimer(bool enabled) override { record("SetEnabledRenderFrameTimer", enabled); }
    void printResults(int detail) override { record("printResults", detail); }
    void updateAllShaders() override { record("updateAllShaders"); }
    void setNeedMonitorShader(bool monitor) override { record("setNeedMonitorShader", monitor); }
    void setRenderExperiment(std::string_view flag, bool on) override { record("setRenderExperiment", flag, on); }
    void disableGraphicAPI() override { record("disableGraphicAPI"); }

private:
    // Called like a function: the operation's name first, then its arguments.
    Recorder record;
};

} // namespace gamelayer::standin::client
