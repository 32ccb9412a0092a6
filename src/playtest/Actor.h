#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/value/Field.h"
#include "host/server/MessageApi.h"
#include "host/server/WorldBlocks.h"
#include "standin/server/Connection.h"

namespace gamelayer::playtest {

class Rig;

/// One user of a rig, as a test or a script moves him. Copies are the same user, and follow him across connections.
/// Whatever an action sets off at the same instant, such as replies and logouts, has happened when it returns.
/// Once he has left, his actions do nothing.
class Actor {
public:
    Actor(Rig& itsRig, std::shared_ptr<standin::Connection> connection);

    UserId userId() const { return connection().user.attr.userId; }
    const std::string& name() const { return connection().user.attr.name; }
    Rakssid rakssid() const { return connection().getRakssid(); }
    /// His latest connection, and its latest body.
    standin::Connection& connection() const { return **current; }
    standin::Body& body() const { return connection().body(); }
    standin::Connection::Screen& screen() const { return connection().screen; }
    Vector3 position() const { return body().getPosition(); }
    int itemCount(int itemId) const { return body().inventory->getItemNum(itemId, host::Inventory::anyMeta); }

    bool isConnected() const { return connection().isOpen(); }
    bool isWatcher() const { return connection().user.attr.followEnterType == host::FollowEnterType::Watch; }
    /// In the world and alive.
    bool isStanding() const { return connection().isPlaying() && !body().isDead(); }
    /// The last result of a match that he was shown, and the last of his own. Each throws if there was none.
    Field lastSettlement() const;
    Field lastPlayerSettlement() const;

    // Each of these answers whether the layer allowed it.
    bool move(const Vector3& to) const;
    bool hit(const Actor& victim, double damage = 1, std::string_view damageType = "player") const;
    /// Hits the victim for all his health.
    bool kill(const Actor& victim) const;
    /// Is hurt by the world.
    bool suffer(double damage, std::string_view damageType) const;
    bool fallOutOfWorld() const { return suffer(body().getHealth(), "outOfWorld"); }
    bool breakBlock(const Vector3i& block) const;
    /// Begins to break the block, or stops before it breaks; the block stays either way.
    void startBreaking(const Vector3i& block) const;
    void abortBreaking(const Vector3i& block) const;
    bool placeBlock(const Vector3i& block, int blockId, int meta = 0) const;
    /// A shot of that gun hits the block. The host breaks nothing itself; answers what the layer answered.
    bool shootBlock(const Vector3i& block, int gunId) const;
    /// Places a blueprint of that block at `origin`, a block at each offset from it, as the host asks: whether it may
    /// begin, whether it may cover each position that is not air, each block, and its end with the count used. Answers
    /// how many blocks went into the world.
    int placeBlueprint(const Vector3i& origin, int blockId, const std::vector<Vector3i>& offsets, int meta = 0) const;
    /// Opens or closes his glide himself.
    void openGlide(bool isOpen) const;
    /// Falls straight down to that height; answers whether the layer let him move.
    bool fallTo(double height) const;

    /// Dies without a hit.
    void die() const;

