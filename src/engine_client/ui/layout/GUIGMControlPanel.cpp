/*
 * Shows commands in a grid of five columns, chosen through a list of tabs. An `onShow` that finds
 * no tabs builds them from the settings and selects the first. A tap on a tab leads to
 * `selectTab`, which finds the tab by its name and passes its commands through `layOut` to the
 * adapter that feeds the grid.
 */
#include "engine_client/ui/layout/GUIGMControlPanel.h"

#include <algorithm>
#include <vector>

#include "engine_client/ui/window/GUIGMTab.h"

namespace gamelayer::client {
namespace {

constexpr double tabItemSpace = 5;
constexpr double itemSpace = 10;
constexpr int itemsPerRow = 5;
constexpr double cellHeight = 40;
/// What the cells leave free of the grid's width.
constexpr double rowMargin = 60;

/// A spacer fills the rest of its row, or a whole row if it stands at the start of one.
std::vector<GMCommand> layOut(const std::vector<GMCommand>& commands) {
    std::vector<GMCommand> cells;
    for (const GMCommand& command : commands) {
        if (command.isSpacer()) {
            // After three commands this adds 5 - 3 = 2 empty cells. At size 5 the remainder is 0,
            // so it adds five.
            cells.resize(cells.size() + itemsPerRow - cells.size() % itemsPerRow);
        } else {
            cells.push_back(command);
        }
    }
    return cells;
}

} // namespace

void GUIGMControlPanel::onLoad() {
    lvTabs = std::make_unique<IGUIListView>(game, "GMControlPanel-Tabs-List", getChildWindow("GMControlPanel-Tabs"));
    lvTabs->setItemSpace(tabItemSpace);
    gvItems =
        std::make_unique<IGUIGridView>(game, "GMControlPanel-Items-List", getChildWindow("GMControlPanel-Content"));
    gvItems->setConfig(itemSpace, itemSpace, itemsPerRow);
    // The grid must exist by now, as its width is read here. A width of 560 gives cells of (560 -
    // 60) / 5 = 100.
    adapter->setItemSize((gvItems->getWidth() - rowMargin) / itemsPerRow, cellHeight);
    gvItems->setAdapter(adapter);
    onTap(getChildWindow<Button>("GMControlPanel-Close"), [this] { hide(); });
}

void GUIGMControlPanel::onShow(const ShowParams& /*params*/) {
    if (lvTabs->getItemCount() == 0) initTabs();
}

void GUIGMControlPanel::initTabs() {
    const std::vector<GMTab>& tabs = setting.getSettings();
    for (const GMTab& tab : tabs) {
        const auto select = whileAlive([this, tabName = tab.name] { selectTab(tabName); });
        lvTabs->addItem(makeWidget<GUIGMTab>(game, "GMButton.json", tab.name, select));
    }
    if (!tabs.empty()) selectTab(tabs.front().name);
}

void GUIGMControlPanel::selectTab(std::string_view tabName) const {
    // Cleared before the search, so a name that matches no tab leaves the grid empty.
    gvItems->clearItems();
    const auto tab = std::ranges::find(setting.getSettings(), tabName, &GMTab::name);
    if (tab != setting.getSettings().end()) adapter->setData(layOut(tab->items));
}

} // namespace gamelayer::client
