/*
 * Declares a list screen that shows one probability table at a time, picked by the type given to
 * `onShow`.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine_client/ui/IGUIGridView.h"
#include "engine_client/ui/IGUILayout.h"
#include "engine_client/ui/adapter/ProbabilityAdapter.h"

namespace gamelayer::client {

/// The screen behind `ProbabilityDialog`. It is shown with a type.
class GUIProbabilityDialog final : public IGUILayout {
public:
    GUIProbabilityDialog(ClientGame& clientGame, const GeneralProbabilityConfig& probabilities)
        : IGUILayout(clientGame), tables(probabilities) {}

    void setItemJsonName(std::string_view layoutFile) const { adapter->setJsonName(layoutFile); }
    void setListStyle(double horizontalSpace, double verticalSpace, int columns, double itemHeight) const;
    void onShow(const ShowParams& type) override;

private:
    void onLoad() override;

    // Held by reference, so the configuration must outlive the screen.
    const GeneralProbabilityConfig& tables;
    // Compared at each show, so that the same type again leaves the rows alone.
    ShowParams curShowType;
    StaticText stTitle, stHint;
    Layout llContent;
    std::unique_ptr<IGUIGridView> gvRows;
    // Made with the object and not in `onLoad`, so `setItemJsonName` has an adapter even before
    // loading.
    const std::shared_ptr<ProbabilityAdapter> adapter = std::make_shared<ProbabilityAdapter>();
};

} // namespace gamelayer::client
