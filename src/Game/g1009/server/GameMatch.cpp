/*
 * Applies the rules of the hidden roles on top of the shared round machinery, which calls back
 * into this class for the scene, the roles, the running seconds and the aftermath. A player's role
 * is the central state: it decides who scores, who is punished and which side has won. Blows lower
 * a player's own health, and only when that is used up does the host get a deadly damage. A death
 * or a departure first passes on the sheriff's role and then checks whether the round is decided.
 * The odds of an extra murderer carry over from round to round.
 */
#include "Game/g1009/server/GameMatch.h"

#include "engine_server/GameServer.h"
#include "engine_server/ScoreID.h"
#include "engine_server/messages/IMessages.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/world/EngineWorld.h"
#include "host/server/HostApi.h"
#include "host/server/RulesApi.h"
#include "host/server/ShopApi.h"

namespace gamelayer::g1009 {

using common::Hit;
using common::RoundStatus;

using namespace IMessages;

namespace {

// The sheriff and the civilians are one side. The pending and the dead match only their own kind:
// 4 and 4 are the same team, 4 and 3 are not.
bool isSameTeam(int role, int other) {
    const auto isCivilianSide = [](int r) { return r == ROLE_SHERIFF || r == ROLE_CIVILIAN; };
    return role == other || (isCivilianSide(role) && isCivilianSide(other));
}

// A win of the civilians' side is passed as ROLE_CIVILIAN alone, so any winner but the murderer is
// shown with both names.
std::string winnerName(int winner) {
    if (winner == ROLE_MURDERER) return Messages::getRoleName(ROLE_MURDERER);
    return Messages::getRoleName(ROLE_CIVILIAN) + "&" + Messages::getRoleName(ROLE_SHERIFF);
}

} // namespace

// Members are built in the order of their declaration, so config and scenes are ready before
// roundMatch, which copies the times from config. The callbacks hold this, and the players hold a
// reference to the match, so the object must stay where it was built.
GameMatch::GameMatch(Room& matchRoom, const Field& configFile)
    : config(GameConfig::read(configFile)),
      room(matchRoom),
      scenes(GameConfig::readScenes(matchRoom, configFile)),
      roundMatch(room, {.times = config.times,
                        .gameTime = [this] { return config.gameTime; },
                        .camps = 3,
                        .timeOutWinner = ROLE_CIVILIAN,
                        .isSameTeam = &isSameTeam,
                        .winnerName = &winnerName,
                        .drawScene = [this] { drawScene(); },
                        .assignRole = [this] { return assignRole(); },
                        .everyRunningSecond = [this](Ticks tick, int seconds) { everyRunningSecond(tick, seconds); },
                        .afterReward = [this](int winner) { afterWin(winner); },
                        .resetScene = [this] { resetScene(); }}) {
    registerListeners();
    roundMatch.initMatch();
    room.engineWorld().stopWorldTime();
    WalletUtils::addCoinMappings(room.host().shop(), config.coinMapping);
    room.gameServer().setInitPos(config.initPos);
}

void GameMatch::onLoad(Room& room) {
    room.host().require<host::RulesApi>().setNeedFoodStats(false);
}

std::string_view GameMatch::phase() const {
    return roundMatch.statusName();
}

Scene& GameMatch::getCurGameScene() {
    if (!curGameScene) drawScene();
    return *curGameScene;
}

void GameMatch::drawScene() {
    curGameScene = &scenes.randomScene(room.random());
}

// Hands out the roles in strict order: murderers, then the sheriff, then civilians for the rest.
// Returns false, with no role given, when there are too few players for one of each.
bool GameMatch::assignRole() {
    int pending = roundMatch.getPlayerNumForRole(ROLE_PENDING);
    // With 3 to 7 players there is one murderer, from 8 on there are two. The check below
    // therefore only ever refuses fewer than 3.
    int murderers = pending >= 8 ? 2 : 1;
    int sheriffs = 1;
    if (pending < murderers + sheriffs + 1) {
        room.msgSender().sendMsg(msgGameOverByLittle());
        return false;
    }
    // One more murderer is allowed only if a civilian still remains: 4 players can become two
    // murderers, a sheriff and one civilian. The odds fall back to 0 only when the draw succeeds.
    if (pending > murderers + sheriffs + 1 && room.random().between(1, 100) <= moreOneMurdererOdds) {
        ++murderers;
        moreOneMurdererOdds = 0;
    }
    // A share is drawn in hundredths: r succeeds when r / 100 <= share, which is exact in whole numbers. A draw of 1
    // always succeeds, so that the passes end even with more than a hundred players.
    const auto isDrawn = [&](int bonus, int wanted) {
        // With 5 pending, one murderer wanted and a bonus of 4, r may be up to 24 instead of 20.
        // As pending is captured by reference, the share follows the count: after that murderer is
        // drawn, the sheriff's share is 1 in 4.
        const int r = room.random().between(1, 100);
        return r == 1 || (r - bonus) * pending <= 100 * wanted;
    };
    // A player who is passed over stays pending and is drawn again in the next pass. The count
    // must cover only players who are in the scene, because becomeRole refuses the others and the
    // loop runs until the count is 0.
    while (pending > 0) {
        for (const auto& player : players.where([](const GamePlayer& p) { return p.role == ROLE_PENDING; })) {
            if (player->role != ROLE_PENDING) continue;
            if (murderers > 0) {
                if (isDrawn(player->murdererOddsAdd, murderers) && player->becomeRole(ROLE_MURDERER)) {
                    player->murdererOddsAdd = 0;
                    --murderers, --pending;
                }
            } else if (sheriffs > 0) {
                if (isDrawn(0, sheriffs) && player->becomeRole(ROLE_SHERIFF)) {
                    player->murdererOddsAdd = 0;
                    --sheriffs, --pending;
                }
            } else if (player->becomeRole(ROLE_CIVILIAN)) {
                // The bonus adds up over rounds as a civilian: after three in a row it is 12,
                // which lifts a chance of 20 percent to 32. Becoming murderer or sheriff clears
                // it.
                player->murdererOddsAdd += GamePlayer::BECOME_MURDERER_ODDS_GROWTH;
                --pending;
            }
        }
    }
    roundMatch.sendAllPlayerTeamInfo();
    return true;
}

void GameMatch::everyRunningSecond(Ticks roundTick, int secondsLeft) {
    Scene& scene = getCurGameScene();
    scene.addMoneyToWorld(room, roundTick);
    scene.producers().addPropToWorld(room, roundTick);
    // Pending and dead players are passed too; onLive itself leaves them out by role.
    for (const auto& player : players.all()) player->onLive(roundTick);
    // Those still without a role during the round are told every 20 seconds that a game is
    // running.
    if (secondsLeft % 20 == 0) {
        for (const auto& player : players.where([](const GamePlayer& p) { return p.role == ROLE_PENDING; }))
            room.msgSender().sendMsgToTarget(player->rakssid, msgGameRunning());
    }
}

int GameMatch::countRole(int role) const {
    return players.count([role](const GamePlayer& player) { return player.role == role; });
}

// GamePlayer::onDie asks for this after it has marked the dead player, so 1 means that a single
// murderer or civilian is left, whether or not a sheriff still stands beside him.
int GameMatch::getLifeTeams() const {
    return countRole(ROLE_MURDERER) + countRole(ROLE_CIVILIAN);
}

// The sheriff does not count here. If the last civilian takes over the sheriff's role while a
// murderer lives, the civilians drop to 0 and the murderers win at once.
bool GameMatch::ifGameOverByPlayer() {
    if (!roundMatch.isGameStart()) return false;
    const int murderers = countRole(ROLE_MURDERER), civilians = countRole(ROLE_CIVILIAN);
    if (murderers > 0 && civilians == 0) {
        roundMatch.win(ROLE_MURDERER);
        return true;
    }
    if (civilians > 0 && murderers == 0) {
        roundMatch.win(ROLE_CIVILIAN);
        return true;
    }
    return false;
}

// Two wins of the civilians' side in a row, with no extra murderer drawn in between, bring the
// odds to 20 percent.
void GameMatch::afterWin(int winner) {
    // Every win of the civilians' side, by the roles left or by the time, makes an extra murderer likelier.
    if (winner == ROLE_MURDERER)
        moreOneMurdererOdds = 0;
    else
        moreOneMurdererOdds += MORE_MURDERER_ODDS_GROWTH;
}

// Must run while the old sheriff still has his role and before the round is checked for its end,
// since it takes one from the civilians.
void GameMatch::transferSheriff(const GamePlayer& sheriff) {
    const int civilians = roundMatch.getPlayerNumForRole(ROLE_CIVILIAN);
    if (civilians == 0) return;
    const auto candidates = players.where([](const GamePlayer& p) { return p.role == ROLE_CIVILIAN; });
    const int drawn = room.random().between(1, civilians);
    // The count comes from the round and the list from the players, so the drawn place is checked
    // against the list before it is used.
    if (drawn > static_cast<int>(candidates.size())) return;
    const auto& heir = candidates[static_cast<std::size_t>(drawn - 1)];
    // The heir gets the sheriff's full health and kit on top of what he already carries, because
    // becomeRole does not empty the inventory.
    heir->becomeRole(ROLE_SHERIFF);
    sendPlayerChangeTeam(*heir, ROLE_SHERIFF);
    // The old sheriff is shown as of the civilians' side.
    sendPlayerChangeTeam(sheriff, ROLE_CIVILIAN);
}

// Only viewers in the scene are told, one call for each.
void GameMatch::sendPlayerChangeTeam(const GamePlayer& player, int team) const {
    for (const auto& viewer : players.where(&GamePlayer::isInGame))
        room.host().match().changePlayerTeam(viewer->rakssid, player.userId, team);
}

void GameMatch::resetScene() {
    getCurGameScene().reset();
}

LoginAnswer GameMatch::onPlayerLogin(const host::ClientPeerPtr& peer) {
    return roundMatch.admit<GamePlayer>(peer, *this);
}

void GameMatch::onPlayerReady(const GamePlayer& player) {
    constexpr SoundId welcomeSound{10022};
    room.host().sounds().sendPlaySound(player.rakssid, welcomeSound);
    room.msgSender().sendMsgToTarget(player.rakssid, msgWelcomePlayer(Messages::gamename()));
}

// Replaces the host's damage by the mode's own reckoning. With 50 health and a weapon of 20, the
// blows leave 30, then 10, and pass 0 for the host; the third uses up the health and becomes 999,
// far above the body's 20.
bool GameMatch::onPlayerHurt(const Hit<GamePlayer>& hit) {
    constexpr double fatal = 999;
    if (!roundMatch.isGameStart()) return false;
    GamePlayer* const hurt = hit.hurt;
    // A fall out of the world kills whatever health is left, so it is settled before the damage is
    // set to 0.
    if (hit.damageType == DamageType::outOfWorld && hurt) {
        hit.damage = fatal;
        return true;
    }
    // Damage without a source keeps the host's figure.
    if (!hit.hasSource) return true;
    GamePlayer* const attacker = hit.attacker;
    // Set first, so that each early return below leaves a blow by bare hand or with an unlisted
    // item harmless.
    hit.damage = 0;
    if (!hurt || !attacker || attacker->onHandItemId == 0) return true;
    const double weapon = attacker->getArmsHurt();
    if (weapon <= 0) return true;
    // Whoever strikes a civilian without being a murderer dies for it, and the blow still lands.
    const bool isPunished =
        hurt->role == ROLE_CIVILIAN && (attacker->role == ROLE_SHERIFF || attacker->role == ROLE_CIVILIAN);
    // Only a civilian victim brings the punishment: a civilian who strikes the sheriff, or a
    // murderer who strikes another, does his damage and lives.
    if (isPunished) {
        attacker->hp = 0;
        attacker->death();
    }
    hurt->hp -= weapon;
    if (hurt->hp <= 0)
        hit.damage = fatal;
    else
        hurt->showGameData();
    return true;
}

// Announces the death by the role the player still has, credits the killer, and only then marks
// him dead.
void GameMatch::onPlayerDie(GamePlayer& dead, GamePlayer* killer) {
    // Outside a round in play a death means nothing to the round: no reward for a round not played, and no loss of a
    // win that was already decided.
    if (!roundMatch.isGameStart()) return;
    const auto credit = [&](int gain) {
        // A death without a killer is announced all the same, but nobody gains by it.
        if (!killer) return;
        killer->score += gain;
        killer->scorePoints[ScoreID::KILL] += 1;
    };
    switch (dead.role) {
        case ROLE_SHERIFF:
            room.msgSender().sendMsg(Messages::sheriffKilled());
            transferSheriff(dead);
            credit(ScoreConfig::KILL_ENEMY);
            break;
        case ROLE_CIVILIAN: {
            // He is still counted.
            const int left = roundMatch.getPlayerNumForRole(ROLE_CIVILIAN) - 1;
            room.msgSender().sendMsg(Messages::civilianKilled(left));
            if (left == 0) room.msgSender().sendMsg(Messages::zeroOfCivilian());
            credit(ScoreConfig::KILL_ENEMY);
            break;
        }
        case ROLE_MURDERER:
            room.msgSender().sendMsg(Messages::murdererKilled());
            credit(ScoreConfig::KILL_MURDER);
            break;
        default: break;
    }
    // This overwrites the role, so it must follow the switch; it must precede the check, or the
    // dead player would still count for his side.
    dead.onDie();
    ifGameOverByPlayer();
}

void GameMatch::onPlayerQuit(GamePlayer& player) {
    // The transfer goes first because it turns a civilian into the sheriff, which can itself
    // decide the round.
    if (player.role == ROLE_SHERIFF) transferSheriff(player);
    if (roundMatch.isGameStart()) ifGameOverByPlayer();
}

// Goods are sold only during a round in play; a refusal leaves its reason in the message.
bool GameMatch::onPlayerBuyCommodity(Rakssid, host::PurchaseMessage& msg) const {
    if (roundMatch.isGameStart()) return true;
    msg.value = msgDontBuyGoodsByNoStart;
    return false;
}

} // namespace gamelayer::g1009
