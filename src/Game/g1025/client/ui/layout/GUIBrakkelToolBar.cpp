/*
 * Turns the "Privilege" payload into a horizontal row of hero items and keeps their clocks
 * running. onLoad builds the list view before it subscribes, so both callbacks find the list and
 * its pane in place. A new payload rebuilds the row and restarts the one timer that ticks the
 * items; "HidePrivilege" hides the pane and cancels that timer.
 */
#include "Game/g1025/client/ui/layout/GUIBrakkelToolBar.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Game/g1025/client/ui/window/GUIBrakkelPrivilegeItem.h"

namespace gamelayer::g1025::plugin {
namespace {

constexpr double listHeight = 56;
constexpr double itemSpace = 15;
constexpr double itemWidth = 63;
constexpr double itemHeight = 56;
constexpr Millis countdownPeriod{1000};

struct Privilege {
    std::string heroId;
    double seconds;
};

/// The privileges of the payload, longest first. The server writes an empty one as `{}` or `[]`; any member that is no
/// number of seconds is left out.
std::vector<Privilege> privilegesOf(const Value& data) {
    std::vector<Privilege> privileges;
    for (const auto& entry : members(data)) {
        if (const auto seconds = asNumber(entry.value())) privileges.push_back({std::string{entry.key()}, *seconds});
    }
    // Equal times keep the order in which they were read: 8 with 60 seconds, 9 with 3600 and 10
    // with 60 come out as 9, 8, 10.
    std::ranges::stable_sort(privileges, std::ranges::greater{}, &Privilege::seconds);
    return privileges;
}

} // namespace

using namespace client;

void UIToolBar::onLoad() {
    llPrivilege = requireChild<Layout>("UIToolBar", "Privilege-Layout");
    llPrivilege->CleanupChildren();
    lvList = std::make_unique<IGUIListView>(game, "BrakkelToolBar-Privilege-List", llPrivilege, AnyList{},
                                            Orientation::Horizontal);
    lvList->setArea(relative(0), relative(0), relative(1), pixels(listHeight));
    lvList->setItemSpace(itemSpace);
    subscribe();
}

void UIToolBar::subscribe() {
    registerJsonCallBack("Privilege", [this](const Value& data) { createPrivilegeData(data); });
    registerDataCallBack("HidePrivilege", [this](Payload&) { hidePrivilege(); });
}

void UIToolBar::createPrivilegeData(const Value& data) {
    const auto privileges = privilegesOf(data);
    lvList->clearItems();
    for (const Privilege& privilege : privileges) {
        auto item = makeWidget<GUIBrakkelPrivilegeItem>(game, "BrakkelPrivilegeItem.json");
        item->setData(privilege.heroId, privilege.seconds);
        item->setArea(relative(0), relative(0), pixels(itemWidth), pixels(itemHeight));
        lvList->addItem(item);
    }
    // The old timer has to go before timeKey is overwritten, or it could no longer be cancelled
    // and the items would lose two seconds per second.
    stopCountdown();
    timeKey = every(countdownPeriod, [this] {
        for (const auto& item : lvList->getItems<GUIBrakkelPrivilegeItem>()) item->onTick();
    });
}

void UIToolBar::hidePrivilege() {
    llPrivilege->SetVisible(false);
    stopCountdown();
}

void UIToolBar::stopCountdown() {
    // The key is taken out as it is used, so a second call finds none and does nothing.
    if (timeKey) game.timer().cancel(*std::exchange(timeKey, std::nullopt));
}

} // namespace gamelayer::g1025::plugin
