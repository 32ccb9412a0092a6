#pragma once

#include <string_view>

#include "engine_client/ui/IGUILayout.h"
#include "engine_client/util/Lang.h"

namespace gamelayer::client {

/// Shows the help text of an activity or of the blind boxes.
class UICommonActivityTextDialog final : public IGUILayout {
public:
    using IGUILayout::IGUILayout;

    void showText(std::string_view titleKey, std::string_view textKey) {
        getChildWindow(childName("Title"))->SetText(game.lang().getString(titleKey));
        getChildWindow(childName("Text"))->SetText(game.lang().getString(textKey));
        show();
    }

private:
    void onLoad() override {
        for (const char* control : {"Back-Close", "Close"})
            onTap(getChildWindow(childName(control)), [this] { hide(); });
    }
};

} // namespace gamelayer::client
