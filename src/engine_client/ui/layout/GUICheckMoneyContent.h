#pragma once

#include <string_view>

#include "engine_client/ui/IGUILayout.h"

namespace gamelayer::client {

/// The content of the general dialog that tells how much of a currency is missing. Texts are shown as they are given.
class GUICheckMoneyContent final : public IGUILayout {
public:
    using IGUILayout::IGUILayout;

    /// Also restores the tip line.
    void setCurrencyInfo(std::string_view icon, double count) const;
    void setContentText(std::string_view text) const { stContent->SetText(text); }
    void setCurrencyTip(std::string_view text) const { stTip->SetText(text); }
    void setCurrencyNum(double value) const;
    void setTextColor(const Rgba& color) const;

private:
    void onLoad() override;
    void resetTip() const;

    StaticText stTip, stNum, stContent;
    StaticImage siIcon;
};

} // namespace gamelayer::client
