/*
 * Fills a GM panel with tabs and with entries that each pair a label with a command name and, for
 * some, arguments. `addBuiltIn` adds the tabs before any entry, then fills them from fixed lists,
 * two of which are arrays that loops expand. `fillItems` is a separate step, because it needs the
 * host's item table and the translations to find the items and name them. Nothing is stored here:
 * what the functions produce goes into the `GMSetting` they are given.
 */
#include "engine_client/helper/GMTabs.h"

#include <string>

#include <fmt/core.h>

#include "engine_base/util/StringUtil.h"
#include "engine_client/helper/GMSetting.h"
#include "engine_client/util/Lang.h"
#include "host/client/ItemApi.h"

namespace gamelayer::client::GMTabs {
namespace {

// The last id that `fillItems` tries, itself included. An item with a higher id gets no entry.
constexpr int lastItemId = 6000;
// How far one press moves the debug overlay. The sign gives the direction: -5 is left or up, 5 is
// right or down.
constexpr int overlayStep = 5;

// Each kind is both part of a label and the argument of the command. The stated size must match
// the list, since missing elements would become empty kinds with entries of their own.
constexpr std::array<std::string_view, 20> dressKinds{
    "custom_hair",    "custom_face",        "clothes_tops",     "clothes_pants",    "custom_shoes",
    "custom_glasses", "custom_scarf",       "custom_wing",      "custom_hat",       "custom_decorate_hat",
    "custom_hand",    "custom_tail",        "custom_wing_flag", "custom_foot_halo", "custom_back_effect",
    "custom_crown",   "custom_head_effect", "custom_bag",       "custom_privilege", "custom_suits"};

void addCommon(GMSetting& setting) {
    setting.addItem(common, "允许飞行", "setAllowFlying");
    setting.addItem(common, "传送到存活玩家", "findLifePlayer");
    setting.addItem(common, "清除数据并退出", "clearDBAndLogout");
    setting.addItem(common, "重置首充", "resetSumRecharge");
    setting.addItem(common, "清空背包", "clearInventory");
    setting.addItem(common, "开启Debug", "openDebug");
    setting.addItem(common, "关闭Debug", "closeDebug");
    setting.addItem(common, "开启通信日志", "openCommonPacketDebug");
    setting.addItem(common, "关闭通信日志", "closeCommonPacketDebug");
    setting.addSpacer(common);
    setting.addItem(common, "Debug左移(←)", "moveDebugInfo", {-overlayStep, 0});
    setting.addItem(common, "Debug右移(→)", "moveDebugInfo", {overlayStep, 0});
    setting.addItem(common, "Debug上移(↑)", "moveDebugInfo", {0, -overlayStep});
    setting.addItem(common, "Debug下移(↓)", "moveDebugInfo", {0, overlayStep});
    setting.addSpacer(common);
    setting.addItem(common, "CPUTimer On", "setCPUTimerEnabled", {true});
    setting.addItem(common, "CPUTimer Off", "setCPUTimerEnabled", {false});
    setting.addItem(common, "GPUTimer On", "setGPUTimerEnabled", {true});
    setting.addItem(common, "GPUTimer Off", "setGPUTimerEnabled", {false});
    setting.addItem(common, "DrawCallTest On", "SetEnabledRenderFrameTimer", {true});
    setting.addItem(common, "打印性能结果", "printCPUTimerResult");
    setting.addItem(common, "自动性能测试", "autoPrintResults");
    setting.addItem(common, "update shader", "updateAllShaders");
    setting.addItem(common, "auto update shader", "setNeedMonitorShader");
    // The label is the bare flag, and the command is built from it: "ZTestDisabled" calls
    // "setZTestDisabled". No argument goes with it, unlike the timer entries above.
    for (const std::string_view flag : renderExperiments) setting.addItem(common, flag, fmt::format("set{}", flag));
}

void addDress(GMSetting& setting) {
    int count = 0;
    for (const std::string_view kind : dressKinds) {
        setting.addItem(dress, fmt::format("{}(change)", kind), "changeCloth", {kind});
        setting.addItem(dress, fmt::format("{}(reset)", kind), "resetCloth", {kind});
        // Two kinds make a group of four entries: change and reset for "custom_hair", the same for
        // "custom_face", then a spacer.
        if (++count % 2 == 0) setting.addSpacer(dress);
    }
}

// Looks for a translation under the item's own name first, then under that name with "item." in
// front. For a name "sword" the keys are "sword.name" and "item.sword.name".
std::string labelOf(const host::client::Item& item, int id, const Lang& lang) {
    const std::string bareName = StringUtil::replaceAll(item.unlocalizedName, "item.", "");
    for (const std::string& key : {item.unlocalizedName + ".name", "item." + bareName + ".name"}) {
        const std::string text = lang.getString(key);
        // A text equal to its key counts as no translation, so the next key is tried.
        if (text != key) return fmt::format("{}({})", text, id);
    }
    return fmt::format("Item:{}", id);
}

} // namespace

void addBuiltIn(GMSetting& setting) {
    for (const std::string_view tab : {common, dangerous, items, platform, exchange, dress}) setting.addTab(tab);
    addCommon(setting);
    setting.addItem(dangerous, "DisableOpenGLAPI", "DisableGraphicAPI");
    setting.addItem(dangerous, "D CPUTimer test", "DisableGraphicAPIAndTestCPU");
    setting.addItem(dangerous, "D GPUTimer test", "DisableGraphicAPIAndTestGPU");
    setting.addItem(dangerous, "D DrawCall test", "DisableGraphicAPIAndDrawCallTest");
    setting.addItem(platform, "+在线时长(5分钟)", "addGameTime");
    setting.addItem(platform, "领取集换道具", "receiveExchangeProps");
    setting.addItem(exchange, "测试*1", "addExchangeProps", {"Test:1", 1, 300});
    addDress(setting);
}

void fillItems(GMSetting& setting, const host::client::ItemApi& itemTable, const Lang& lang) {
    // Ids without an item are skipped, so gaps in the table leave no entry.
    for (int id = 1; id <= lastItemId; ++id) {
        if (const auto item = itemTable.getItemById(id))
            setting.addItem(items, labelOf(*item, id, lang), "addItem", {id});
    }
    setting.addSpacer(items);
    setting.addSpacer(items);
}

} // namespace gamelayer::client::GMTabs
