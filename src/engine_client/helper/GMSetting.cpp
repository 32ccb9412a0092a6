/*
 * Edits the ordered list of GM tabs, which `addTab` keeps free of duplicate names.
 */
#include "engine_client/helper/GMSetting.h"

#include <algorithm>
#include <utility>

namespace gamelayer::client {

void GMSetting::addTab(std::string_view name, std::optional<int> index) {
    const auto found = std::ranges::find(tabs, name, &GMTab::name);
    if (found != tabs.end()) return found->items.clear();
    const int end = static_cast<int>(tabs.size()) + 1;
    // The place is clamped to the list: with 3 tabs `end` is 4, so 9 or no index appends, while 0
    // or less inserts at the front.
    tabs.insert(tabs.begin() + (std::clamp(index.value_or(end), 1, end) - 1), {.name = std::string{name}});
}

void GMSetting::addItem(std::string_view tab, std::string_view label, std::string_view command, Array params) {
    const auto found = std::ranges::find(tabs, tab, &GMTab::name);
    if (found != tabs.end()) found->items.push_back({std::string{label}, std::string{command}, std::move(params)});
}

} // namespace gamelayer::client
