#pragma once

#include <string_view>

#include "engine_base/value/Field.h"
#include "engine_client/ui/Windows.h"

namespace gamelayer::host {
class PrefsApi;
}

namespace gamelayer::client {

class FileUtil;
class GUIManager;

/// Applies the game's skin, "CCustomGUI.yml", to the host's own windows. A window that the host lacks is skipped.
class CCustomGUI {
public:
    CCustomGUI(const GUIManager& guiManager, host::PrefsApi& hostPrefs) : gui(guiManager), prefs(hostPrefs) {}

    /// Without the file it changes nothing.
    void init(FileUtil& files) const;

private:
    void applySlotStyles(const Field& styles) const;
    void applyHotBar(const Field& hotBar) const;
    /// The hot bar stands twice: on the main screen and in the inventory.
    template <class Kind>
    void applyToBothBars(const Field& properties, std::string_view part) const;
    void applySlots(const Field& section, const Window& window) const;
    void putSlotPrefs(const Field& entries, const Field& style) const;
    void putSlotPref(const Field& entry, const Field& style) const;

    const GUIManager& gui;
    host::PrefsApi& prefs;
};

} // namespace gamelayer::client
