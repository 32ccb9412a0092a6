/*
 * Creates the probability screen once and passes calls on to it. `initProbabilityDialog` makes the
 * screen, and the other methods reach it through `screen`, which throws while there is none.
 */
#include "engine_client/ui/layout/ProbabilityDialog.h"

#include "engine_base/Errors.h"
#include "engine_client/ui/layout/GUIProbabilityDialog.h"
#include "engine_client/util/SoundUtil.h"

namespace gamelayer::client {

void ProbabilityDialog::initProbabilityDialog(std::string_view layoutFile) {
    if (!dialog) dialog = makeLayout<GUIProbabilityDialog>(game, layoutFile, {}, tables);
}

GUIProbabilityDialog& ProbabilityDialog::screen() const {
    if (!dialog) throw UsageError("ProbabilityDialog is used before initProbabilityDialog");
    return *dialog;
}

ProbabilityDialog& ProbabilityDialog::setItemJsonName(std::string_view layoutFile) {
    screen().setItemJsonName(layoutFile);
    return *this;
}

ProbabilityDialog& ProbabilityDialog::setListStyle(double horizontalSpace, double verticalSpace, int columns,
                                                   double itemHeight) {
    // The screen divides its width by this number, so 0 must not get there.
    if (columns < 1) throw UsageError("ProbabilityDialog needs at least one column");
    screen().setListStyle(horizontalSpace, verticalSpace, columns, itemHeight);
    return *this;
}

void ProbabilityDialog::show(std::string_view type) {
    screen().show(std::string{type});
    // An exception from the line above skips this, so a failed call makes no sound.
    game.soundUtil().playSound(SoundType::OpenPanel);
}

} // namespace gamelayer::client
