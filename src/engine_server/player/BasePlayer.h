#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/Clock.h"
#include "engine_base/value/Value.h"
#include "engine_server/player/PlayerOperations.h"
#include "host/server/RoomManagerApi.h"

namespace gamelayer::server {

struct InventorySnapshot;

/// What the platform's user details say of a player.
struct StaticAttr {
    static constexpr int noClan = -1;

    std::int64_t clanId = 0;
    std::string clanName;
    int role = noClan;
    /// The ids of his app props.
    std::vector<std::string> props;
};

/// One connected user: a player, for whom a mode derives its `GamePlayer`, or a watcher.
/// The object stays valid after logout. Make one with `makePlayer`.
class BasePlayer : public PlayerOperations, public std::enable_shared_from_this<BasePlayer> {
public:
    /// The rank under which a player is rewarded who drops out early.
    static constexpr int defaultRank = 10;

    BasePlayer(Room& playerRoom, const host::ClientPeerPtr& peer);

    /// The peer's name, then the platform's once the user details are in, and the peer's again after a respawn.
    std::string name;
    std::optional<std::string> colorfulNickName;
    int vip = 0;
    StaticAttr staticAttr;
    /// What the room service told of him.
    host::UserAttr dynamicAttr;

    // From the replies to settlements.
    double gold = 0;
    double available = 0;
    double hasGet = 0;
    std::optional<double> adSwitch;

    /// Counts by `ScoreID`, which the mode keeps.
    std::map<std::string, double> scorePoints;
    /// Points that the mode adds, reported when he leaves.
    double appIntegral = 0;
    /// The premium currency that he has bought in all, as last fetched; -1 if he came with every recharge tier claimed.
    std::optional<double> total_recharge_lumet;
    /// 0 in his first life.
    int respawnTimes = -1;
    UnixTime inGameTime;
    /// The seconds that a minor may still play today; negative where no such rule applies.
    int gameTimeToday = 0;
    bool enableIndie = false;
    bool isLoginSuccess = false;
    bool isReady = false;
    /// The host is kicking him, and his last save is done.
    bool isKickOut = false;

    /// Runs right after construction. A mode's override calls `initStaticAttr`.
    virtual void init() { initStaticAttr(); }
    /// Requests the user details. The login result goes out when they arrive, with that team or else the room's.
    void initStaticAttr(std::optional<int> teamId = {});
    void sendLoginResult(bool isSuccess, int teamId, std::string_view teamName, int playerNum, int maxPlayer);
    bool checkReady() const { return isReady; }

    /// The name in chat lines.
    virtual std::string getDisplayName() const { return name; }
    /// The lines over his head: clan, titles, name.
    virtual std::string buildShowName() const { return buildShowNameFor(name); }
    std::string getClanName() const;

    void useAppProps();
    virtual void onUseCustomProp(const std::string& /*propId*/, std::optional<int> /*itemId*/) {}
    /// The activities ask this before they grant so many rewards.
    virtual bool checkCanReceiveCommonReward(int /*rewardNum*/) { return true; }
    /// Called by `PlayerManager::onTick`, for a mode that wants it.
    virtual void onTick(std::int64_t /*ticks*/) {}

    /// Empties his inventory and fills it from the snapshot.
    virtual void fillInvetory(const InventorySnapshot& inventory);
    /// Adds what the snapshot holds to his ender chest.
    void fillEnderInvetory(const InventorySnapshot& enderInv);

    /// False once he can no longer be saved, so that whatever he were given would be lost.
    bool mayBuy() const;
    // Purchases through the host. They are dropped unless he may buy.
    void consumeDiamonds(int uniqueId, double diamonds, std::string_view remark, bool isConsume = true);
    void consumeGolds(int uniqueId, double golds, std::string_view remark, bool isConsume = true);

    // For the framework.

    /// Stores what the platform's user details say.
    void takeUserDetails(const Value& details);
    /// Binds him to the peer's new body, for a further life.
    void respawn(const host::ClientPeerPtr& peer);
    /// A second login of the same user: he goes on over the new connection, with all that he had.
    void takeOver(const host::ClientPeerPtr& peer);
    /// Lets go of the host's entity and peer.
    void dropHandles();
    /// Drops the handles and sends the leaving report.
    void onPlayerLogout();

protected:
    /// The lines of `buildShowName` with that text for the name.
    std::string buildShowNameFor(std::string_view shownName, std::string_view namePrefix = {}) const;

private:
    void bind(const host::ClientPeerPtr& peer);
    void initDynamicAttr();
    void finishLogin(bool hasDetails, int teamId);

    /// Users who entered to watch him.
    std::set<UserId> watchList;
    bool hasHadDetails = false;
};

using PlayerPtr = std::shared_ptr<BasePlayer>;

/// Makes a player and runs his `init`.
template <std::derived_from<BasePlayer> Player, class... Args>
std::shared_ptr<Player> makePlayer(Args&&... args) {
    auto player = std::make_shared<Player>(std::forward<Args>(args)...);
    player->init();
    return player;
}

} // namespace gamelayer::server
