#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine_client/ui/Windows.h"

namespace gamelayer::client {

class ClientGame;
class IGUIDataView;
class IGUIWindow;

/// The half of an adapter that knows no element type. It keeps only as many widgets as fit into the view, plus a
/// margin, and binds them anew as the view scrolls. Positions count from 1. Derive from `IDataAdapter`.
class AdapterBase : public std::enable_shared_from_this<AdapterBase> {
public:
    AdapterBase() = default;
    AdapterBase(const AdapterBase&) = delete;
    AdapterBase& operator=(const AdapterBase&) = delete;
    virtual ~AdapterBase() = default;

    /// The layout file of one widget.
    virtual std::string getJsonName() const = 0;
    virtual int getItemCount() const = 0;
    /// A horizontal view shows nothing unless this is above 0.
    virtual Dim getItemWidth() const { return itemWidth; }
    /// A vertical view shows nothing unless this is above 0.
    virtual Dim getItemHeight() const { return itemHeight; }
    virtual void clearItems() = 0;

    /// In pixels, for the widgets made from now on.
    void setItemSize(double width, double height);
    /// 0 is the start, and what lies further on is negative.
    void setScrollOffset(double newOffset);
    /// Fits the number of widgets to the data, and binds them from that position on. False without a view or layout.
    bool notifyDataChange(std::optional<int> startPos = {});
    /// Unless forced, it acts only when the scroll offset asks for another first position.
    void updateUI(bool force, std::optional<int> updatePos = {});
    void updateItemUI(int position);
    /// The position that the view's first widget shows.
    int getFirstItemPos() const { return firstItemPos; }

private:
    friend class IGUIDataView;

    /// The measures of the view along the axis on which it scrolls.
    struct Geometry {
        /// From one row to the next.
        double pitch = 0;
        int perRow = 1;
        int poolSize = 0;
    };

    virtual std::shared_ptr<IGUIWindow> makeItem(ClientGame& game) const = 0;
    virtual void bindItem(IGUIWindow& widget, int position) const = 0;

    void setView(IGUIDataView* newView);
    void onScroll(double newOffset);
    Geometry geometry() const;
    int widgetsInUse() const;
    int firstPositionAtOffset() const;
    void moveTo(int firstPosition);
    bool addWidget();

    IGUIDataView* view = nullptr;
    Dim itemWidth, itemHeight;
    double offset = 0;
    int firstItemPos = 1;
};

} // namespace gamelayer::client
