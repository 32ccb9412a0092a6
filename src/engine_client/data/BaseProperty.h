#pragma once

#include "engine_client/event/EventObservable.h"

namespace gamelayer::client {

/// The base of what a plug-in keeps about a player; see `BasePlayer::setProperty`.
class BaseProperty : public EventObservable {
public:
    using EventObservable::EventObservable;
};

} // namespace gamelayer::client
