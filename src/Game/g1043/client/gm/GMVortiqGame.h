#pragma once

namespace gamelayer::client {
class GMSetting;
}

/// The game's tab of the GM panel. Its buttons go to the server's commands of their names.
namespace gamelayer::g1043::plugin::GMVortiqGame {

/// Puts the tab first, or empties the one there is, and fills it.
void load(client::GMSetting& setting);

} // namespace gamelayer::g1043::plugin::GMVortiqGame
