#pragma once

#include <optional>

#include "host/client/SoundApi.h"

namespace gamelayer::client {

/// The host's interface sounds that the framework uses. A game may play any other of the host's ids.
namespace SoundType {

inline constexpr int Sure = 0;
inline constexpr int Cancel = 1;
inline constexpr int ErrorOperation = 2;
inline constexpr int InvalidOperation = 3;
inline constexpr int OpenPanel = 4;
inline constexpr int ClosePanel = 5;
inline constexpr int OpenSubPanel = 6;
inline constexpr int CloseSubPanel = 7;
inline constexpr int PopUpTips = 8;
inline constexpr int GetItem = 13;
inline constexpr int GetCoin = 14;
inline constexpr int GetDiamond = 15;
inline constexpr int Click = 70;

} // namespace SoundType

/// Plays sound effects. A negative type plays nothing.
class SoundUtil {
public:
    using SoundId = host::client::SoundId;

    explicit SoundUtil(host::client::SoundApi& soundApi) : sounds(soundApi) {}

    std::optional<SoundId> playSound(int type) {
        if (type < 0) return std::nullopt;
        return sounds.playEffectByType(type, VectorUtil::INVALID);
    }
    void playSound3D(int type, const Vector3& position) {
        if (type >= 0) sounds.playEffectByType(type, position);
    }
    void clickUI() { playSound(SoundType::Click); }
    void stopSoundById(SoundId sound) { sounds.stopEffect(sound); }

private:
    host::client::SoundApi& sounds;
};

} // namespace gamelayer::client
