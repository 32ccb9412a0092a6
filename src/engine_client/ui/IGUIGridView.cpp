/*
 * Gives the shared view a host grid, either the caller's or a new one, and adds placement by index
 * to the plain adding at the end.
 */
#include "engine_client/ui/IGUIGridView.h"

#include "engine_client/ClientGame.h"
#include "engine_client/ui/GUIManager.h"

namespace gamelayer::client {

IGUIGridView::IGUIGridView(ClientGame& clientGame, std::string_view name, const Window& parent, GridView window)
    : IGUIDataView(clientGame, Orientation::Vertical) {
    if (!parent) return;
    if (!window) {
        window = game.guiManager().createGUIWindow<GridView>(name);
        // Only a new grid is stretched; one that was passed in keeps its area.
        fillParent(window);
    }
    init(window, parent);
}

bool IGUIGridView::addItemByIndex(const std::shared_ptr<IGUIWindow>& widget, std::optional<int> index, bool force) {
    if (!admit(*widget, force)) return false;
    // The count is read before the widget joins the list: with three widgets the default is 3, the
    // place after the last.
    grid()->AddItemByIndex(widget->getRoot(), index.value_or(getChildCount()));
    items.push_back(widget);
    return true;
}

} // namespace gamelayer::client
