/*
 * Runs a reusable dialog with a title, a text or an embedded view, and two buttons. `onLoad` finds
 * the parts and remembers where the layout put the buttons; the setters then change single parts,
 * and `setUI` arranges the result, so it has to come after them. A tap runs the listener and
 * normally ends in `hide`, which reaches `setDefault` through `onHide` and so clears listeners,
 * timers and content for the next use. One timer hides the dialog, the other counts down
 * `disableTime`, which holds `hide` back.
 */
#include "engine_client/ui/layout/GUICustomDialog.h"

#include <utility>

#include <fmt/core.h>

#include "engine_base/LogUtil.h"
#include "engine_client/ClientGame.h"
#include "engine_client/util/Lang.h"
#include "engine_client/util/SoundUtil.h"

namespace gamelayer::client {
namespace {

constexpr std::string_view owner = "CustomDialog";
constexpr std::string_view confirmKey = "gui_dialog_tip_btn_sure";

} // namespace

// Shows the icon but not the button. `setText` looks at the icon when it gets an empty text, so
// the icon has to be set first.
void GUICustomDialog::Side::setIcon(std::string_view image) const {
    icon->SetImage(image);
    icon->SetVisible(true);
}

void GUICustomDialog::Side::centre() const {
    button->SetHorizontalAlignment(HorizontalAlignment::Center);
    button->SetXPosition({});
}

void GUICustomDialog::Side::arrangeIcon() const {
    if (!button->IsVisible()) return;
    const bool hasIcon = icon->IsVisible();
    // Half the icon's width, so 17 for an icon 34 pixels wide. Without an icon it goes back to 0,
    // since an earlier use may have left an offset.
    button->SetRenderOffset({hasIcon ? icon->GetPixelSize().x / 2 : 0, button->GetRenderOffset().y});
    if (!hasIcon) return;
    const bool isAlone = button->GetText().empty();
    icon->SetHorizontalAlignment(isAlone ? HorizontalAlignment::Center : HorizontalAlignment::Left);
    icon->SetXPosition(isAlone ? Dim{} : iconPos);
}

void GUICustomDialog::onLoad() {
    llContent = requireChild<Layout>(owner, "Content");
    stTitle = requireChild<StaticText>(owner, "Title-Text");
    btnClose = requireChild<Button>(owner, "Close");
    stContent = requireChild<StaticText>(owner, "Content-Text");
    siExtra = requireChild<StaticImage>(owner, "Extra-Icon");
    stExtra = requireChild<StaticText>(owner, "Extra-Text");
    loadSide(left, "Left-Button", "Left-Icon");
    loadSide(right, "Right-Button", "Right-Icon");
    onTap(btnClose, [this] { onClose(); });
}

void GUICustomDialog::loadSide(Side& side, std::string_view buttonPart, std::string_view iconPart) {
    side.button = requireChild<Button>(owner, buttonPart);
    side.icon = requireChild<StaticImage>(owner, iconPart);
    // Taken before `centre` can overwrite it, because `setUI` puts the button back here when both
    // are shown.
    side.buttonPos = side.button->GetXPosition();
    side.iconPos = side.icon->GetXPosition();
    // The handler keeps a reference to `side`, which must therefore live as long as the screen, as
    // `left` and `right` do.
    onTap(side.button, [this, &side] { onButton(side); });
}

// Listeners are called as copies, since one may begin the next use of the dialog and so replace itself.

void GUICustomDialog::onButton(const Side& side) {
    const Callback<> listener = side.listener;
    if (!listener || !listener()) hide();
    game.soundUtil().playSound(SoundType::ClosePanel);
}

void GUICustomDialog::onClose() {
    if (const Callback<> listener = closeClickListener) listener();
    hide();
    game.soundUtil().playSound(SoundType::ClosePanel);
}

void GUICustomDialog::hide(bool /*force*/) {
    if (disableTime > 0) return game.log().print(fmt::format("GUICustomDialog:hide {}", disableTime));
    if (!isShow()) return;
    root->SetVisible(false);
    onHide();
}

void GUICustomDialog::setDefault() {
    customParams.reset();
    left.listener = right.listener = closeClickListener = {};
    stTitle->SetText(game.lang().getString("gui_dialog_tip_title_tip"));
    btnClose->SetVisible(true);
    stContent->SetText("");
    siExtra->SetVisible(false);

    left.icon->SetVisible(false);
    left.icon->SetArea(pixels(15), pixels(0), pixels(34), pixels(38));
    // A key that is not empty also makes the button visible, so one hidden in the last use comes
    // back here.
    setText(left, "gui_dialog_tip_btn_cancel");
    left.button->SetEnabled(true);
    right.icon->SetVisible(false);
    setText(right, confirmKey);

    disableTime = 0;
    // A hide timer left over from the last use would close the next dialog early.
    game.timer().cancel(hideTimer);
    game.timer().cancel(disableTimer);
    dropContentView();
}

void GUICustomDialog::dropContentView() {
    if (const auto view = std::exchange(contentView, nullptr)) {
        view->hide();
        // The UI lock refuses that, and the view would show through the next dialog.
        view->getRoot()->SetVisible(false);
    }
}

void GUICustomDialog::setText(const Side& side, std::string_view text) const {
    side.button->SetText(text.empty() ? "" : game.lang().getString(text));
    side.button->SetVisible(!text.empty() || side.icon->IsVisible());
}

void GUICustomDialog::setContentView(const IGUILayout& view) {
    // Without the dialog around it, the view would cover the screen and nothing could close it.
    if (!isLoad()) return;
    const auto found = contents.find(view.getName());
    if (found == contents.end()) {
        return game.log().hostLog(fmt::format("GUICustomDialog [can't find content view --- name:{}]", view.getName()));
    }
    // Choosing the current view again does not hide it in between; a different one is taken down
    // before the new one shows.
    if (contentView != found->second) dropContentView();
    contentView = found->second;
    found->second->show();
}

void GUICustomDialog::setShowTime(int seconds, bool showCountDown) {
    countDownTime = seconds;
    game.timer().cancel(hideTimer);
    const auto count = [this, showCountDown] {
        if (countDownTime <= 0) return hide();
        if (showCountDown)
            right.button->SetText(fmt::format("{}({})", game.lang().getString(confirmKey), countDownTime));
        --countDownTime;
    };
    // For 3 seconds the runs find 3, 2 and 1, and the fourth finds 0 and hides, hence one run more
    // than there are seconds.
    hideTimer = every(1s, count, seconds + 1);
}

void GUICustomDialog::setDisableTime(int seconds) {
    disableTime = seconds;
    game.timer().cancel(disableTimer);
    const auto count = [this] {
        if (disableTime > 0) --disableTime;
        if (disableTime <= 0) game.timer().cancel(disableTimer);
    };
    // Given 3, the count is 2 after the next frame and 0 two seconds later; that last run also
    // cancels the timer.
    disableTimer = game.timer().schedule(whileAlive(count), 0ms, 1s);
}

void GUICustomDialog::setUI() const {
    // The pair gets its alignment and positions back, as `centre` may have changed them in an
    // earlier use. A single button goes to the middle.
    if (left.button->IsVisible() && right.button->IsVisible()) {
        left.button->SetHorizontalAlignment(HorizontalAlignment::Left);
        left.button->SetXPosition(left.buttonPos);
        right.button->SetHorizontalAlignment(HorizontalAlignment::Right);
        right.button->SetXPosition(right.buttonPos);
    } else {
        (left.button->IsVisible() ? left : right).centre();
    }
    left.arrangeIcon();
    right.arrangeIcon();
    if (contentView) {
        stContent->SetText("");
        siExtra->SetVisible(false);
    }
}

} // namespace gamelayer::client
