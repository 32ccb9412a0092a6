/*
 * Shows one hero's icon and counts his time down in whole minutes. setData stores the seconds;
 * each onTick takes one off and, while time is left, passes the rounded-down minutes to setTime,
 * which writes the text.
 */
#include "Game/g1025/client/ui/window/GUIBrakkelPrivilegeItem.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine_base/util/NumberUtil.h"

namespace gamelayer::g1025::plugin {
namespace {

/// The icon of each hero that can be held as a privilege, in the image set "brakkel_privilege.json".
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> heroIcons{{
    {"8", "hero_stonemason"},
    {"9", "hero_lumberjack"},
    {"10", "hero_smith"},
    {"11", "hero_miner"},
    {"13", "hero_thief"},
    {"15", "hero_architect"},
}};

// Ids are compared as text, so "08" matches nothing and gives an empty string, as "12" does.
std::string heroIcon(std::string_view heroId) {
    for (const auto& [id, image] : heroIcons) {
        if (id == heroId) return "set:brakkel_privilege.json image:" + std::string{image};
    }
    return {};
}

/// At least two digits.
std::string twoDigits(double number) {
    return (number < 10 ? "0" : "") + toText(number);
}

} // namespace

using namespace client;

void GUIBrakkelPrivilegeItem::onLoad() {
    siIcon = getChildWindowByName<StaticImage>("BrakkelPrivilegeItem-Icon");
    stTime = getChildWindowByName<StaticText>("BrakkelPrivilegeItem-Time");
}

void GUIBrakkelPrivilegeItem::setData(std::string_view heroId, double seconds) {
    if (siIcon) siIcon->SetImage(heroIcon(heroId));
    Tick = seconds;
}

void GUIBrakkelPrivilegeItem::onTick() {
    Tick -= 1;
    // 3720 seconds become 3719 at the first tick, which is 61 full minutes and reads "01:01".
    // Exactly zero is still written, as "00:00".
    if (Tick >= 0) setTime(std::floor(Tick / 60));
}

void GUIBrakkelPrivilegeItem::setTime(double minutes) const {
    constexpr double minutesPerHour = 60;
    // Without the text widget the countdown runs on in Tick, unseen.
    if (!stTime) return;
    stTime->SetText(twoDigits(std::floor(minutes / minutesPerHour)) + ":" +
                    twoDigits(std::fmod(minutes, minutesPerHour)));
}

} // namespace gamelayer::g1025::plugin
