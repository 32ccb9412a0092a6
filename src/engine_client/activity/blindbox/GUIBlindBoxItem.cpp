/*
 * Draws the card of one box and asks the server to open it. Texts that stay the same are set once
 * on loading, while the limits are redrawn by updateTimeOrTimes, which the window calls each
 * second while it is shown and after a result. A tap on the button passes canOpen and the money
 * check before the request goes out. Nothing is counted here: the server's answer reaches the
 * window, which writes the new counts into the card.
 */
#include "engine_client/activity/blindbox/GUIBlindBoxItem.h"

#include "engine_base/config/BlindBoxConfig.h"
#include "engine_base/util/DateUtil.h"
#include "engine_client/PacketSender.h"
#include "engine_client/activity/BlindBoxSale.h"
#include "engine_client/activity/CommonActivityReportUtil.h"
#include "engine_client/util/Lang.h"
#include "engine_client/util/PayHelper.h"

namespace gamelayer::client {
namespace {

constexpr double worthIconGap = 5;
constexpr double priceIconGap = 8;

/// Both are centred, so the icon moves left by half of what the text takes.
void showBesideIcon(const Window& label, const std::string& text, const Window& icon, double gap) {
    label->SetText(text);
    // A text 45 wide with a gap of 5 puts the icon at -25.
    icon->SetXPosition(pixels(-(label->GetTextExtent(text) + gap) / 2));
}

} // namespace

void GUIBlindBoxItem::onLoad() {
    btnOpen = part("Open").as<Button>();
    siPriceIcon = part("Price-Icon").as<StaticImage>();
    stTimeOrTimes = part("Time-Or-Times").as<StaticText>();

    btnOpen->SetText(game.lang().getString("blind.box.open"));
    onTap(btnOpen, [this] { open(); });
    for (const char* button : {"Question", "Show"}) onTap(part(button), [this] { showRewards(box.id); });
    showBox();
}

void GUIBlindBoxItem::showBox() const {
    part("Name")->SetText(game.lang().getString(box.name));
    showBesideIcon(part("Worth-Text"), box.priceRange, part("Worth-Icon"), worthIconGap);
    showBesideIcon(part("Price-Text"), toText(box.price), siPriceIcon, priceIconGap);
    // All cards share one layout file, whose icon can be right for one currency only.
    const std::string coin = game.payHelper().getMoneyIcon(box.moneyType);
    if (!coin.empty()) siPriceIcon->SetImage(coin);
}

void GUIBlindBoxItem::updateTimeOrTimes() const {
    btnOpen->SetEnabled(canOpen());
    siPriceIcon->SetEnabled(canOpen());
    stTimeOrTimes->SetText(limitText());
}

bool GUIBlindBoxItem::isUsedUp() const {
    return openTimes >= box.totalTimes;
}

bool GUIBlindBoxItem::canOpen() const {
    return !isUsedUp() && dayOpenTimes < box.dayTimes;
}

std::string GUIBlindBoxItem::limitText() const {
    // Tested first, for canOpen is false here too, and a box that is used up would otherwise show
    // the countdown.
    if (isUsedUp()) return game.lang().getString("blind.box.open.max");
    if (!canOpen()) return DateUtil::getFormatTime(sale.dayLastTime);
    return game.lang().format("blind.box.open.times", std::int64_t{box.dayTimes} - dayOpenTimes);
}

void GUIBlindBoxItem::open() const {
    // The counts may have changed since the button was last redrawn, so a tap is checked again.
    if (!canOpen()) return;
    reports.reportBlindBoxClick(box.id);
    game.payHelper().checkMoney(box.moneyType, box.price, [this](bool canPay) {
        if (canPay) game.packetSender().sendLuaCommonData("BlindBoxOpen", toJson(Object{{"boxId", box.id}}));
    });
}

} // namespace gamelayer::client
