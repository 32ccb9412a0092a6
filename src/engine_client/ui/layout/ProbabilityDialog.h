#pragma once

#include <memory>
#include <string_view>

namespace gamelayer::client {

class ClientGame;
class GeneralProbabilityConfig;
class GUIProbabilityDialog;

/// The game's one dialog that lists entries with their probabilities. Before `initProbabilityDialog`, every other
/// operation throws a `UsageError`.
class ProbabilityDialog {
public:
    ProbabilityDialog(ClientGame& clientGame, const GeneralProbabilityConfig& probabilities)
        : game(clientGame), tables(probabilities) {}
    ProbabilityDialog(const ProbabilityDialog&) = delete;
    ProbabilityDialog& operator=(const ProbabilityDialog&) = delete;

    /// Only the first call counts. The framework makes it after the plug-in's game-ready callback, so a plug-in that
    /// needs the dialog there, or wants another layout, calls it first.
    void initProbabilityDialog(std::string_view layoutFile = "ProbabilityDialog.json");

    // These two hold for the rows made from now on.
    ProbabilityDialog& setItemJsonName(std::string_view layoutFile);
    /// In pixels; the rows share the list's width.
    ProbabilityDialog& setListStyle(double horizontalSpace, double verticalSpace, int columns, double itemHeight);

    /// An open dialog keeps the table that it shows.
    void show(std::string_view type);

private:
    GUIProbabilityDialog& screen() const;

    ClientGame& game;
    const GeneralProbabilityConfig& tables;
    std::shared_ptr<GUIProbabilityDialog> dialog;
};

} // namespace gamelayer::client
