#pragma once

#include <memory>

namespace gamelayer::host::client {
class Entity;
}

namespace gamelayer::client::DynamicCast {

/// The entity, if it is of the host's class for that kind; else empty. For a kind of which the client's engine has no
/// class, it comes back unchecked.
std::shared_ptr<host::client::Entity> dynamicCastEntity(int type, std::shared_ptr<host::client::Entity> entity);

} // namespace gamelayer::client::DynamicCast
