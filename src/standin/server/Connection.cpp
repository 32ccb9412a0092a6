/*
 * Takes one player through a server from login to logout and keeps what his client was shown. His
 * data and a good login result may arrive in either order; both post `enter`, which lets him in
 * once both are there and neither loading nor leaving holds him back. A respawn swaps the body but
 * keeps the connection, and every way out ends in `close`. Queued work holds a shared pointer to
 * the connection, so a `shared_ptr` must own it before `login` runs.
 */
#include "standin/server/Connection.h"

#include "engine_base/define/EntityType.h"
#include "host/server/PlatformApi.h"
#include "host/server/PlayerApi.h"
#include "standin/platform/PayService.h"
#include "standin/server/ServerHost.h"

namespace gamelayer::standin {

using namespace host;

Connection::Connection(ServerHost& serverHost, User connectingUser, Rakssid id)
    : user(std::move(connectingUser)), server(serverHost), link(serverHost.link), rakssid(id) {
    // This runs in the constructor, where `shared_from_this` would throw, so `newBody` must not
    // call it.
    newBody({.position = server.initPos,
             .team = user.attr.team,
             .sex = user.sex,
             .balances = server.web.service<PayService>().balances(user.attr.userId)});
}

void Connection::newBody(Body::State state) {
    // The old body leaves the world before the new one enters, so he is never in it twice.
    if (currentBody) server.world->despawn(currentBody->hashCode());
    currentBody = std::make_shared<Body>(link, server.itemRegistry, user.attr.userId, rakssid, std::move(state));
    server.world->spawn(currentBody, EntityType::PlayerMp);
}

void Connection::login() {
    const ClientPeerPtr peer = shared_from_this();
    // On a false result he waits until `onDataReady` is called from elsewhere.
    if (link->raise<PlayerLoginEvent>(peer, user.clientInfo, user.enableIndie, user.gameTimeToday)) onDataReady();
}

void Connection::onDataReady() {
    hasData = true;
    enterWhenAllowed();
}

void Connection::finishLoading() {
    isLoading = false;
    enterWhenAllowed();
}

void Connection::sendLoginResult(bool isSuccess, int teamId, std::string_view teamName, int playerNum, int maxPlayer) {
    link->record("sendLoginResult", rakssid, isSuccess, teamId, teamName, playerNum, maxPlayer);
    if (!isSuccess) return closeLater();
    hasLoginResult = true;
    currentBody->state.team = teamId;
    enterWhenAllowed();
}

void Connection::enterWhenAllowed() {
    link->post([self = shared_from_this()] { self->enter(); });
}

void Connection::enter() {
    // The exchange stands last, so a try that fails an earlier test does not use up the single
    // entry. If data and login result both arrive before the queue runs, the first try enters and
    // the second stops at `hasEntered`.
    if (!hasData || !hasLoginResult || isLoading || isLeaving || std::exchange(hasEntered, true)) return;
    if (client.onEnter) client.onEnter();
    link->raise<PlayerFirstSpawnEvent>(ClientPeerPtr{shared_from_this()});
    link->raise<PlayerReadyEvent>(rakssid);
}

void Connection::closeLater() {
    // Set at once, so that an `enter` already in the queue no longer lets him in.
    isLeaving = true;
    link->post([self = shared_from_this()] { self->close(); });
}

void Connection::leaveAfterSendOff() {
    isLeaving = true;
    link->after(sendOffLeaveTime, [self = shared_from_this()] { self->close(); });
}

void Connection::close() {
    // The timer of `leaveAfterSendOff` can still fire after an earlier close, and ends here.
    if (std::exchange(isClosed, true)) return;
    // Keeps the connection alive to the end of this call, should `forget` drop the last other
    // owner.
    const auto self = shared_from_this();
    isLeaving = true;
    // Raised before the despawn, while his body is still in the world for the listeners.
    link->raise<PlayerLogoutEvent>(rakssid);
    server.world->despawn(currentBody->hashCode());
    server.forget(rakssid);
    // The hooks are moved out first, so they cannot run twice and `onClosed` may itself touch
    // `client`.
    if (const auto hooks = std::exchange(client, {}); hooks.onClosed) hooks.onClosed();
}

void Connection::setShowName(std::string_view name, Rakssid viewer) {
    link->record("setShowName", rakssid, name, viewer);
    if (viewer == everyone) {
        screen.showName = name;
        // A name for everyone also replaces the names that single viewers had.
        screen.showNamesFor.clear();
    } else {
        screen.showNamesFor.insert_or_assign(viewer, std::string{name});
    }
}

void Connection::setRespawnPos(const Vector3i& position) {
    link->record("setRespawnPos", rakssid, position);
    respawnPos = position;
}

void Connection::rebirth() {
    link->record("rebirth", rakssid);
    respawnLater();
}

void Connection::respawnLater() {
    link->post([self = shared_from_this()] { self->respawn(); });
}

void Connection::respawn() {
    const Body::State last = currentBody->state;
    // Tested when the work runs, not when it was queued: he may have left or come back to life in
    // between.
    if (isLeaving || !last.isDead) return;
    // His team and his money are his, not his body's.
    newBody({.position = respawnPos.value_or(server.initPos),
             .team = last.team,
             .sex = last.sex,
             .balances = last.balances,
             .currency = last.currency,
             .customProps = last.customProps});
    const ClientPeerPtr peer = shared_from_this();
    link->raise<PlayerRespawnEvent>(peer);
    link->raise<PlayerAfterRespawnEvent>(peer);
}

bool Connection::checkDiamondBlues(double diamonds) const {
    return static_cast<double>(currentBody->state.balances.diamondBlues) >= diamonds;
}

void Connection::consumeDiamonds(int uniqueId, double diamonds, std::string_view remark, bool isConsume) {
    link->record("consumeDiamonds", rakssid, uniqueId, diamonds, remark, isConsume);
    const auto orderId = purchase(uniqueId, 0, diamonds, isConsume);
    // By the time this is heard the balances are up to date. The remark is copied into a string,
    // since its view may not outlive the call.
    link->raiseLater<ConsumeDiamondsEvent>(rakssid, orderId.has_value(), std::string{orderId ? "SUCCESS" : "FAILED"},
                                           std::string{remark}, orderId.value_or(""));
}

void Connection::consumeGolds(int uniqueId, double golds, std::string_view remark, bool isConsume) {
    link->record("consumeGolds", rakssid, uniqueId, golds, remark, isConsume);
    purchase(uniqueId, 2, golds, isConsume);
}

std::optional<std::string> Connection::purchase(int uniqueId, int currency, double amount, bool isConsume) {
    PayService& pay = server.web.service<PayService>();
    auto orderId = pay.purchase(user.attr.userId, uniqueId, currency, amount);
    if (orderId && isConsume) pay.dispose(user.attr.userId, *orderId, true);
    // Read back from the service, also after a refusal, so no balance is ever worked out here.
    currentBody->state.balances = pay.balances(user.attr.userId);
    return orderId;
}

void Connection::setModuleBlockData(std::string_view data) {
    link->record("setModuleBlockData", rakssid, data);
    screen.moduleBlockData = data;
}

} // namespace gamelayer::standin