    /// What the layer answered to a purchase.
    struct Purchase {
        bool isAllowed = false;
        /// What a refusal shows him.
        host::MessageId message;
        /// Whether the host would give him what he bought.
        bool isAddGoods = true;
    };
    /// Sends a merchant purchase as a client may, whatever the merchants sell. The host's own part of it, what he pays
    /// and gets, is not simulated.
    Purchase buyCommodity(int type, int goodsId, int goodsNum) const;
    /// Buys as the host sells: the first commodity of that type and item that a merchant lists, only if he has its
    /// price, which the host takes, and the goods, after the layer allowed it. Nothing is asked of the layer for goods
    /// that no merchant lists or that he cannot pay.
    Purchase buyFromMerchant(int type, int itemId) const;
    /// Buys from the world's shop, likewise.
    Purchase buyGoods(int type, int itemId, bool isAddItem = true) const;
    /// Buys or switches to an entry of his switchable panel, or upgrades one of his upgrade panel, by its id. What
    /// the layer left in the message comes back.
    host::MessageId buySwitchableProp(int uniqueId) const;
    host::MessageId buyUpgradeProp(int uniqueId) const;
    /// Throws the first stack of that item out of his inventory, if he has one and the layer allows it. Where it
    /// falls is not simulated.
    bool dropItem(int itemId, int meta = 0) const;
    /// Buys, raises or switches to an entry of his class panel by its id text. What the layer left in the message comes
    /// back.
    host::MessageId buySuperProp(std::string_view id) const;
    /// Casts the skill of that item so that it lands there, while he stands; the host's cooldown and reach are not
    /// simulated. Answers what the layer answered, or false if he could not cast.
    bool castSkill(int itemId, const Vector3& at) const;
    /// Answers the oldest open confirm dialog, or pay dialog, with yes or no; nothing if none is open. Answers whether
    /// one was.
    bool answerCustomTip(bool isRight) const;
    bool answerConsumeTip(bool isRight) const;
    /// Hits a figure made by `addActorNpc`, or one made by `addSessionNpc`, while it is in the world; a removed one
    /// is not hit.
    void attackActorNpc(EntityId npc) const;
    void attackSessionNpc(EntityId npc) const;
    /// Buys an entry of his enchantment panel by its id; the host charges and gives nothing itself.
    host::MessageId buyEnchantmentProp(std::string_view id) const;
    /// Buys a prop of his custom-props panel by its id text; the host charges and gives nothing itself. What the layer
    /// left in the message comes back.
    host::MessageId buyCustomProp(std::string_view propId) const;
    /// The prop ids of his custom-props panel as the layer last filled it whole, in its order; none if it never did
    /// or the text is no such panel.
    std::vector<std::string> customPropIds() const;
    /// Presses the button that takes him back to the hall, or the one that buys bullets.
    void pressBackToHall() const;
    void pressBuyBullet() const;
    /// The host asks how the other player's name shows to him. Answers what he then sees over the other's head.
    std::string lookAt(const Actor& seen) const;
    /// Uses an item that works through the layer alone; the host takes nothing from him.
    void useCommonItem(int itemId) const;
    /// Throws one of that item, if he has one and the layer lets him, and it hits the block, or the victim with a
    /// damage that the mode may change. Answers whether he threw it.
    bool throwAt(const Vector3i& block, int itemId) const;
    bool throwAt(const Actor& victim, int itemId, double damage = 1) const;
    /// Picks up an item that lies in the world, if the layer lets him: it goes into his inventory where there is
    /// room, and leaves the world.
    bool pickUp(EntityId item) const;
    /// Lights TNT there. Answers what the layer answered; `explosion` is what it left of the explosion.
    bool igniteTnt(const Vector3& at, host::ExplosionAttributes& explosion) const;
    /// Hits a creature; the creature's health is the layer's to keep.
    bool attackCreature(EntityId creature, int attackType = 1) const;
    /// Is hit by a creature, as its behaviour would decide.
    void beAttackedBy(EntityId creature) const;
    /// Hands items in on the task panel; the host takes nothing from him itself.
    void handIn(int itemId, int itemNum) const;
    /// Steps on the plate there (`isDown`) or off it, and answers whether the layer let the plate move.
    bool pressPlate(const Vector3i& plate, bool isDown = true) const;
    /// Takes what that slot of the hot bar holds in hand.
    void holdItem(int hotbarSlot) const;
    /// His skill starts, or ends.
    void useSkill(int skillType, bool skillStatus = true) const;
    /// Asks to move items between his inventory and the chest there. The items stay where they are.
    bool exchangeItem(const Vector3i& chest, int type, const host::ItemStackInfo& stack) const;
    /// Opens the chest and returns what he sees in it.
    std::vector<host::ItemStackInfo> openChest(const Vector3i& block) const;
    /// Closes the dialog that sells a respawn, whether or not it is open. If he bought one, the host brings him back.
    void answerRespawnOffer(int code) const;
    void buyRespawn() const;
    /// The host brings him back by itself if he is dead, as after a respawn that it sold him on its own.
    void comeBack() const;
    void declineRespawn() const;
    /// Code 1: he watched it to its end. `params` is the text that the offer gave the advert.
    void finishAdvert(int advertType, int code = 1, std::string_view params = {}) const;
    /// An effect that he had, such as a speed potion, runs out.
    void outlastEffect(int potionId) const;
    /// Chooses a role on the role screen; the number goes unchecked, as from a client.
    void chooseRole(int role) const;
    /// Buys a vehicle of that kind from the host, which gives it him.
    void buyVehicle(int vehicleId) const;
    /// Gets into the vehicle if he is alive and nobody rides it, and answers whether he did.
    bool board(EntityId vehicle) const;
    void openDoor(const Vector3i& door) const;
    /// Answers what the layer answered.
    bool closeContainer(const Vector3i& container) const;
    bool openFurnace() const;
    /// Drinks a potion of that item, which may turn into a glass bottle.
    bool drinkPotion(int itemId) const;
    /// Sends common data as his client would.
    void send(std::string_view key, std::string_view data = {}) const;

    void leave() const;
    /// The host kicks him: it asks for his last save, then logs him out.
    void kick() const;
    /// Logs in again, over a new connection. If the old one is still open, the new one takes over from it.
    void reconnect() const { reconnect(connection().user); }
    /// The same, with other attributes.
    void reconnect(const standin::User& user) const;

    /// Raises an event whose first argument is his connection id.
    template <class Event, class... Args>
    typename Event::Result raise(Args&&... args) const {
        const Settling settling{*rig};
        return link().template raise<Event>(rakssid(), args...);
    }

    friend bool operator==(const Actor& a, const Actor& b) { return a.current == b.current; }

private:
    /// Runs what an action has queued, when the action ends.
    struct Settling {
        Rig& rig;
        ~Settling() noexcept(false);
    };

    standin::Link& link() const;

    Rig* rig;
    std::shared_ptr<std::shared_ptr<standin::Connection>> current;
};

} // namespace gamelayer::playtest
