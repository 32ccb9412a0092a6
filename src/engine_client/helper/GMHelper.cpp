/*
 * Holds the GM commands that act on the client and passes each call on to the server as well. The
 * constructor fills the panel's table and registers the built-in commands by name; `createScreens`
 * then gives that table to the panel. `callCommand` sends the name and parameters first and then
 * looks for a local handler. Most built-in handlers switch or print the host's debug measurements,
 * some of them later through the game's timer.
 */
#include "engine_client/helper/GMHelper.h"

#include <utility>

#include <fmt/core.h>

#include "engine_client/ClientGame.h"
#include "engine_client/PacketSender.h"
#include "engine_client/event/CommonDataEvents.h"
#include "engine_client/helper/GMTabs.h"
#include "engine_client/ui/GUIManager.h"
#include "engine_client/ui/layout/GUIGMControlPanel.h"
#include "engine_client/ui/layout/GUIGMMain.h"
#include "host/PrefsApi.h"
#include "host/client/ClientHostApi.h"
#include "host/client/DebugApi.h"

namespace gamelayer::client {
namespace {

constexpr std::string_view panelLayout = "GMControlPanel.json";
constexpr Millis itemTabDelay = 1s;

constexpr Millis autoTestTime = 5s;
constexpr int resultDetail = 20;
constexpr Millis blindTestTime = 5100ms;
constexpr int blindResultDetail = 30;

} // namespace

GMHelper::GMHelper(ClientGame& clientGame) : game(clientGame), debug(game.host().debug()) {
    GMTabs::addBuiltIn(table);
    // Runs after the constructor has returned, so the helper must still exist when the delay ends.
    // The panel takes its tabs when first shown, so item tabs filled in after that do not appear
    // in it.
    game.timer().schedule([this] { GMTabs::fillItems(table, game.host().items(), game.lang()); }, itemTabDelay);
    registerDebugCommands();
    registerPerformanceCommands();
    registerGraphicsCommands();
}

void GMHelper::createScreens() {
    const auto panel = makeLayout<GUIGMControlPanel>(game, panelLayout, {}, table);
    panel->hide();
    // The main screen receives the panel so that it can open it.
    makeLayout<GUIGMMain>(game, "GMMain.json", game.guiManager().getMainControl(), panel)->show();
}

void GMHelper::registerCommand(std::string_view name, Command command) {
    // A later registration under the same name replaces the earlier one, built-in commands
    // included. One with an empty function is still sent to the server but does nothing here.
    commands[std::string{name}] = std::move(command);
}

void GMHelper::callCommand(std::string_view name, const Array& params) {
    // Sent before the lookup, so a command that only the server knows still reaches it.
    game.packetSender().sendLuaCommonData("GMCommand", toJson(Object{{"name", name}, {"params", params}}));
    const auto found = commands.find(name);
    if (found == commands.end()) return;
    // The copy keeps it alive if it replaces itself.
    if (const Command command = found->second) command(Field{params, std::string{name}});
}

void GMHelper::registerHidingCommand(std::string_view name, Command command) {
    // The wrapper calls `inner` without a test, so the command must not be empty.
    registerCommand(name, [this, inner = std::move(command)](const Field& params) {
        // The panel is looked up at each call, because commands are registered before
        // `createScreens` makes it.
        if (const auto panel = game.guiManager().getLayout(panelLayout)) panel->hide();
        inner(params);
    });
}

void GMHelper::printResultsAfter(Millis delay, int detail) {
    // Returns at once; the results are printed when the timer fires.
    game.timer().schedule([this, detail] { debug.printResults(detail); }, delay);
}

void GMHelper::registerDebugCommands() {
    registerCommand("openDebug", [this](const Field&) { debug.toggleDebugMessageShown(true); });
    registerCommand("closeDebug", [this](const Field&) { debug.toggleDebugMessageShown(false); });
    registerCommand("moveDebugInfo", [&prefs = game.prefs()](const Field& params) {
        // The two numbers are steps, not positions, and add up in the stored preferences: from an
        // offset of 10 and 10, steps of 5 and -5 lead to 15 and 5.
        const auto step = params.numbers(2);
        prefs.putFloatPrefs("DebugInfoRenderOffsetX", prefs.getFloatPrefs("DebugInfoRenderOffsetX") + step[0]);
        prefs.putFloatPrefs("DebugInfoRenderOffsetY", prefs.getFloatPrefs("DebugInfoRenderOffsetY") + step[1]);
    });
    registerCommand("openCommonPacketDebug", [this](const Field&) { game.commonDataEvents().setDebug(true); });
    registerCommand("closeCommonPacketDebug", [this](const Field&) { game.commonDataEvents().setDebug(false); });
}

void GMHelper::registerPerformanceCommands() {
    const auto isOn = [](const Field& params) { return params[std::size_t{0}].boolean(); };
    // `isOn` is captured by copy, because it is a local that is gone by the time the command runs.
    registerHidingCommand("setCPUTimerEnabled",
                          [=, this](const Field& params) { debug.setCPUTimerEnabled(isOn(params)); });
    registerHidingCommand("setGPUTimerEnabled",
                          [=, this](const Field& params) { debug.setGPUTimerEnabled(isOn(params)); });
    registerHidingCommand("SetEnabledRenderFrameTimer",
                          [=, this](const Field& params) { debug.SetEnabledRenderFrameTimer(isOn(params)); });
    registerHidingCommand("printCPUTimerResult", [this](const Field&) { debug.printResults(resultDetail); });
    // Starts no timer itself; it prints after 5 seconds whatever the enabled ones have gathered.
    registerHidingCommand("autoPrintResults", [this](const Field&) { printResultsAfter(autoTestTime, resultDetail); });
}

void GMHelper::registerGraphicsCommands() {
    registerHidingCommand("updateAllShaders", [this](const Field&) { debug.updateAllShaders(); });
    registerHidingCommand("setNeedMonitorShader", [this](const Field&) { debug.setNeedMonitorShader(true); });
    for (const std::string_view flag : GMTabs::renderExperiments) {
        // The name is "set" followed by the flag. The handler keeps only a view of the flag, so
        // the text behind `renderExperiments` must outlive it. These commands turn an experiment
        // on and offer no way to turn it off.
        registerHidingCommand(fmt::format("set{}", flag), [this, flag](const Field&) {
            debug.SetEnabledRenderFrameTimer(true);
            debug.setRenderExperiment(flag, true);
        });
    }

    // Builds a handler that measures one processor with the graphics API disabled. True enables
    // the CPU timer and disables the GPU timer, false does the reverse, and the results follow
    // after 5.1 seconds.
    const auto blindTest = [this](bool ofCpu) {
        return [this, ofCpu](const Field&) {
            debug.disableGraphicAPI();
            debug.setCPUTimerEnabled(ofCpu);
            debug.setGPUTimerEnabled(!ofCpu);
            printResultsAfter(blindTestTime, blindResultDetail);
        };
    };
    // Registered without the hiding wrapper, so this command and the three below leave the panel
    // as it is.
    registerCommand("DisableGraphicAPI", [this](const Field&) { debug.disableGraphicAPI(); });
    registerCommand("DisableGraphicAPIAndTestCPU", blindTest(true));
    registerCommand("DisableGraphicAPIAndTestGPU", blindTest(false));
    registerCommand("DisableGraphicAPIAndDrawCallTest", [this](const Field&) {
        debug.disableGraphicAPI();
        // Only switches the frame timer on; unlike the two tests above, it schedules no printing.
        debug.SetEnabledRenderFrameTimer(true);
    });
}

} // namespace gamelayer::client
