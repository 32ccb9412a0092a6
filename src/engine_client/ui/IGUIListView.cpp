/*
 * Gives a list view its window: the caller's own, or a new list whose type follows the orientation
 * and which is stretched over the parent. Without a parent it returns before `init`.
 */
#include "engine_client/ui/IGUIListView.h"

#include "engine_client/ClientGame.h"
#include "engine_client/ui/GUIManager.h"

namespace gamelayer::client {

IGUIListView::IGUIListView(ClientGame& clientGame, std::string_view name, const Window& parent, AnyList window,
                           Orientation direction)
    : IGUIDataView(clientGame, direction) {
    if (!parent) return;
    if (!window) {
        if (direction == Orientation::Vertical) {
            window = game.guiManager().createGUIWindow<List>(name);
        } else {
            window = game.guiManager().createGUIWindow<ListHorizontal>(name);
        }
        fillParent(window);
    }
    init(window, parent);
}

} // namespace gamelayer::client
