#pragma once

#include <optional>
#include <string_view>

#include "engine_client/ui/IGUIDataView.h"

namespace gamelayer::client {

/// A view that lays its widgets out in rows and scrolls vertically.
class IGUIGridView final : public IGUIDataView {
public:
    /// Places `window` in the parent, or else a new grid of that name that fills it. Without a parent the view has no
    /// window.
    IGUIGridView(ClientGame& clientGame, std::string_view name, const Window& parent, GridView window = {});

    void setConfig(double horizontalSpace, double verticalSpace, int cellsPerRow) const {
        grid()->InitConfig(horizontalSpace, verticalSpace, cellsPerRow);
    }
    /// The host shows it at that place, counted from 0; among the widgets it is the last all the same.
    bool addItemByIndex(const std::shared_ptr<IGUIWindow>& widget, std::optional<int> index = {}, bool force = false);

    double getHorizontalSpace() const override { return grid()->GetHorizontalInterval(); }
    double getVerticalSpace() const override { return grid()->GetVerticalInterval(); }
    int getRowSize() const override { return grid()->GetRowSize(); }

private:
    GridView grid() const { return root.as<GridView>(); }
    void clearHostItems() override { grid()->RemoveAllItems(); }
};

} // namespace gamelayer::client
