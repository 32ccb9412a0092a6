#pragma once

#include "host/client/gui/Widget.h"

/// The toolkit's names, as screens and widgets use them.
namespace gamelayer::client {

namespace GUIEvent = host::client::GUIEvent;
namespace GUIType = host::client::GUIType;

using host::client::Dim;
using host::client::HorizontalAlignment;
using host::client::Orientation;
using host::client::Rect;
using host::client::VerticalAlignment;
using host::client::WindowEvent;

using host::client::ActorWindow;
using host::client::AnyList;
using host::client::Button;
using host::client::GridView;
using host::client::ItemSlot;
using host::client::Layout;
using host::client::List;
using host::client::ListHorizontal;
using host::client::ProgressBar;
using host::client::ScrollableInventory;
using host::client::ScrollWindow;
using host::client::SlotTable;
using host::client::StaticImage;
using host::client::StaticText;
using host::client::Window;

constexpr Dim pixels(double count) {
    return {0, count};
}

/// A share of the parent's size; 1 is all of it.
constexpr Dim relative(double share) {
    return {share, 0};
}

inline void fillParent(const Window& window) {
    window->SetArea({}, {}, relative(1), relative(1));
}

/// Gives the button one image for both of its states.
inline void setButtonImage(const Button& button, std::string_view image) {
    button->SetNormalImage(image);
    button->SetPushedImage(image);
}

} // namespace gamelayer::client
