// How the multi-mode gun game plugs into a client: the host's preferences for its gun controls and panels, and at
// game ready the inventory button goes, the item slots get the game's styles and GM users get the game's tab.

#include <string_view>
#include <utility>

#include "Game/g1043/client/listener/GameListener.h"
#include "engine_client/ClientGame.h"
#include "engine_client/Plugin.h"
#include "host/PrefsApi.h"

namespace gamelayer::g1043 {
namespace plugin {

class PluginMain final : public client::Plugin {
public:
    explicit PluginMain(client::ClientGame& game) : gameListener(game) {
        // The host's own interface reads them, in this order.
        host::PrefsApi& prefs = game.prefs();
        for (const auto& [key, value] :
             {std::pair<std::string_view, bool>{"IsGunAction", false}, {"IsGunNorAttack", false}})
            prefs.putBoolPrefs(key, value);
        prefs.putIntPrefs("HurtProtectTime", 0);
        for (const auto& [key, value] : {std::pair<std::string_view, bool>{"IsShowGetGoodsBg", false},
                                         {"IsShowBackHall", true},
                                         {"IsShowTeamUI", false},
                                         {"IsRedAimBlock", false}})
            prefs.putBoolPrefs(key, value);
    }

private:
    GameListener gameListener;
};

} // namespace plugin

client::PluginEntry clientPlugin() {
    return {{"g1043", "g3043", "g1044", "g3044", "g1045", "g3045", "g1053"}, client::makePlugin<plugin::PluginMain>};
}

} // namespace gamelayer::g1043
