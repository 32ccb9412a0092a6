#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "engine_client/ui/GUIManager.h"
#include "support/ClientTest.h"

namespace gamelayer::client {

/// A test of screens. If it fails, it prints what the player saw last.
class GuiTest : public test::ClientTest {
protected:
    using ClientTest::ClientTest;

    void TearDown() override {
        if (HasFailure()) std::puts(windows.dump().c_str());
        ClientTest::TearDown();
    }

    void setLock(bool isLocked) { rig.host().prefs().putBoolPrefs(GUIManager::lockPref, isLocked); }

    /// One argument of each call of a host operation.
    std::vector<double> numbers(std::string_view operation, std::size_t index) const {
        std::vector<double> found;
        for (const auto& call : rig.calls(operation)) found.push_back(call[index].number());
        return found;
    }
    std::vector<double> sounds() const { return numbers("playEffectByType", 0); }

    standin::client::Windows& windows = rig.windows();
};

} // namespace gamelayer::client
