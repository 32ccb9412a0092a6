/*
 * Builds the activity features from the map's tables at game init and connects them to the room's
 * messages and to each player's stay. A client message passes through `listen`, which resolves
 * player, document and, for activities, the record before a feature's handler runs. A player who
 * becomes ready has his document loaded, and `onDocumentLoaded` then lets the features greet him
 * and tells the mode. The features share one document cache, one payment service and one set of
 * tables, so nothing here works before `onGameInit` has created them.
 */
#include "engine_server/activity/CommonActivity.h"

#include "engine_server/BaseMain.h"
#include "engine_server/GameEvents.h"
#include "engine_server/GameServer.h"
#include "engine_server/activity/ActivityChests.h"
#include "engine_server/activity/ActivitySchedule.h"
#include "engine_server/activity/BlindBoxSale.h"
#include "engine_server/activity/LuckyLottery.h"
#include "engine_server/activity/MustLottery.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/network/CommonDataEvents.h"
#include "engine_server/player/BasePlayer.h"
#include "engine_server/player/PlayerManager.h"
#include "engine_server/util/FileUtil.h"

namespace gamelayer::server {
namespace {

/// In a room of this type every player's document is loaded, and then left as it is for the mode to read.
constexpr std::string_view documentOnlyGameType = "g1048";

} // namespace

/// All that depends on the map's tables.
struct CommonActivity::Features {
    const Services& room;
    PlayerDataCache& documents;
    ActivityPayments& payments;
    Random drawSource;

