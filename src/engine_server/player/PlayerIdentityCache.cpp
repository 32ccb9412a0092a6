#include "engine_server/player/PlayerIdentityCache.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine_base/TextFormat.h"
#include "engine_base/util/StringUtil.h"
#include "engine_server/BaseMain.h"
#include "engine_server/player/PlayerOperations.h"
#include "engine_server/web/WebService.h"

namespace gamelayer::server {
namespace {

/// A shorter text is a placeholder.
constexpr std::size_t shortestEffectName = 8;
constexpr double forever = -1;

void attach(PlayerOperations& player, std::string_view key, std::string_view effect) {
    if (effect.size() >= shortestEffectName) player.addCustomEffect(key, effect, forever);
}

} // namespace

PlayerIdentityCache::Identity PlayerIdentityCache::Identity::read(const Value& entry) {
    Identity identity;
    if (const auto list = asText(member(entry, "GameType"))) identity.gameTypes = StringUtil::split(*list, ",");
    for (const char* key : {"TitlePlus", "Title"}) {
        if (auto title = asText(member(entry, key))) identity.titles.push_back(std::move(*title));
    }
    identity.nameColor = asText(member(entry, "NameColor"));
    identity.effect = asText(member(entry, "Effect")).value_or("");
    identity.effectPlus = asText(member(entry, "EffectPlus")).value_or("");
    return identity;
}

bool PlayerIdentityCache::Identity::appliesTo(std::string_view gameType) const {
    return !gameTypes ||
           std::ranges::any_of(*gameTypes, [&](const std::string& type) { return type == "all" || type == gameType; });
}

void PlayerIdentityCache::init() {
    web.GetPlayerIdentityCache([this](const Value& configuration) { replaceAll(configuration); });
}

void PlayerIdentityCache::replaceAll(const Value& configuration) {
    if (!isTable(configuration)) return;
    identities.clear();
    for (const auto& entry : members(configuration)) identities[entry.key()] = Identity::read(entry.value());
}

const PlayerIdentityCache::Identity* PlayerIdentityCache::identityOf(UserId userId) const {
    const auto found = identities.find(userId.text());
    return found != identities.end() && found->second.appliesTo(main.getGameType()) ? &found->second : nullptr;
}

void PlayerIdentityCache::buildNameList(UserId userId, std::vector<std::string>& nameList, std::string_view name,
                                        std::string_view namePrefix) const {
    const Identity* identity = identityOf(userId);
    if (identity) {
        for (const std::string& title : identity->titles) nameList.push_back(title + TextFormat::colorEnd);
    }
    if (identity && identity->nameColor) {
        nameList.push_back(fmt::format("{}{}{}{}", namePrefix, *identity->nameColor, name, TextFormat::colorEnd));
    } else {
        nameList.push_back(fmt::format("{}{}{}", namePrefix, TextFormat::colorWrite, name));
    }
}

void PlayerIdentityCache::onPlayerSpawn(PlayerOperations& player) const {
    const Identity* identity = identityOf(player.userId);
    if (!hasEffects || !identity) return;
    attach(player, "IdentityEffect", identity->effect);
    attach(player, "IdentityEffectPlus", identity->effectPlus);
}

} // namespace gamelayer::server
