#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine_client/ui/IGUIWindow.h"
#include "engine_client/ui/adapter/AdapterBase.h"

namespace gamelayer::client {

/// Shows a list of `Element`s in a view through widgets of the class `Item`, which offers
/// `onDataChanged(const Element&)`. A subclass names the widgets' layout file. Positions count from 1.
template <class Element, class Item>
class IDataAdapter : public AdapterBase {
public:
    const std::vector<Element>& getData() const { return data; }
    int getItemCount() const override { return static_cast<int>(data.size()); }

    /// Shows the list from its start.
    void setData(std::vector<Element> list) {
        data = std::move(list);
        setScrollOffset(0);
        notifyDataChange();
    }

    void addItem(Element element, std::optional<int> position = {}) { addItems({std::move(element)}, position); }

    /// A position outside the list stands for its nearer end.
    void addItems(const std::vector<Element>& list, std::optional<int> startPos = {}) {
        const int end = getItemCount() + 1;
        const int position = std::clamp(startPos.value_or(end), 1, end);
        data.insert(data.begin() + (position - 1), list.begin(), list.end());
        notifyDataChange(position);
    }

    /// The position of the first element that passes the test.
    template <class Test>
    std::optional<int> getItemPosition(Test test) const {
        const auto found = std::ranges::find_if(data, test);
        return found == data.end() ? std::nullopt : std::optional{static_cast<int>(found - data.begin()) + 1};
    }

    void removePosition(int position) {
        if (position < 1 || position > getItemCount()) return;
        data.erase(data.begin() + (position - 1));
        notifyDataChange(position);
    }

    // These two act on the first equal element. Where equal elements must be told apart, hold them by pointer.
    void removeItem(const Element& element) {
        if (const auto position = positionOf(element)) removePosition(*position);
    }
    void notifyItemDataChange(const Element& element) {
        if (const auto position = positionOf(element)) updateItemUI(*position);
    }

    void clearItems() override {
        data.clear();
        notifyDataChange();
    }

private:
    std::optional<int> positionOf(const Element& element) const {
        return getItemPosition([&](const Element& candidate) { return candidate == element; });
    }

    std::shared_ptr<IGUIWindow> makeItem(ClientGame& game) const override {
        return makeWidget<Item>(game, getJsonName());
    }

    void bindItem(IGUIWindow& widget, int position) const override {
        // A copy, since the widget may change the list.
        const Element element = data.at(static_cast<std::size_t>(position - 1));
        if (auto* item = dynamic_cast<Item*>(&widget)) item->onDataChanged(element);
    }

    std::vector<Element> data;
};

} // namespace gamelayer::client
