#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine_base/Ids.h"
#include "engine_base/util/VectorUtil.h"
#include "host/HostEvent.h"

namespace gamelayer::host {

class PlayerEntity;

/// The connection to one user's client. Its operations must be harmless after it has closed.
class ClientPeer {
public:
    virtual ~ClientPeer() = default;

    /// 100 or more for a person; lower ids are computer-driven players.
    virtual Rakssid getRakssid() const = 0;
    /// The host has checked that the client is this user.
    virtual UserId getPlatformUserId() const = 0;
    virtual std::string getName() const = 0;
    /// His present body; never null.
    virtual std::shared_ptr<PlayerEntity> getEntityPlayer() = 0;
    /// Whether he plays without an account.
    virtual bool isVisitor() const = 0;
    /// A code such as "en_US".
    virtual std::string getLanguage() const = 0;

    /// Lets the client enter the world. After a failed result the host logs him out, later.
    virtual void sendLoginResult(bool isSuccess, int teamId, std::string_view teamName, int playerNum,
                                 int maxPlayer) = 0;
    /// The lines over his head, as one viewer or `everyone` sees them.
    virtual void setShowName(std::string_view name, Rakssid viewer) = 0;
    virtual void setRespawnPos(const Vector3i& position) = 0;
    /// Brings a dead player back in a new body. The respawn events follow later.
    virtual void rebirth() = 0;

    /// Whether he holds at least so many blue diamonds.
    virtual bool checkDiamondBlues(double diamonds) const = 0;
    /// Starts a purchase; `ConsumeDiamondsEvent` follows later. Without `isConsume` the order stays open.
    virtual void consumeDiamonds(int uniqueId, double diamonds, std::string_view remark, bool isConsume) = 0;
    /// The same with golds.
    virtual void consumeGolds(int uniqueId, double golds, std::string_view remark, bool isConsume) = 0;

    /// Hands his client the blocks that he may build with, as a text that the client reads.
    virtual void setModuleBlockData(std::string_view data) = 0;
};

using ClientPeerPtr = std::shared_ptr<ClientPeer>;

/// The host asks how the first player's name is shown to the second; the layer answers with `setShowName` of the
/// one seen, for that viewer, inside the handler or later. Without an answer the host shows his plain name.
struct PlayerReviewPlayerEvent : HostEvent<void(Rakssid seen, Rakssid viewer)> {
    static constexpr std::string_view name = "PlayerReviewPlayerEvent";
};

} // namespace gamelayer::host
