#pragma once

#include <string_view>

namespace gamelayer::client {
class GUIManager;
}

/// What client plug-ins do to the host's own windows.
namespace gamelayer::common::HostWindows {

/// Moves a host window far off the screen and hides it; nothing if the host has no such window.
void hideWindow(const client::GUIManager& gui, std::string_view name);
/// Makes a host window visible; nothing if the host has no such window.
void showWindow(const client::GUIManager& gui, std::string_view name);

} // namespace gamelayer::common::HostWindows
