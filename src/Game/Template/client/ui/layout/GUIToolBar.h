#pragma once

#include "engine_client/ui/IGUILayout.h"

namespace gamelayer::g11037::plugin {

/// An example of a screen: it stands in the host's tool bar, and shows what the server sends as "HallInfo".
class UIToolBar final : public client::IGUILayout {
public:
    using IGUILayout::IGUILayout;

private:
    void onLoad() override;
    void onHallInfo(const DataBuilder& info) const;

    client::StaticText stLevel, stExp, stKey;
    client::ProgressBar pbExp;
    // The layout has these too, for a mode with ranks.
    client::StaticText stRank, stHonor;
    client::StaticImage siRank;
};

} // namespace gamelayer::g11037::plugin
