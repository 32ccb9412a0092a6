#pragma once

#include <string_view>

#include "engine_client/ui/IGUIDataView.h"

namespace gamelayer::client {

/// A view that lays its widgets out in one column or one row.
class IGUIListView final : public IGUIDataView {
public:
    /// Places `window` in the parent, or else a new list of that name that fills it. Without a parent the view has no
    /// window.
    IGUIListView(ClientGame& clientGame, std::string_view name, const Window& parent, AnyList window = {},
                 Orientation direction = Orientation::Vertical);

    void setItemSpace(double space) const { list()->SetInterval(space); }

    double getHorizontalSpace() const override { return spaceAlong(Orientation::Horizontal); }
    double getVerticalSpace() const override { return spaceAlong(Orientation::Vertical); }

private:
    AnyList list() const { return root.as<AnyList>(); }
    double spaceAlong(Orientation axis) const { return axis == getOrientation() ? list()->GetInterval() : 0; }
    void clearHostItems() override { list()->ClearAllItem(); }
};

} // namespace gamelayer::client
