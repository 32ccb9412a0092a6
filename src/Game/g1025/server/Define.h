#pragma once

#include <string>
#include <string_view>

#include "Game/common/Server.h"
#include "Game/common/phase/Phase.h"
#include "engine_base/Clock.h"
#include "engine_base/TextFormat.h"
#include "engine_base/util/NumberUtil.h"
#include "engine_server/messages/Message.h"

namespace gamelayer::g1025 {

using namespace common::framework;
using common::Phase;

/// The game type, also the stem of the leaderboard keys.
inline constexpr std::string_view gameType = "g1025";

/// The match's statuses. The status only rises; a match is never played twice in one process.
namespace Status {
inline constexpr Phase Init{0, "Init"};
inline constexpr Phase WaitingPlayer{1, "WaitingPlayer"};
inline constexpr Phase Prepare{2, "Prepare"};
inline constexpr Phase SelectRole{3, "SelectRole"};
inline constexpr Phase GameTime{4, "GameTime"};
inline constexpr Phase GameOver{5, "GameOver"};
} // namespace Status

/// The video-advert types of the mode.
namespace AdType {
inline constexpr int Money = 102501;
inline constexpr int Building = 102502;
inline constexpr int AppShop = 102503;
} // namespace AdType

/// A number written as text, cut to a whole one; 0 for a text that is no number. Hero ids are compared so.
inline int wholeNumber(std::string_view text) {
    return truncateTo<int>(toNumber(text).value_or(0)).value_or(0);
}

/// The premium currency and the in-game money, as the unlock prices name them.
inline constexpr int premiumCurrency = 1;
inline constexpr int gameMoney = 3;

/// Every text of the building race, by its id in the client's language table.
namespace Messages {

inline constexpr MessageForm<> tryStage{1025043, "tryStage"};
inline constexpr MessageForm<> longWaitingHint{20053, "longWaitingHint"};
inline constexpr CountdownForm msgselectRoleStartTimeHint{1025050, "msgselectRoleStartTimeHint"};
inline constexpr MessageForm<> hintPlayerSelectOcc{1025004, "hintPlayerSelectOcc"};
inline constexpr MessageForm<Text /*hero*/> selectRoleHint{20068, "selectRoleHint"};
inline constexpr MessageForm<> hasDomainHint{1025002, "hasDomainHint"};
inline constexpr MessageForm<> noMoney{1025005, "noMoney"};
inline constexpr MessageForm<> rewradLadder{1025006, "rewradLadder"};
inline constexpr MessageForm<> buildsucceed{1025007, "buildsucceed"};
inline constexpr MessageForm<> publicResourceHint{1025008, "publicResourceHint"};
inline constexpr MessageForm<> enterResource{1025009, "enterResource"};
inline constexpr MessageForm<double /*seconds*/> hintGetResourceCd{1025010, "hintGetResourceCd"};
inline constexpr MessageForm<Text /*thief*/> informResourceByStealed{1025011, "informResourceByStealed"};
inline constexpr MessageForm<Text /*owner*/> succeedBuildingOne{1025012, "succeedBuildingOne"};
inline constexpr MessageForm<Text /*owner*/> succeedBuildingTwo{1025013, "succeedBuildingTwo"};
inline constexpr MessageForm<Text /*builder*/> succeedBuildingPortal{1025014, "succeedBuildingPortal"};
inline constexpr MessageForm<> noSelfItem{1025015, "noSelfItem"};
inline constexpr MessageForm<> enterDomainArea{1025022, "enterDomainArea"};
inline constexpr MessageForm<> quitDomainArea{1025023, "quitDomainArea"};
inline constexpr MessageForm<> clothceHave{1025024, "clothceHave"};
inline constexpr MessageForm<Text /*killer's hero*/, Text /*dead's hero*/, double /*lost*/> killPlayer{1025025,
                                                                                                       "killPlayer"};
inline constexpr MessageForm<> skillHave{1025026, "skillHave"};
inline constexpr MessageForm<> extraPortalStart{1025027, "extraPortalStart"};
inline constexpr MessageForm<double /*seconds*/> portalOverload{1025028, "portalOverload"};
inline constexpr MessageForm<> noBuyCoin{1025038, "noBuyCoin"};
inline constexpr MessageForm<> canBuyInGameRunning{1025039, "canBuyInGameRunning"};
inline constexpr MessageForm<> areUnlocked{1025040, "areUnlocked"};
inline constexpr MessageForm<> occSpecialHas{1025041, "occSpecialHas"};
inline constexpr MessageForm<> msgHeroHasBeenChosen{1025052, "msgHeroHasBeenChosen"};
inline constexpr MessageForm<> msgAddStayAtHomeEffect{1025053, "msgAddStayAtHomeEffect"};
inline constexpr MessageForm<> msgRemoveStayAtHomeEffect{1025054, "msgRemoveStayAtHomeEffect"};

// One hint per potion effect of the equip boxes, by effect id.
inline constexpr MessageForm<> enhanceResourceOutput{1025016, "enhanceResourceOutput"};
inline constexpr MessageForm<> enhanceAddHp{1025017, "enhanceAddHp"};
inline constexpr MessageForm<> enhanceAddMoveSpeed{1025018, "enhanceAddMoveSpeed"};
inline constexpr MessageForm<> enhanceDurationReturnHp{1025019, "enhanceDurationReturnHp"};
inline constexpr MessageForm<> enhanceAddStealPercent{1025020, "enhanceAddStealPercent"};
inline constexpr MessageForm<> enhanceAddDefense{1025021, "enhanceAddDefense"};
inline constexpr MessageForm<> enhanceLowHpHeigthDefense{1025029, "enhanceLowHpHeigthDefense"};
inline constexpr MessageForm<> enhanceLowHpHeigthLeech{1025030, "enhanceLowHpHeigthLeech"};
inline constexpr MessageForm<> enhanceLowHpHeigthAttack{1025031, "enhanceLowHpHeigthAttack"};
inline constexpr MessageForm<> enhanceLowHpTeleport{1025032, "enhanceLowHpTeleport"};
inline constexpr MessageForm<> enhanceAddAttackByKill{1025033, "enhanceAddAttackByKill"};
inline constexpr MessageForm<> enhanceAddResourceOutput{1025034, "enhanceAddResourceOutput"};
inline constexpr MessageForm<> enhanceGetMoneyByKill{1025035, "enhanceGetMoneyByKill"};
inline constexpr MessageForm<> enhanceAddMaxhpByKill{1025036, "enhanceAddMaxhpByKill"};
inline constexpr MessageForm<> enhanceAddAttack{1025037, "enhanceAddAttack"};

/// The game's name, the one argument of the welcome message.
inline std::string gamename() {
    return TextFormat::getTipType(1025001);
}

} // namespace Messages

} // namespace gamelayer::g1025
