#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/value/Value.h"

namespace gamelayer::client {

struct GMCommand {
    /// The label of its button.
    std::string name;
    /// The name by which the server and the client look it up.
    std::string func;
    Array params;

    /// A spacer ends its row of the panel.
    bool isSpacer() const { return func.empty(); }
};

struct GMTab {
    /// Its label, and its key.
    std::string name;
    std::vector<GMCommand> items;
};

/// The tabs and buttons of the GM panel. The panel takes its tabs when it is first shown.
class GMSetting {
public:
    /// Inserts an empty tab at a place counted from 1, or else at the end. An existing tab is emptied where it stands.
    void addTab(std::string_view name, std::optional<int> index = {});
    /// Appends a command to the tab, if there is one of that name. An empty label and command make a spacer.
    void addItem(std::string_view tab, std::string_view label, std::string_view command, Array params = {});
    void addSpacer(std::string_view tab) { addItem(tab, "", ""); }
    const std::vector<GMTab>& getSettings() const { return tabs; }

private:
    std::vector<GMTab> tabs;
};

} // namespace gamelayer::client
