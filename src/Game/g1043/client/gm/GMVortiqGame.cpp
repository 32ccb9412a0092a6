/*
 * Fills the GM tab with buttons, each pairing a label with a command name; addTab comes first
 * because it empties an existing tab, buttons included.
 */
#include "Game/g1043/client/gm/GMVortiqGame.h"

#include <string_view>

#include "engine_client/helper/GMSetting.h"

namespace gamelayer::g1043::plugin::GMVortiqGame {
namespace {

constexpr std::string_view tab = "Vortiq";
constexpr int first = 1;

} // namespace

void load(client::GMSetting& setting) {
    setting.addTab(tab, first);
    setting.addItem(tab, "+10000Exp", "addExp");
    setting.addItem(tab, "+1000Hp", "addHp");
    setting.addItem(tab, "+1000护甲", "addArmor");
}

} // namespace gamelayer::g1043::plugin::GMVortiqGame
