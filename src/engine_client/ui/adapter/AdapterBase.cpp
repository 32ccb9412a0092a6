/*
 * Shows a long list through a small pool of widgets. A data change enters at `notifyDataChange`,
 * which fits the pool to the list, and a scroll event at `onScroll`; both go on to `updateUI`,
 * which binds widgets by position. `geometry` measures the view, and from it come the pool's size
 * and the first position to show. `offset` and `firstItemPos` hold the scroll state between calls.
 */
#include "engine_client/ui/adapter/AdapterBase.h"

#include <algorithm>
#include <cmath>

#include "engine_base/Guard.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_client/ClientGame.h"
#include "engine_client/ui/IGUIDataView.h"

namespace gamelayer::client {

void AdapterBase::setView(IGUIDataView* newView) {
    view = newView;
    if (!view) return;
    // Holds the adapter weakly, so an event that arrives after its end is dropped. Unless a
    // `shared_ptr` owns the adapter when the view is set, `lock` fails each time and scrolling
    // does nothing.
    const auto follow = [weak = weak_from_this()](double newOffset) {
        if (const auto self = weak.lock()) self->onScroll(newOffset);
    };
    const WindowEvent event = GUIEvent::ScrollMoveChange;
    view->root->registerScrollEvent(event, view->game.guard().wrap(std::string{event.name}, follow));
}

void AdapterBase::setItemSize(double width, double height) {
    itemWidth = pixels(width);
    itemHeight = pixels(height);
}

void AdapterBase::onScroll(double newOffset) {
    if (newOffset == offset) return;
    offset = newOffset;
    updateUI(false);
}

void AdapterBase::setScrollOffset(double newOffset) {
    offset = newOffset;
    if (!view) return;
    moveTo(firstPositionAtOffset());
    // `offset` already has the new value, so an event that reports this same number stops at the
    // check in `onScroll`.
    view->root->SetScrollOffset(offset);
    updateUI(true);
}

bool AdapterBase::notifyDataChange(std::optional<int> startPos) {
    if (!view || getJsonName().empty()) return false;
    const int needed = widgetsInUse();
    while (view->getChildCount() < needed) {
        // Without this break, a widget that cannot be made or added would keep the loop running
        // forever.
        if (!addWidget()) break;
    }
    while (view->getChildCount() > needed) {
        if (!view->removeItem(*view->items.back(), true, true)) break;
    }
    updateUI(true, startPos);
    return true;
}

bool AdapterBase::addWidget() {
    const auto widget = makeItem(view->game);
    widget->setWidth(getItemWidth());
    widget->setHeight(getItemHeight());
    return widget->getRoot() && view->addItem(widget, true);
}

void AdapterBase::updateUI(bool force, std::optional<int> updatePos) {
    if (!view) return;
    if (!force) {
        const int first = firstPositionAtOffset();
        if (first == firstItemPos) return;
        moveTo(first);
    }
    const int inUse = widgetsInUse();
    // A change above the first widget shifts what all of them show.
    const int start = std::max(updatePos.value_or(firstItemPos), firstItemPos) - firstItemPos + 1;
    // If position 5 comes first, a change at 7 gives start 3, and the first two widgets keep what
    // they show. A change beyond the pool leaves nothing to bind.
    if (start > inUse) return;
    for (auto index = static_cast<std::size_t>(start); index < view->items.size(); ++index) {
        view->items[index]->setVisible(false);
    }
    for (int index = start; index <= inUse; ++index) updateItemUI(index + firstItemPos - 1);
}

void AdapterBase::updateItemUI(int position) {
    if (!view || position < firstItemPos || position - firstItemPos >= view->getChildCount()) return;
    const auto widget = view->items[static_cast<std::size_t>(position - firstItemPos)];
    // After the list has shrunk, a widget may stand for a position past its end; it is hidden and
    // not bound.
    const bool hasElement = position <= getItemCount();
    widget->setVisible(hasElement);
    if (hasElement) bindItem(*widget, position);
}

AdapterBase::Geometry AdapterBase::geometry() const {
    const bool isVertical = view->getOrientation() == Orientation::Vertical;
    const double extent = isVertical ? view->getHeight() : view->getWidth();
    const double size = (isVertical ? getItemHeight() : getItemWidth()).within(extent);
    const double space = isVertical ? view->getVerticalSpace() : view->getHorizontalSpace();
    // The negated test also catches NaN. The default result has a pool of 0, at which
    // `firstPositionAtOffset` returns before it divides by the pitch.
    if (!(size > 0 && size + space > 0)) return {};
    const int perRow = isVertical ? std::max(view->getRowSize(), 1) : 1;
    // In a vertical view, extent 300, item height 50 and space 10 give ceil(310 / 50) + 1 = 8
    // rows.
    const double rows = std::ceil((extent + space) / size) + (isVertical ? 1 : 2);
    return {.pitch = size + space, .perRow = perRow, .poolSize = std::max(truncateTo(perRow * rows).value_or(0), 0)};
}

int AdapterBase::widgetsInUse() const {
    return std::min(geometry().poolSize, getItemCount());
}

int AdapterBase::firstPositionAtOffset() const {
    const auto [pitch, perRow, poolSize] = geometry();
    if (poolSize == 0) return 1;
    // Exactly on a boundary, the row just scrolled past is still the first.
    const double row = std::ceil(-offset / pitch) - 1;
    // From this row on the pool reaches the last element, however far a fling has jumped.
    const int lastRow = std::max(getItemCount() - poolSize + perRow - 1, 0) / perRow;
    // With pitch 60, one widget per row, a pool of 8 and 20 elements, offset -130 gives row 2, so
    // position 3. The last row is 12: from position 13 the pool just reaches element 20.
    return perRow * truncateTo(std::clamp<double>(row, 0, lastRow)).value_or(0) + 1;
}

void AdapterBase::moveTo(int firstPosition) {
    const Geometry measures = geometry();
    const int rowsAbove = (firstPosition - 1) / measures.perRow;
    firstItemPos = firstPosition;
    view->root->SetVirtualListOffset(rowsAbove * measures.pitch);
}

} // namespace gamelayer::client
