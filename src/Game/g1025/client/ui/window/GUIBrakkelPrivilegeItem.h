#pragma once

#include <string_view>

#include "engine_client/ui/IGUIWindow.h"

namespace gamelayer::g1025::plugin {

/// One hero of the privilege list: his icon, and the hours and minutes that his privilege has left.
class GUIBrakkelPrivilegeItem final : public client::IGUIWindow {
public:
    using IGUIWindow::IGUIWindow;

    /// Shows the hero's icon, none for a hero that has none. The time is first written by the next tick.
    void setData(std::string_view heroId, double seconds);
    /// A second has gone by. Once no time is left the text stays as it was.
    void onTick();
    /// Writes the minutes as hours and minutes, "01:02"; 100 hours and more take all their digits.
    void setTime(double minutes) const;

private:
    void onLoad() override;

    client::StaticImage siIcon;
    client::StaticText stTime;
    /// The seconds left.
    double Tick = 0;
};

} // namespace gamelayer::g1025::plugin
