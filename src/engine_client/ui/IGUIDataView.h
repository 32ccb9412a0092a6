#pragma once

#include <memory>
#include <vector>

#include "engine_client/ui/IGUIWindow.h"

namespace gamelayer::client {

class AdapterBase;

/// A scrolling container of widgets, which it keeps alive. In item mode the caller adds and removes them; from
/// `setAdapter` on only the adapter does. A screen holds its views by `std::unique_ptr`.
class IGUIDataView {
public:
    IGUIDataView(const IGUIDataView&) = delete;
    IGUIDataView& operator=(const IGUIDataView&) = delete;
    virtual ~IGUIDataView();

    const ScrollWindow& getRoot() const { return root; }
    Orientation getOrientation() const { return orientation; }
    void setArea(Dim x, Dim y, Dim width, Dim height) const { root->SetArea(x, y, width, height); }
    double getWidth() const { return root->GetPixelSize().x; }
    double getHeight() const { return root->GetPixelSize().y; }
    virtual double getHorizontalSpace() const = 0;
    virtual double getVerticalSpace() const = 0;
    /// The cells per row.
    virtual int getRowSize() const { return 1; }

    void setAdapter(const std::shared_ptr<AdapterBase>& newAdapter);
    const std::shared_ptr<AdapterBase>& getAdapter() const { return adapter; }

    /// False if it is refused. A view without a window destroys what it is offered.
    bool addItem(const std::shared_ptr<IGUIWindow>& widget, bool force = false);
    /// Adds a plain window as it is. It is not among the widgets, and goes with `clearItems`.
    bool addItem(const Window& window);
    /// A widget that is not destroyed leaves the host's view, but still counts and goes with `clearItems`.
    bool removeItem(const IGUIWindow& widget, bool destroy = true, bool force = false);
    void clearItems();
    /// Clears the items and destroys the view's window.
    void destroy();

    /// A snapshot of the widgets of that class, in the order in which they were added.
    template <class Item = IGUIWindow>
    std::vector<std::shared_ptr<Item>> getItems() const {
        std::vector<std::shared_ptr<Item>> found;
        for (const auto& widget : items) {
            if (auto item = std::dynamic_pointer_cast<Item>(widget)) found.push_back(std::move(item));
        }
        return found;
    }
    /// The first widget of that class that passes the test; null if none does.
    template <class Item = IGUIWindow, class Test>
    std::shared_ptr<Item> getItem(Test test) const {
        for (const auto& item : getItems<Item>()) {
            if (test(*item)) return item;
        }
        return nullptr;
    }
    /// The adapter's elements, or in item mode the widgets.
    int getItemCount() const;
    int getChildCount() const { return static_cast<int>(items.size()); }

protected:
    IGUIDataView(ClientGame& clientGame, Orientation direction) : game(clientGame), orientation(direction) {}

    /// Takes the window as the view's and places it in the parent.
    void init(const ScrollWindow& window, const Window& parent);
    /// Whether the widget may be added; see `addItem`.
    bool admit(IGUIWindow& widget, bool force);
    virtual void clearHostItems() = 0;

    ClientGame& game;
    ScrollWindow root;
    std::vector<std::shared_ptr<IGUIWindow>> items;

private:
    friend class AdapterBase;

    bool mayAdd(bool force) const;

    Orientation orientation;
    std::shared_ptr<AdapterBase> adapter;
};

} // namespace gamelayer::client
