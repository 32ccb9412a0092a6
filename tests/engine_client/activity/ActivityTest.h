#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine_client/activity/ActivityScreens.h"
#include "engine_client/activity/CommonActivity.h"
#include "engine_client/ui/GuiTest.h"
#include "support/Examples.h"

namespace gamelayer::client {

/// A client on a map with the example's tables, to which the test speaks as the server. It is a test build, and so
/// echoes its reports in the chat.
class ActivityTest : public GuiTest {
protected:
    static constexpr int sureWin = 1;
    static constexpr int lucky = 2;

    ActivityTest() : GuiTest({.isTestBuild = true}) {
        files.copyFrom(test::activitiesExample() + "common", "map/common");
        edit("CommonActivitySetting.json", "\"ShowRule\": 1", "\"ShowRule\": 0");
        setDiamonds(10'000);
    }

    /// Replaces the first occurrence of the text in a file of the map's `common` folder.
    void edit(const std::string& file, std::string_view from, std::string_view to) const {
        std::string content = readFile(files.path("map/common/" + file)).value();
        write(file, content.replace(content.find(from), from.size(), to));
    }
    void write(const std::string& file, std::string_view content) const { files.write("map/common/" + file, content); }
    void remove(const std::string& file) const { std::filesystem::remove(files.path("map/common/" + file)); }
    void setDiamonds(std::int64_t count) { rig.host().game().belongings->wallet.diamondsGolds = count; }

    /// Announces an activity without end, unless the fields give one.
    void announce(int id, Object fields = {}) {
        fields.emplace("id", id);
        fields.emplace("lastTime", -1);
        send("AddCommonActivity", fields);
    }
    void send(std::string_view key, const Object& payload) { rig.receive(key, toJson(payload)); }
    void endActivity(int id) { send("RemoveCommonActivity", {{"activityId", id}}); }
    void openWindow() {
        ASSERT_TRUE(screen.tap("CommonActivityMain-Enter-Button"));
        rig.runFrames();
    }
    /// Starts a game and opens the window on that one activity.
    void openOn(int id, Object fields = {}) {
        startGame();
        announce(id, std::move(fields));
        openWindow();
    }

    ActivityPopups& popups() { return rig.game().commonActivity()->getServices()->popups; }
    std::vector<std::string> echoes() const {
        std::vector<std::string> lines;
        for (const auto& call : rig.calls("addChatMessage")) lines.push_back(call[0].text());
        return lines;
    }

    const ActivityScreens screen{windows};
};

} // namespace gamelayer::client
