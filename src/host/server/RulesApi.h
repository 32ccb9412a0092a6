#pragma once

#include <string_view>

namespace gamelayer::host {

/// Switches for the host's own rules of play. A mode sets them before anybody logs in. Optional.
class RulesApi {
public:
    static constexpr std::string_view subjectName = "RulesApi";

    virtual ~RulesApi() = default;
    /// Whether players get hungry.
    virtual void setNeedFoodStats(bool isNeeded) = 0;
    /// How many main slots a player has.
    virtual void setMaxInventorySize(int size) = 0;
    /// Whether a block breaks at the first blow.
    virtual void setBreakBlockSoon(bool isSoon) = 0;
    /// Whether the name above a player shows while he sneaks.
    virtual void setSneakShowName(bool isShown) = 0;
    /// How strongly a hit's direction weighs in the knock-back; 0 for not at all.
    virtual void setAttackCoefficientX(double coefficient) = 0;
    /// Whether the effect of a gun shot shows for each single shot.
    virtual void setShowGunEffectWithSingle(bool isShown) = 0;
    /// Switches of the scene that the clients show. The values are the host's to read.
    virtual void setSceneSwitch(int scene, int option, bool firstSwitch, bool secondSwitch, bool thirdSwitch) = 0;
    /// How much health one use of that medicine item gives back.
    virtual void setMedicineHealAmount(int itemId, double health) = 0;
    /// Whether tools and weapons wear with use.
    virtual void setCanDamageItem(bool canDamage) = 0;
    /// Whether eating gives back health.
    virtual void setFoodHeal(bool isHealing) = 0;
    /// Whether a gun needs bullets in the inventory to fire.
    virtual void setGunFireIsNeedBullet(bool isNeeded) = 0;
    /// How hard that kind of block is to break, for the whole world. The values are the host's to read.
    virtual void setBlockAttr(int blockId, double hardness) = 0;
    /// How far a tool reaches and how fast it breaks blocks, in the host's own units.
    virtual void setToolAttr(int itemId, double distance, double efficiency) = 0;
    /// Whether the clients draw clouds.
    virtual void setHideClouds(bool isHidden) = 0;
    /// Whether a player may close a chest that he has opened; the host keeps it open on his screen otherwise.
    virtual void setCanCloseChest(bool canClose) = 0;
    /// How many ticks an item that lies in the world stays before it vanishes, in place of the host's own time.
    virtual void setEntityItemLife(int ticks) = 0;
    /// Whether a gun shot that hits the head does the gun's headshot damage in place of its own.
    virtual void setAllowHeadshot(bool isAllowed) = 0;
    /// How the clients smooth the turning of the bodies that they draw. The values are the host's to read.
    virtual void setRenderYawThresholdAndScale(double threshold, double scale) = 0;
};

} // namespace gamelayer::host
