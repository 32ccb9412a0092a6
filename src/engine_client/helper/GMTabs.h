#pragma once

#include <array>
#include <string_view>

namespace gamelayer::host::client {
class ItemApi;
}

namespace gamelayer::client {

class GMSetting;
class Lang;

/// The tabs of the GM panel that every game has.
namespace GMTabs {

inline constexpr std::string_view common = "常用";
inline constexpr std::string_view dangerous = "危险";
inline constexpr std::string_view items = "加道具";
inline constexpr std::string_view platform = "平台功能";
inline constexpr std::string_view exchange = "集换系统";
inline constexpr std::string_view dress = "平台装饰";

/// Each is the label of a command "set<flag>" that switches the engine's flag of that name on.
inline constexpr std::array<std::string_view, 9> renderExperiments{
    "DrawCallDisabled", "MinimumGeometry",  "ColorBlendDisabled", "ZTestDisabled",     "ZWriteDisabled",
    "UseSmallTexture",  "UseSmallViewport", "UseSmallVBO",        "ClearColorDisabled"};

/// Adds them all; the tab of items stays empty.
void addBuiltIn(GMSetting& setting);
/// Gives the tab of items a command for each item that the engine knows.
void fillItems(GMSetting& setting, const host::client::ItemApi& itemTable, const Lang& lang);

} // namespace GMTabs
} // namespace gamelayer::client
