/*
 * Keeps one player's state during a match and between matches: team, class, carried flag, scores,
 * money and fashions. Loading the stored data ends in a reset, and a class, a team and perhaps a
 * flag are then laid on top until the next reset strips them again. The team is held as an id and
 * looked up in the match, while class and flag are plain pointers to objects owned elsewhere.
 * Clothes and effects come from fashions, class and flag alike, so the order in which they are
 * applied decides what the player wears.
 */
#include "Game/g1022/server/GamePlayer.h"

#include "Game/common/phase/Countdown.h"
#include "Game/common/skill/SkillPanel.h"
#include "Game/g1022/server/GameMatch.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/ReportManager.h"
#include "engine_server/ScoreID.h"
#include "engine_server/documents/DBManager.h"
#include "engine_server/messages/MsgSender.h"
#include "engine_server/player/PlayerIdentityCache.h"
#include "host/server/PlayerEntity.h"
#include "host/server/PlayerItems.h"

namespace gamelayer::g1022 {

namespace {

/// What a player eats and has as health outside a class.
constexpr int fullFood = 20;
// Holds until a class is chosen; onSelectRole then sets the health of the class.
constexpr double startHealth = 20;

/// The actor that takes the flag off a carrier's clothes.
constexpr int noClothes = 0;

} // namespace

// resetScores also creates the two score entries. shownKills reads its entry with at(), which
// throws if the entry is missing.
void GamePlayer::init() {
    initStaticAttr(0);
    resetScores();
}

void GamePlayer::resetScores() {
    scorePoints[ScoreID::FLAG] = 0;
    scorePoints[ScoreID::KILL] = 0;
}

std::optional<int> GamePlayer::shownKills() const {
    return static_cast<int>(scorePoints.at(ScoreID::KILL));
}

std::string GamePlayer::getDisplayName() const {
    const GameTeam* team = getTeam();
    return team ? name + team->getDisplayName() : name;
}

// Puts the lines together from the present clan, class and team. The text does not follow later
// changes by itself, so reset and setTeam build it anew and send it.
std::string GamePlayer::buildShowName() const {
    std::vector<std::string> lines;
    if (staticAttr.role != StaticAttr::noClan) lines.push_back(getClanName());
    if (config && !config->displayName.empty()) lines.push_back(config->displayName);
    room.playerIdentityCache().buildNameList(userId, lines, getDisplayName());
    return StringUtil::join(lines, "\n");
}

// Looked up on each call because the match replaces its teams at every start. The result is null
// for id 0 and for an id that the match does not have.
GameTeam* GamePlayer::getTeam() const {
    return teamId == 0 ? nullptr : match.findTeam(teamId);
}

void GamePlayer::reset() {
    // Done first, while the player still has his team and the flag pointer is still set.
    if (flag) flag->release(*this);
    teamId = 0;
    score = 0;
    occupationId = 0;
    config = nullptr;
    defense = damage = attackX = addDefense = 0;
    kills = 0;
    flag = nullptr;
    clearReward();
    clearEffects();
    clearInv();
    setFoodLevel(fullFood);
    resetScores();
    // A player whose reset falls into the class selection joins it directly; in any other phase he
    // goes to the initial position.
    if (match.isSelectRole())
        teleSelectRole();
    else
        teleInitPos();
    resetClothes();
    // Comes after clearEffects and resetClothes, which would otherwise wipe the effects and
    // clothes of the worn fashions.
    useFashions();
    changeMaxHealth(startHealth);
    sendSkillData();
    // Team and class are cleared by now, so neither appears in the name.
    setShowName(buildShowName());
    room.reportManager().reportUserEnter(userId);
}

void GamePlayer::clearReward() {
    // A result that the platform does not answer shows nothing of an earlier match.
    gold = available = hasGet = 0;
    adSwitch.reset();
}

void GamePlayer::initDataFromDB(const Object& data) {
    const Value& first = member(data, "__first");
    // For a record marked as first there is nothing to read, and money and fashions keep their
    // present values. The steps after this block run either way.
    if (!(first.is_bool() && first.as_bool())) {
        money = asNumber(member(data, "money")).value_or(0);
        fashions.clear();
        // Fashion ids stay texts although they look like numbers.
        for (const auto& [id, status] : members(member(data, "fashions"))) {
            const auto number = asNumber(status);
            // Keeps only the two known states. A missing or non-numeric status is an empty
            // optional, equals neither, and the entry is dropped.
            if (number == Fashion::owned || number == Fashion::worn)
                fashions[std::string{id}] = static_cast<int>(*number);
        }
    }
    // Must follow the loading of the fashions, because it puts on the worn ones.
    reset();
    setCurrency(money);
    sendFashionData();
}

void GamePlayer::savePlayerData(bool immediate) const {
    if (!isReady) return;
    // Written in the form that initDataFromDB reads back: fashion id to status. A key or state
    // changed here has to change there as well.
    Object owned;
    for (const auto& [id, status] : fashions) owned[id] = status;
    room.dbManager().savePlayerData(userId, PLAYER_DATA, Object{{"money", money}, {"fashions", std::move(owned)}},
                                    immediate);
}

void GamePlayer::onMoneyChange() {
    // money is a copy of the currency balance. buyFashion checks this copy and savePlayerData
    // stores it, so it has to be refreshed after every change.
    money = getCurrency();
}

// Places.

void GamePlayer::teleInitPos() {
    isInGame = false;
    teleportPos(VectorUtil::toVector3(match.config.initPos));
}

void GamePlayer::teleSelectRole() {
    isInGame = true;
    teleportPos(VectorUtil::toVector3(match.config.selectRolePos));
}

void GamePlayer::teleScenePos() {
    // Without a team the player stays where he is, but his food is still filled up.
    if (const GameTeam* team = getTeam()) teleportPos(team->record.initPos);
    setFoodLevel(fullFood);
}

// Fashions go on before the class, so a class part with the same name replaces the fashion's part.
// onSelectRole also hands out the kit again, and does nothing if no class was chosen.
void GamePlayer::respawnInGame() {
    teleScenePos();
    useFashions();
    onSelectRole(config);
}

// Team and class.

void GamePlayer::setTeam(GameTeam* team) {
    // A null team leaves teamId as it is and only renews the name. The head count goes up here and
    // no former team's count goes down, so call this only for a player without a team;
    // getMinPlayerTeam relies on the count.
    if (team) {
        teamId = team->id();
        ++team->curPlayers;
    }
    setShowName(buildShowName());
}

void GamePlayer::onSelectRole(const OccupationRow* occupation) {
    if (!occupation) return;
    config = occupation;
    // Set before sendSkillData, which picks the skills by this id.
    occupationId = occupation->id;
    defense = occupation->defense;
    damage = occupation->damage;
    attackX = occupation->attackX;
    changeMaxHealth(occupation->health);
    sendSkillData();
    for (const ClothesPart& part : occupation->actors) changeClothes(part.name, part.id);
    giveKit(*occupation);
    if (const auto& entity = getEntityPlayer()) entity->setOccupation(occupation->id);
}

void GamePlayer::giveKit(const OccupationRow& occupation) {
    // A class without a kit while none is loaded gets nothing.
    if (const common::Kit* kit = match.config.kits.getInventory(occupation.inventoryId)) common::giveKit(*this, *kit);
}

// Scores and flags.

void GamePlayer::onKill() {
    // The same kill is counted three times for different uses: kills goes into the report at
    // quitting, the score point is what shownKills reads, and appIntegral is a sum that wins and
    // flags add to as well. reset clears the first two and leaves appIntegral alone.
    ++kills;
    scorePoints[ScoreID::KILL] += 1;
    appIntegral += 1;
}

void GamePlayer::onWin() {
    room.reportManager().reportUserWin(userId);
    appIntegral += 10;
}

void GamePlayer::onGetFlagAfterHint() const {
    if (flag) room.msgSender().sendBottomTipsToTarget(rakssid, common::tipSeconds, Messages::msgGetFlagAfterHint());
}

void GamePlayer::onGetFlag(GameFlag& taken) {
    // Only the address is kept, so the flag has to outlive the carrying; onHandedInFlag and reset
    // let go of it.
    flag = &taken;
    if (config && config->isGetFlagBuff) giveEffect(taken.record.buff);
    changeClothes(taken.record.flagPart.name, taken.record.flagPart.id);
    room.msgSender().sendCenterTipsToTarget(rakssid, common::tipSeconds, Messages::msgGetFlagTarget());
}

void GamePlayer::onHandedInFlag() {
    GameFlag* handed = flag;
    // Makes a second call harmless: the first one ends by clearing flag, so no flag is scored
    // twice.
    if (!handed) return;
    score += FLAG_SCORE;
    scorePoints[ScoreID::FLAG] += 1;
    appIntegral += 3;
    if (GameTeam* team = getTeam()) team->addFlag(match);
    handed->release(*this);
    changeClothes(handed->record.flagPart.name, noClothes);
    // Mirrors the condition in onGetFlag, so the buff is taken only from a class that was given
    // it. An id of 0 means that there was no effect to give.
    if (config && config->isGetFlagBuff && handed->record.buff.id != 0) removeEffect(handed->record.buff.id);
    flag = nullptr;
    room.msgSender().sendCenterTipsToTarget(rakssid, common::tipSeconds, Messages::msgHandedInFlagTarget());
}

void GamePlayer::onQuit() const {
    room.reportManager().reportUserData(userId, kills);
}

// Fashions.

bool GamePlayer::hasFashion(const FashionRow& fashion) const {
    const auto found = fashions.find(fashion.id);
    // The comparison lets a worn fashion count as owned too, which relies on worn being the
    // greater value.
    return found != fashions.end() && found->second >= Fashion::owned;
}

void GamePlayer::giveEffect(const Effect& effect) {
    if (effect.id != 0) addEffect(effect.id, effect.time, effect.lv);
}

void GamePlayer::useFashions() {
    for (const auto& [id, status] : fashions) {
        const FashionRow* fashion = match.config.getFashion(id);
        // An id that the fashion table does not list is skipped but stays in the player's data.
        if (status != Fashion::worn || !fashion) continue;
        giveEffect(fashion->effect);
        changeClothes(fashion->actor.name, fashion->actor.id);
    }
}

// Takes off what is worn of the same type before putting on the new one. The order matters: if
// both share an effect id, removing it afterwards would take away the new effect. Ownership is not
// checked, and the fashion is entered as worn even if the player did not have it, so the caller
// must make sure that he may.
void GamePlayer::useFashion(const FashionRow& fashion) {
    for (auto& [id, status] : fashions) {
        const FashionRow* other = match.config.getFashion(id);
        if (status != Fashion::worn || !other || other->type != fashion.type) continue;
        status = Fashion::owned;
        if (other->effect.id != 0) removeEffect(other->effect.id);
    }
    fashions[fashion.id] = Fashion::worn;
    giveEffect(fashion.effect);
    changeClothes(fashion.actor.name, fashion.actor.id);
}

bool GamePlayer::buyFashion(const FashionRow& fashion) {
    // Having exactly the price is enough: money 100 buys a fashion for 100. An owned fashion would
    // be charged again, so ask hasFashion first.
    if (money < fashion.price) return false;
    subCurrency(fashion.price);
    useFashion(fashion);
    return true;
}

void GamePlayer::sendFashionData() const {
    const auto& entity = getEntityPlayer();
    if (!entity) return;
    Array props;
    // Goes through the table and not the player's own entries, so the list keeps the file order
    // and shows fashions he lacks as notOwned.
    for (const FashionRow& fashion : match.config.fashions) {
        const auto found = fashions.find(fashion.id);
        props.push_back(Object{{"id", fashion.id},
                               {"name", fashion.name},
                               {"image", fashion.image},
                               {"price", fashion.price},
                               {"desc", fashion.desc},
                               {"status", found == fashions.end() ? Fashion::notOwned : found->second}});
    }
    entity->changeSwitchableProps(toJson(Object{{"title", "ostrel.shop.tab.fashion"}, {"props", std::move(props)}}));
}

void GamePlayer::sendSkillData() const {
    const auto& entity = getEntityPlayer();
    if (!entity) return;
    entity->changeUpgradeProps(
        common::skillPanel("ostrel.shop.tab.skill", match.config.skills.getSkillsByOccupationId(occupationId)));
}

} // namespace gamelayer::g1022
