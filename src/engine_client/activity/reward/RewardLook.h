#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine_base/config/CommonActivityRewardConfig.h"
#include "engine_client/ui/Windows.h"

namespace gamelayer::client {

class ClientGame;

/// How a reward is drawn, wherever it appears.
namespace RewardLook {

/// The effect mask of the cells in a pop-up.
inline constexpr std::string_view popupEffectMask = "set:common_activity.json image:img_9_mask_popup";
/// The greatest side of a cell in a pop-up, in pixels.
inline constexpr double popupCellSize = 84;

std::string boardImage(std::string_view quality);
/// Fits the picture into the box, or else into the window as it is, and applies the reward's scale and offsets.
void showPicture(ClientGame& game, const StaticImage& window, const RewardItem& reward,
                 const std::optional<Vector2>& box = {});

// These leave the window alone if the reward has no such thing.
void showMask(const StaticImage& window, const RewardItem& reward);
void showEffect(const StaticImage& window, const RewardItem& reward);
void showCount(ClientGame& game, const StaticText& window, std::string_view numLang);

} // namespace RewardLook
} // namespace gamelayer::client
