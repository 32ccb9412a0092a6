#pragma once

#include <string_view>

#include "engine_client/ui/Windows.h"

namespace gamelayer::client {

/// The main picture of a recharge tier: an image or a model, each in a window of its own.
struct TierPicture {
    void show(std::string_view imageOrActor) const {
        const bool isActor = imageOrActor.find("actor", 1) != std::string_view::npos;
        awActor->SetVisible(isActor);
        siImage->SetVisible(!isActor);
        if (isActor) {
            awActor->SetActor1(imageOrActor, "idle");
        } else {
            siImage->SetImage(imageOrActor);
        }
    }

    StaticImage siImage;
    ActorWindow awActor;
};

} // namespace gamelayer::client
