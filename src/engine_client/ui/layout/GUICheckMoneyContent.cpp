/*
 * Fills a notice about missing currency: a tip line, an icon, an amount and a free text. `onLoad`
 * finds these parts by name and must have run before a setter is called, since the setters write
 * straight into them.
 */
#include "engine_client/ui/layout/GUICheckMoneyContent.h"

#include "engine_base/util/NumberUtil.h"
#include "engine_client/ClientGame.h"
#include "engine_client/util/Lang.h"

namespace gamelayer::client {

void GUICheckMoneyContent::onLoad() {
    constexpr std::string_view owner = "CheckMoneyContent";
    stTip = requireChild<StaticText>(owner, "Currency-Tip");
    siIcon = requireChild<StaticImage>(owner, "Currency-Icon");
    stNum = requireChild<StaticText>(owner, "Currency-Num");
    stContent = requireChild<StaticText>(owner, "Content-Text");
    resetTip();
}

void GUICheckMoneyContent::resetTip() const {
    setCurrencyTip(game.lang().getString("gui_tip_need_currency"));
}

void GUICheckMoneyContent::setCurrencyInfo(std::string_view icon, double count) const {
    // This replaces a tip set earlier, so a caller with its own tip calls `setCurrencyTip` after
    // this method.
    resetTip();
    siIcon->SetImage(icon);
    setCurrencyNum(count);
}

void GUICheckMoneyContent::setCurrencyNum(double value) const {
    stNum->SetText(toText(value));
}

void GUICheckMoneyContent::setTextColor(const Rgba& color) const {
    for (const StaticText& line : {stTip, stContent, stNum}) line->SetTextColor(color);
}

} // namespace gamelayer::client
