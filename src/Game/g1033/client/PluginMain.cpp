// How the gun match plugs into a client: the host's gun controls neither fire nor aim by themselves, the bullet and
// back-to-hall buttons show, and at game ready the throw button appears and the host's team resources go.

#include <string_view>
#include <utility>

#include "Game/g1033/client/listener/GameListener.h"
#include "engine_client/ClientGame.h"
#include "engine_client/Plugin.h"
#include "host/PrefsApi.h"

namespace gamelayer::g1033 {
namespace plugin {

class PluginMain final : public client::Plugin {
public:
    explicit PluginMain(client::ClientGame& game) : gameListener(game) {
        // The host's interface reads them; the match handles the bullet purchase and the return to the hall.
        for (const auto& [key, value] : {std::pair<std::string_view, bool>{"IsGunAction", false},
                                         {"IsGunNorAttack", false},
                                         {"IsShowBuyBullet", true},
                                         {"IsShowBackHall", true},
                                         {"IsRedAimBlock", false}})
            game.prefs().putBoolPrefs(key, value);
    }

private:
    GameListener gameListener;
};

} // namespace plugin

client::PluginEntry clientPlugin() {
    return {{"g1033"}, client::makePlugin<plugin::PluginMain>};
}

} // namespace gamelayer::g1033
