/*
 * Registers one callback for the moment the client's game is ready, which adapts the main window
 * to this game and, where the GM panel is open to the player, adds the game's tab.
 */
#include "Game/g1043/client/listener/GameListener.h"

#include <string>

#include "Game/common/client/HostWindows.h"
#include "Game/g1043/client/gm/GMVortiqGame.h"
#include "engine_client/ClientGame.h"
#include "engine_client/Game.h"
#include "engine_client/helper/GMHelper.h"
#include "engine_client/listener/BaseListener.h"
#include "engine_client/ui/GUIManager.h"
#include "engine_client/ui/Windows.h"

namespace gamelayer::g1043::plugin {
namespace {

constexpr int itemSlots = 3;
/// A slot's style is this plus its number.
constexpr int slotStyleBase = 10000;

void onGameReady(client::ClientGame& game) {
    common::HostWindows::hideWindow(game.guiManager(), "Main-ToggleInventoryButton");
    for (int slot = 1; slot <= itemSlots; ++slot) {
        // Slots count from 1, so the three windows get the styles 10001 to 10003; a window that
        // isn't found is skipped.
        const auto window = game.guiManager().getWindowByName<client::ItemSlot>("Main-ItemSlot" + std::to_string(slot));
        if (window) window->setSlotStyle(slotStyleBase + slot);
    }
    client::GMHelper* gm = game.gmHelper();
    if (gm && game.facade().isOpenGM()) GMVortiqGame::load(gm->setting());
}

} // namespace

GameListener::GameListener(client::ClientGame& game) {
    // The lambda holds the game by reference and nothing of the listener, so the game must outlive
    // the registration.
    game.baseListener().registerCallBack<host::client::GameReadyEvent>([&game] { onGameReady(game); });
}

} // namespace gamelayer::g1043::plugin
