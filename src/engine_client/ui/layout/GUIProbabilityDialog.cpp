/*
 * Lists the entries of one probability table in a grid, with a title and a hint. `onLoad` builds
 * the grid around the adapter, and `onShow` turns the type into a table and fills texts and rows
 * from it.
 */
#include "engine_client/ui/layout/GUIProbabilityDialog.h"

#include "engine_client/util/SoundUtil.h"

namespace gamelayer::client {
namespace {

constexpr double defaultRowSpace = 5;
constexpr double defaultRowHeight = 57;

} // namespace

void GUIProbabilityDialog::onLoad() {
    constexpr std::string_view owner = "ProbabilityDialog";
    stTitle = requireChild<StaticText>(owner, "Title-Text");
    onTap(requireChild<Button>(owner, "Close"), [this] {
        hide();
        game.soundUtil().playSound(SoundType::ClosePanel);
    });
    stHint = requireChild<StaticText>(owner, "Hint-Text");
    llContent = requireChild<Layout>(owner, "Content");

    gvRows = std::make_unique<IGUIGridView>(game, "ProbabilityDialog-List", llContent);
    gvRows->setAdapter(adapter);
    setListStyle(0, defaultRowSpace, 1, defaultRowHeight);
}

void GUIProbabilityDialog::setListStyle(double horizontalSpace, double verticalSpace, int columns,
                                        double itemHeight) const {
    if (!isLoad()) return;
    gvRows->setConfig(horizontalSpace, verticalSpace, columns);
    // With 400 pixels, 2 columns and a space of 10, a cell gets (400 - 10) / 2 - 1 = 194, so the
    // row takes 398 and stays within the width.
    adapter->setItemSize((llContent->GetPixelSize().x - horizontalSpace * (columns - 1)) / columns - 1, itemHeight);
}

void GUIProbabilityDialog::onShow(const ShowParams& type) {
    if (type == curShowType) return;
    curShowType = type;
    const ProbabilityTable* table = type ? tables.getSettings(*type) : nullptr;
    // A type without a table leaves title and hint as they were and still counts as the current
    // one.
    if (!table) return adapter->clearItems();
    stTitle->SetText(game.lang().getString(table->TitleLang));
    stHint->SetText(game.lang().getString(table->HintLang));
    adapter->setData(table->List);
}

} // namespace gamelayer::client
