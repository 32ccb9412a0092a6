#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "host/server/ClientPeer.h"
#include "host/server/MatchApi.h"
#include "host/server/RoomManagerApi.h"
#include "standin/server/Body.h"

namespace gamelayer::standin {

class ServerHost;

/// A user as he comes to a server.
struct User {
    /// What the room service tells of him. It also holds his user id and name.
    host::UserAttr attr;
    /// Without that, the host has no attributes of his.
    bool isAnnounced = true;
    /// A computer-driven player gets a connection id below 100.
    bool isComputer = false;
    std::string clientInfo = R"({"version_code":"4000","package_name":"test.app","platform":"android"})";
    bool enableIndie = false;
    std::optional<int> gameTimeToday = -1;
    host::Sex sex = host::Sex::Male;
    bool isVisitor = false;
    std::string language = "en_US";
};

/// One connection. It drives the road: login, the hold for his data, the login result, first spawn, ready, logout.
class Connection final : public host::ClientPeer, public std::enable_shared_from_this<Connection> {
public:
    /// The far end, for whoever joins a client to the connection. None of these is called inside a call of the layer.
    struct ClientHooks {
        /// The client loads the world. The server hears that he is ready after this.
        std::function<void()> onEnter;
        std::function<void(std::string_view name, std::string_view key, std::string_view data)> onCommonData;
        std::function<void(const host::Balances&)> onInitMoney;
        std::function<void()> onClosed;
    };

    struct PickupOffer {
        EntityId item;
        int itemId = 0;
    };

    /// What his client was shown.
    struct Screen {
        std::string showName;
        /// The blocks that his client lets him build with, as the layer last gave them.
        std::string moduleBlockData;
        /// The name over his head as one viewer sees it, where the layer set it for him alone.
        std::map<Rakssid, std::string> showNamesFor;
        std::vector<std::string> playerSettlements;
        std::vector<std::string> gameSettlements;
        /// The dialog that sells a respawn is open.
        bool offersRespawn = false;
        /// A respawn for a video advert is on offer.
        bool offersAdvert = false;
        /// The dropped item that he is asked to buy.
        std::optional<PickupOffer> pickupOffer;
        /// The extra texts of the confirm and pay dialogs that are open, in the order shown; an answer closes one.
        std::vector<std::string> customTips;
        std::vector<std::string> consumeTips;
        /// Why he was sent off.
        std::optional<host::MessageId> gameOverMessage;
        std::optional<host::GameOverCode> gameOverCode;
    };

    Connection(ServerHost& serverHost, User connectingUser, Rakssid id);

    const User user;
    ClientHooks client;
    Screen screen;
    /// While set, he does not get to first spawn and ready; see `finishLoading`.
    bool isLoading = false;

    Body& body() const { return *currentBody; }
    bool isOpen() const { return !isClosed; }
    /// He has had his ready event and has not been sent off.
    bool isPlaying() const { return hasEntered && !isLeaving; }

    void login();
    void finishLoading();
    void onDataReady();
    /// Gives him a new body if he is dead then, and raises his respawn.
    void respawnLater();
    /// Raises his logout now.
    void close();
    /// Raises his logout later.
    void closeLater();
    /// How long a client that was sent off takes to leave.
    static constexpr std::chrono::seconds sendOffLeaveTime{3};
    /// He was sent off: he plays no more, and his client leaves after `sendOffLeaveTime`. A move to another game, or
    /// an earlier close, logs him out sooner.
    void leaveAfterSendOff();
    /// Charges him in a currency of `PayService`, and gives the id of the order. None if he lacks the amount.
    std::optional<std::string> purchase(int uniqueId, int currency, double amount, bool isConsume);

    Rakssid getRakssid() const override { return rakssid; }
    UserId getPlatformUserId() const override { return user.attr.userId; }
    std::string getName() const override { return user.attr.name; }
    std::shared_ptr<host::PlayerEntity> getEntityPlayer() override { return currentBody; }
    bool isVisitor() const override { return user.isVisitor; }
    std::string getLanguage() const override { return user.language; }
    void sendLoginResult(bool isSuccess, int teamId, std::string_view teamName, int playerNum, int maxPlayer) override;
    void setShowName(std::string_view name, Rakssid viewer) override;
    void setRespawnPos(const Vector3i& position) override;
    void rebirth() override;
    bool checkDiamondBlues(double diamonds) const override;
    void consumeDiamonds(int uniqueId, double diamonds, std::string_view remark, bool isConsume) override;
    void consumeGolds(int uniqueId, double golds, std::string_view remark, bool isConsume) override;
    void setModuleBlockData(std::string_view data) override;

private:
    void newBody(Body::State state);
    void enterWhenAllowed();
    void enter();
    void respawn();

    ServerHost& server;
    std::shared_ptr<Link> link;
    Rakssid rakssid;
    std::shared_ptr<Body> currentBody;
    std::optional<Vector3> respawnPos;
    bool hasData = false;
    bool hasLoginResult = false;
    bool hasEntered = false;
    bool isLeaving = false;
    bool isClosed = false;
};

} // namespace gamelayer::standin
