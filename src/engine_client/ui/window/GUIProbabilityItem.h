#pragma once

#include "engine_client/config/GeneralProbabilityConfig.h"
#include "engine_client/ui/IGUIWindow.h"
#include "engine_client/util/Lang.h"

namespace gamelayer::client {

/// A row of the probability dialog. Its two windows have the same names in every row layout.
class GUIProbabilityItem final : public IGUIWindow {
public:
    using IGUIWindow::IGUIWindow;

    void onDataChanged(const ProbabilityRow& row) const {
        stName->SetText(game.lang().getString(row.Name));
        stProbability->SetText(game.lang().getString(row.ProbabilityLang));
    }

private:
    void onLoad() override {
        stName = getChildWindowByName<StaticText>("ProbabilityItem-Name");
        stProbability = getChildWindowByName<StaticText>("ProbabilityItem-Probability");
    }

    StaticText stName, stProbability;
};

} // namespace gamelayer::client
