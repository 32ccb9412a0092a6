/*
 * Applies a game's skin file to windows that already exist. `init` reads the file and gives each
 * section to the method for its part of the GUI. Window properties are set directly on the
 * windows, while the looks of slots are written to the host's preferences under keys made of
 * property and slot style. Fields that don't exist are skipped, so a skin lists only what it
 * changes.
 */
#include "engine_client/ui/CCustomGUI.h"

#include <fmt/core.h>

#include "engine_client/ui/GUIManager.h"
#include "engine_client/util/FileUtil.h"
#include "host/PrefsApi.h"

namespace gamelayer::client {
namespace {

void setProperty(const Window& window, std::string_view name, const Field& value) {
    if (value.exists()) window->SetProperty(name, value.text());
}

void setProperties(const Window& window, const Field& properties) {
    if (!properties.exists()) return;
    for (const Field& entry : properties.entries()) setProperty(window, entry.key(), entry);
}

} // namespace

void CCustomGUI::init(FileUtil& files) const {
    const auto file = files.getGameConfigFromYml("CCustomGUI");
    // A game without the file keeps the present look.
    if (!file) return;
    const Field& skin = *file;
    applySlotStyles(skin["SlotItem"]);
    applyHotBar(skin["HotBar"]);
    setProperties(gui.getWindowByName<ProgressBar>("Main-Player-Exp"), skin["PlayerExp"]);
    // The host spells the window so.
    applySlots(skin["ArmorPanel"]["EquipArmors"], gui.getWindowByName<SlotTable>("ArmorPanel-EquipedArmors"));
    applySlots(skin["ArmorPanel"]["Inventory"], gui.getWindowByName<ScrollableInventory>("ArmorPanel-Inventory"));
}

void CCustomGUI::applySlotStyles(const Field& styles) const {
    if (!styles.exists()) return;
    for (const Field& style : styles.items()) {
        // Only these four properties of a style are read; others in the file have no effect.
        for (const auto* key : {"NorImage", "PreImage", "NorStretchOffset", "PreStretchOffset"}) {
            putSlotPref(style[key], style["SlotStyle"]);
        }
    }
}

// Sets the same properties on the bar of the main screen and on its twin in the inventory:
// "VisibleBar" reaches "Main-VisibleBar" and "PlayerInventory-VisibleBar".
template <class Kind>
void CCustomGUI::applyToBothBars(const Field& properties, std::string_view part) const {
    for (const auto* screen : {"Main", "PlayerInventory"}) {
        setProperties(gui.getWindowByName<Kind>(fmt::format("{}-{}", screen, part)), properties);
    }
}

void CCustomGUI::applyHotBar(const Field& hotBar) const {
    applyToBothBars<StaticImage>(hotBar["Background"], "ItemBarBg");
    applyToBothBars<StaticImage>(hotBar["VisibleBar"], "VisibleBar");

    const Field toggle = hotBar["ToggleButton"];
    applyToBothBars<StaticImage>(toggle, "ToggleInventoryButton");
    // The two buttons share all properties but the image: the main screen shows the normal one,
    // the inventory the pressed one. Set after the shared properties, so these images win over an
    // "ImageName" among them.
    setProperty(gui.getWindowByName<StaticImage>("Main-ToggleInventoryButton"), "ImageName", toggle["NorImage"]);
    setProperty(gui.getWindowByName<StaticImage>("PlayerInventory-ToggleInventoryButton"), "ImageName",
                toggle["PreImage"]);

    applyToBothBars<SlotTable>(hotBar["SlotTable"], "VisibleBar-SlotTable");
    putSlotPrefs(hotBar["SlotItem"], hotBar["SlotTable"]["SlotStyle"]);
}

void CCustomGUI::applySlots(const Field& section, const Window& window) const {
    // Without slot entries the window's style stays as it is too, even if the section names one.
    if (!section["SlotItem"].exists()) return;
    setProperty(window, "SlotStyle", section["SlotStyle"]);
    putSlotPrefs(section["SlotItem"], section["SlotStyle"]);
}

void CCustomGUI::putSlotPrefs(const Field& entries, const Field& style) const {
    // The style is part of each preference's key, so entries without one can't be stored.
    if (!entries.exists() || !style.exists()) return;
    for (const Field& entry : entries.entries()) putSlotPref(entry, style);
}

// An entry "NorImage" under the style "Big" is stored as "SlotItem-NorImage-Big".
void CCustomGUI::putSlotPref(const Field& entry, const Field& style) const {
    if (entry.exists()) prefs.putStringPrefs(fmt::format("SlotItem-{}-{}", entry.key(), style.text()), entry.text());
}

} // namespace gamelayer::client