    const ActivityTables tables{room.files.getMapPath(), room.log};
    const CommonActivityReportUtil reports{room.baseMain, room.analytics, room.messages};
    ActivityRewards rewards{tables.rewards, room.log, room.guard, room.events, room.packets, drawSource.fork()};
    // Members are initialised in the order of declaration. Tables, reports and rewards must stand
    // above the context that bundles them, and the context above the features that are built from
    // it.
    const ActivityContext context{room.clock, room.log,  room.guard, room.timer, room.players, room.packets,
                                  tables,     documents, payments,   rewards,    reports};
    ActivitySchedule schedule{context};
    MustLottery mustLottery{context};
    LuckyLottery luckyLottery{context};
    ActivityChests chests{context, room.baseMain.gameTypes()};
    BlindBoxSale blindBoxes{context};
};

// `payments` takes `documents`, which must therefore be declared first. The load callback is bound
// to `this`, so the object has to stay at one address; its copying is deleted.
CommonActivity::CommonActivity(const Services& roomServices, Random generator)
    : services(roomServices),
      drawSource(generator),
      documents(services.players, services.store, std::bind_front(&CommonActivity::onDocumentLoaded, this)),
      payments(services.pay, documents) {}

// Defined here because `unique_ptr` needs the complete `Features` to destroy it, and the header
// only declares that type.
CommonActivity::~CommonActivity() = default;

// Works before game init too, since `payments` exists from construction on.
void CommonActivity::registerPayFunction(int coinId, ActivityPayments::PayFunction function) {
    payments.registerPayFunction(coinId, std::move(function));
}

bool CommonActivity::leavesDocumentToMode() const {
    return services.baseMain.gameTypes().room == documentOnlyGameType;
}

// Requests.

void CommonActivity::listen(std::string_view key, std::function<void(const Participant&, const Object&)> handler) {
    // A message that fails one of these tests is dropped without an answer. The shared pointer
    // keeps the document alive until the handler returns, even if it is unloaded meanwhile.
    const auto onMessage = [this, handler = std::move(handler)](UserId user, Payload& payload) {
        const PlayerPtr player = services.players.getPlayerByUserId(user);
        const auto document = documents.find(user);
        const Object* fields = payload.json().if_object();
        if (player && player->mayBuy() && document && fields) handler({*player, *document}, *fields);
    };
    services.commonData.registerCallBack(key, onMessage, PayloadForm::Json);
}

template <class Feature>
void CommonActivity::listen(std::string_view key, Feature& feature, void (Feature::*handler)(const ActivityRequest&)) {
    // Drops requests whose `activityId` is missing, not whole, unknown or without a record in the
    // sender's document. Whether the activity is running is only passed on, because some requests
    // are valid outside its period. The lambda keeps a reference to the feature, so `features`
    // must stay in place while the callback is registered.
    listen(key, [this, &feature, handler](const Participant& sender, const Object& fields) {
        const auto activityId = wholeNumberIn(fields, "activityId");
        const Activity* activity = activityId ? features->tables.activities.getActivityById(*activityId) : nullptr;
        ActivityRecord* record = activity ? sender.document.findRecord(*activity) : nullptr;
        if (record) (feature.*handler)({sender, *activity, *record, features->schedule.isRunning(*activity), fields});
    });
}

// Start.

void CommonActivity::onGameInit() {
    // The braces fill the first four members; the rest come from their own initialisers, which
    // read the map's tables.
    features.reset(new Features{services, documents, payments, drawSource});
    if (features->tables.activities.getSetting()) initActivities();
    if (features->tables.blindBoxes.getSetting()) initBlindBox();
}

void CommonActivity::initActivities() {
    // The schedule has to be initialised before its current list is read on the next line.
    features->schedule.init();
    if (!features->schedule.getCurrentActivityList().empty() || leavesDocumentToMode()) {
        services.store.addMustLoadSubKey(commonActivitySubKey);
    }
    listen("MustLotteryDelete", features->mustLottery, &MustLottery::onMustLotteryDelete);
    listen("MustLotteryDoLottery", features->mustLottery, &MustLottery::onMustLotteryDoLottery);
    listen("LuckyLottery", features->luckyLottery, &LuckyLottery::onLuckyLottery);
    listen("CommonActivityOpenChest", features->chests, &ActivityChests::onOpenChest);
}

void CommonActivity::initBlindBox() {
    features->blindBoxes.initBlindBox();
    // Uses the plain `listen`, because opening a box involves no activity record.
    listen("BlindBoxOpen", std::bind_front(&BlindBoxSale::onBlindBoxOpen, &features->blindBoxes));
}

// A player's stay.

void CommonActivity::onPlayerReady(BasePlayer& player) {
    // Before game init there are no features to ask. This test also covers `onDocumentLoaded`,
    // which uses `features` unchecked.
    if (!features) return;
    const bool offersAnything =
        !features->schedule.getCurrentActivityList().empty() || features->blindBoxes.isEnabled();
    // Without a load, `listen` finds no document and drops the player's requests.
    if (offersAnything || leavesDocumentToMode()) documents.load(player);
}

void CommonActivity::onDocumentLoaded(const Participant& participant) {
    if (!leavesDocumentToMode()) {
        features->blindBoxes.onDocumentLoaded(participant);
        features->schedule.onDocumentLoaded(participant);
        // A cool-down names no activity; the client matches them to the list that it has just got, by their order.
        for (const Activity* activity : features->schedule.getCurrentActivityList()) {
            features->luckyLottery.onDocumentLoaded(participant, *activity);
        }
    }
    // Comes last, so that subscribers run after the features have dealt with the document. A room
    // that leaves the document to its mode gets the event as well.
    services.events.CommonActivityPlayerReadyEvent.invoke(participant.player);
}

void CommonActivity::onSavePlayer(BasePlayer& player) {
    documents.save(player.userId);
}

void CommonActivity::onPlayerLogout(BasePlayer& player) {
    documents.unload(player.userId);
}

void CommonActivity::onPlayerGone(BasePlayer& player) {
    // A copy that stayed would be served when he comes back, whatever he has done on other servers meanwhile.
    DBManager& store = services.store;
    if (!store.isAutoCache() && store.isLoadDataFinished(player.userId, commonActivitySubKey)) {
        store.removeCache(player.userId, std::set<SubKey>{commonActivitySubKey});
    }
}

// Saves again on each tick while the server is closing, since a purchase may follow any single
// save.
void CommonActivity::onTick(host::Ticks /*ticks*/) {
    // Players go on buying until the process stops, which it does without their logouts.
    if (services.gameServer.isCloseServer()) documents.saveAll();
}

} // namespace gamelayer::server
