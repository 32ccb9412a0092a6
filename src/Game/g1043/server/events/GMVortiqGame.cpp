// The GM commands of the server, for testing: experience, health and armour. The framework decides who may send.

#include "Game/g1043/server/GameMatch.h"
#include "Game/g1043/server/listener/Listeners.h"
#include "engine_server/GMHelper.h"
#include "host/server/PlayerEntity.h"

namespace gamelayer::g1043 {
namespace {

constexpr double gmExp = 10000;
constexpr double gmHealth = 1000;
constexpr double gmArmour = 1000;

/// Runs the command for a sender who is a player of this game; a watcher gets nothing.
template <class Command>
server::GMHelper::Command forPlayer(Command command) {
    return [command](BasePlayer& sender, server::GMParams) {
        if (auto* player = dynamic_cast<GamePlayer*>(&sender)) command(*player);
    };
}

} // namespace

void loadGMCommands(GameMatch& match) {
    server::GMHelper& gm = match.room.gmHelper();
    gm.registerCommand("addExp", forPlayer([](GamePlayer& player) {
                           player.addExp(gmExp);
                           // The host is not told the new maximum.
                           player.initMaxHealthByLevel(player.level);
                       }));
    gm.registerCommand("addHp", forPlayer([](GamePlayer& player) {
                           player.maxHealth += gmHealth;
                           player.changeMaxHealth(player.maxHealth);
                       }));
    gm.registerCommand("addArmor", forPlayer([](GamePlayer& player) {
                           player.armor_value += gmArmour;
                           player.armour.curDefense = player.armour.maxDefense = player.armor_value;
                           // The bar shows the command's own amount, not the new armour value.
                           if (const auto& entity = player.getEntityPlayer()) entity->changeDefense(gmArmour, gmArmour);
                       }));
}

} // namespace gamelayer::g1043
