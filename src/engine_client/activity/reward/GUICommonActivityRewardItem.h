#pragma once

#include <functional>
#include <string_view>

#include "engine_client/ui/IGUIWindow.h"

namespace gamelayer {
struct RewardItem;
}

namespace gamelayer::client {

struct LuckyValueEntry;

/// A reward cell: a picture on the board of its quality. Give it its size before its reward, for the picture is fitted
/// into it. The rewards are rows of the tables, which outlive the cell.
class GUICommonActivityRewardItem final : public IGUIWindow {
public:
    static constexpr std::string_view layoutFile = "CommonActivityRewardItem.json";
    /// Gets a tap on a cell that `setRewardData` has filled, with the cell's window.
    using ClickHandler = std::function<void(const RewardItem& reward, const Window& cell)>;

    explicit GUICommonActivityRewardItem(ClientGame& clientGame, ClickHandler onClick = {})
        : IGUIWindow(clientGame), clickItem(std::move(onClick)) {}

    /// With `anim` the cell grows from nothing.
    void setRewardData(const RewardItem& data, bool anim = false);
    /// A reward that was won. The cell always grows.
    void setLotteryResult(const RewardItem& data);
    void setLuckyValue(const LuckyValueEntry& data);
    void onSelect(bool isSelect) const { siSelect->SetVisible(isSelect); }
    void SetEffectMask(std::string_view image) const { siEffectMask->SetImage(image); }

private:
    void onLoad() override;
    void SetIcon(const RewardItem& data) const;
    void showFrame(const RewardItem& data) const;
    void popIn(const RewardItem& data);
    void grow(int firstStep, std::function<void(double size)> resize);

    const ClickHandler clickItem;
    const RewardItem* reward = nullptr;
    StaticImage siIcon, siBg, siMask, siSelect, siEffect, siEffectMask;
    Layout llEffectClip;
    StaticText stNum, stName;
};

} // namespace gamelayer::client
