#pragma once

#include <memory>

namespace gamelayer::host::client {

class PlayerEntity;

/// The camera, and how the player steers.
class ViewApi {
public:
    enum class PersonView { First = 0, ThirdFromBehind = 1 };

    virtual ~ViewApi() = default;
    /// Switches the camera.
    virtual void setPersonView(PersonView view) = 0;
    /// Renders the view from that entity.
    virtual void renderViewEntity(const std::shared_ptr<PlayerEntity>& entity) = 0;
    /// True while the player drags the view.
    virtual bool isMouseMoving() const = 0;
    /// True if he steers with the joystick, false with the control pad.
    virtual bool usePole() const = 0;
};

} // namespace gamelayer::host::client
