#pragma once

#include <string_view>

#include "engine_base/Ids.h"
#include "engine_base/define/Color.h"

namespace gamelayer::host {

enum class Sex { Male = 1, Female = 2 };

/// How others see a player entity.
class PlayerLooks {
public:
    virtual ~PlayerLooks() = default;

    virtual Sex getSex() const = 0;
    /// Dresses one part with those clothes.
    virtual void changeClothes(std::string_view partName, int clothesId) = 0;
    /// Dresses him in that user's own clothes.
    virtual void resetClothes(UserId user) = 0;
    virtual int getClothesId(std::string_view partName) const = 0;
    virtual void setScale(double scale) = 0;
    /// How hard he is to see.
    virtual void setConcealPower(double power) = 0;
    /// Turns him into a bird, or back.
    virtual void setBirdConvert(bool isConvert) = 0;

    /// Attaches an effect under a name of the layer's choosing; for good if the duration is -1.
    virtual void addCustomEffect(std::string_view name, std::string_view effectName, double duration, double scale) = 0;
    virtual void clearCustomEffects() = 0;
    virtual void playSkillEffect(std::string_view name, double duration, double range, const Rgba& color) = 0;
    virtual void sendSkillEffect(int effectId) = 0;

    /// How his name tag is drawn for that viewer: as an enemy's, or as a friend's.
    virtual void changeNamePerspective(Rakssid viewer, bool isEnemy) = 0;
};

} // namespace gamelayer::host
