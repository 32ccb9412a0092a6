// Placeholders until the heroes, explain figures and merchants land.
#include "Game/g1025/server/Explain.h"
#include "Game/g1025/server/GameMatch.h"
#include "Game/g1025/server/Occupations.h"
#include "Game/g1025/server/config/DomainConfig.h"
#include "Game/g1025/server/config/ExplainConfig.h"
#include "Game/g1025/server/config/OccupationConfig.h"

namespace gamelayer::g1025 {

// The limit of players per hero comes from the match's config and not from the hero's row, so it
// is the same for each hero made here. It is read through the parameter gameMatch and not the
// member match, because members are set in the order of their declaration, whatever the order of
// this list.
GameOccupation::GameOccupation(GameMatch& gameMatch, const DomainTemplate& domainTemplate, const OccupationRow& hero)
    : id(hero.id),
      config(hero),
      domainConfig(domainTemplate),
      selectedMaxNum(gameMatch.config.occSelectMaxNum),
      match(gameMatch) {}
void GameOccupation::onCreate() {}
void GameOccupation::onPlayerHit(GamePlayer&) {}
void GameOccupation::onPlayerSelected(GamePlayer&, bool) {}
// Answers false for whichever player asks and leaves him as he was.
bool GameOccupation::selectOccupation(GamePlayer&) {
    return false;
}
void GameOccupation::resetOcc(GamePlayer&) {}
void GameOccupation::onRemove() {}
void GameOccupation::sendOccupationUnlock(GamePlayer&) const {}
void GameExplainNpcs::init(const std::vector<ExplainRow>&) {}
void GameExplainNpcs::onRemovePerperaNpc() {}
void MerchantConfig::prepareMerchant() {}
void MerchantConfig::syncPlayer(const GamePlayer&) const {}

} // namespace gamelayer::g1025
