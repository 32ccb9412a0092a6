/*
 * Keeps a list of widgets beside the host's scroll window and guards who may change it. Without an
 * adapter the caller adds and removes widgets directly. Once one is set, such calls are logged and
 * refused unless forced, and clearing and counting go to the adapter. View and adapter point at
 * each other, so the link is undone whenever either is replaced or the view dies.
 */
#include "engine_client/ui/IGUIDataView.h"

#include <algorithm>
#include <utility>

#include "engine_base/LogUtil.h"
#include "engine_client/ClientGame.h"
#include "engine_client/ui/GUIManager.h"
#include "engine_client/ui/adapter/AdapterBase.h"

namespace gamelayer::client {

IGUIDataView::~IGUIDataView() {
    // The adapter is shared and may outlive the view, so its plain pointer back must be cleared.
    if (adapter) adapter->setView(nullptr);
}

void IGUIDataView::init(const ScrollWindow& window, const Window& parent) {
    root = window;
    parent->AddChildWindow(root);
}

void IGUIDataView::setAdapter(const std::shared_ptr<AdapterBase>& newAdapter) {
    // The old adapter lets go before the new one is attached. In this order, setting the same
    // adapter again leaves it attached.
    if (adapter) adapter->setView(nullptr);
    adapter = newAdapter;
    adapter->setView(this);
    root->EnableVirtualList();
}

bool IGUIDataView::mayAdd(bool force) const {
    if (!adapter || force) return true;
    game.log().log("Currently using the adapter mode, you need to add item, please use the adapter to add.",
                   LogLevel::Error);
    return false;
}

bool IGUIDataView::admit(IGUIWindow& widget, bool force) {
    if (!mayAdd(force)) return false;
    // With no window to place it in, nothing here would own the widget. A refusal in adapter mode,
    // by contrast, leaves the widget untouched.
    if (!root) widget.destroyWithWindow();
    return static_cast<bool>(root);
}

bool IGUIDataView::addItem(const std::shared_ptr<IGUIWindow>& widget, bool force) {
    if (!admit(*widget, force)) return false;
    root->AddItem(widget->getRoot());
    items.push_back(widget);
    return true;
}

bool IGUIDataView::addItem(const Window& window) {
    if (!mayAdd(false) || !root) return false;
    root->AddItem(window);
    return true;
}

bool IGUIDataView::removeItem(const IGUIWindow& widget, bool destroy, bool force) {
    if (adapter && !force) {
        game.log().log("Currently using the adapter mode, you need to remove item, please use the adapter to remove.",
                       LogLevel::Error);
        return false;
    }
    const auto found = std::ranges::find_if(items, [&](const auto& item) { return item.get() == &widget; });
    if (!root || found == items.end()) return false;
    // Erasing invalidates `found` and may drop the last other pointer to the widget, which is
    // still needed below.
    const auto item = *found;
    if (destroy) items.erase(found);
    // The host must let go of the window first, since destroying the widget may empty its root.
    root->RemoveItem(item->getRoot(), destroy);
    if (destroy) item->destroy();
    return true;
}

void IGUIDataView::clearItems() {
    if (adapter) return adapter->clearItems();
    // The list is already empty while the widgets are destroyed, so none of them can be reached
    // through the view by then.
    for (const auto& widget : std::exchange(items, {})) widget->destroy();
    clearHostItems();
}

void IGUIDataView::destroy() {
    // Items go first, because clearing them still needs the view's window.
    clearItems();
    game.guiManager().destroyGUIWindow(std::exchange(root, {}));
}

int IGUIDataView::getItemCount() const {
    return adapter ? adapter->getItemCount() : getChildCount();
}

} // namespace gamelayer::client
