#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine_base/event/Callback.h"
#include "engine_client/ui/IGUILayout.h"

namespace gamelayer::client {

/// The screen of the general dialog. Only `CustomDialog` reaches it.
class GUICustomDialog final : public IGUILayout {
public:
    using IGUILayout::IGUILayout;

    /// Works under the UI lock too, raises no event, and is refused while the disable time runs.
    void hide(bool force = false) override;

private:
    friend class CustomDialog;

    /// One of the two buttons.
    struct Side {
        Button button;
        StaticImage icon;
        /// Where the layout file has them.
        Dim buttonPos, iconPos;
        Callback<> listener;

        void setIcon(std::string_view image) const;
        void centre() const;
        void arrangeIcon() const;
    };

    void onLoad() override;
    void onHide() override { setDefault(); }
    void loadSide(Side& side, std::string_view buttonPart, std::string_view iconPart);
    void onButton(const Side& side);
    void onClose();

    void setDefault();
    void setText(const Side& side, std::string_view text) const;
    void setContentView(const IGUILayout& view);
    void dropContentView();
    void setShowTime(int seconds, bool showCountDown);
    void setDisableTime(int seconds);
    /// Arranges the buttons and the content for what is set now.
    void setUI() const;

    Layout llContent;
    StaticText stTitle, stContent, stExtra;
    Button btnClose;
    StaticImage siExtra;
    Side left, right;

    std::map<std::string, std::shared_ptr<IGUILayout>, std::less<>> contents;
    std::shared_ptr<IGUILayout> contentView;
    std::any customParams;
    Callback<> closeClickListener;
    int disableTime = 0;
    int countDownTime = 0;
    TimerKey hideTimer, disableTimer;
};

} // namespace gamelayer::client
