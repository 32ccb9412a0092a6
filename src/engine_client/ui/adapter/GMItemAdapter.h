/*
 * Shows a list of GM commands, each bound to a `GUIGMItem` widget made from one fixed layout file.
 */
#pragma once

#include <string>

#include "engine_client/ui/adapter/IDataAdapter.h"
#include "engine_client/ui/window/GUIGMItem.h"

namespace gamelayer::client {

class GMItemAdapter final : public IDataAdapter<GMCommand, GUIGMItem> {
public:
    std::string getJsonName() const override { return "GMButton.json"; }
};

} // namespace gamelayer::client
