/*
 * Loads four award tables and answers lookups on them: rewards by rank for winners and losers,
 * bonus factors by kind and member, honour rates by id, and the game types that have a first-play
 * bonus. Each `init` passes its rows to `read`, which empties the old contents first, so a table
 * can be read again. A missing factor or rate comes back as 1, while a rank outside the list is
 * brought to its nearest end.
 */
#include "Game/g1043/server/config/AwardConfig.h"

#include <algorithm>
#include <array>

namespace gamelayer::g1043 {
namespace {

/// The members of a reward that a bonus row may raise.
constexpr std::array<std::string_view, 4> rewardNames{"exp", "money", "yaoshi", "integral"};

// Ranks count from 1 and the vector from 0. With three rows, rank 2 gives `rows[1]`, rank 7 is
// clamped to 3 and gives `rows[2]`, and rank 0 gives `rows[0]`. An empty list would leave the
// clamp with an upper bound below its lower one.
const AwardRow& byRank(const std::vector<AwardRow>& rows, int rank) {
    // Each list holds a row: the load refuses an empty one.
    const auto position = static_cast<std::size_t>(std::clamp(rank, 1, static_cast<int>(rows.size())));
    return rows[position - 1];
}

} // namespace

void AwardConfig::init(GameMatch& /*match*/, const Field& rows) {
    read(rows);
}

void AwardConfig::read(const Field& rows) {
    winRows.clear();
    loseRows.clear();
    for (const Field& row : rows.entries()) {
        // An `iswin` cell that holds no number compares unequal to 1, so its row joins the lose
        // list.
        const AwardRow read{.id = row["id"].integer(),
                            .exp = row["exp"].number(),
                            .money = row["money"].number(),
                            .yaoshi = row["yaoshi"].number(),
                            .integral = row["integral"].number()};
        (row["iswin"].required().optionalNumber() == 1 ? winRows : loseRows).push_back(read);
    }
    if (winRows.empty()) rows.fail("needs a row with iswin 1, the reward of a winner");
    if (loseRows.empty()) rows.fail("needs a row with iswin other than 1, the reward of a loser");
    // A rank is a position in the sorted list, not an id: ids 10, 20 and 30 answer ranks 1, 2 and
    // 3. Rows with equal ids keep their file order.
    for (auto* list : {&winRows, &loseRows}) std::ranges::stable_sort(*list, {}, &AwardRow::id);
}

const AwardRow& AwardConfig::getWinByRank(int rank) const {
    return byRank(winRows, rank);
}

const AwardRow& AwardConfig::getLoseByRank(int rank) const {
    return byRank(loseRows, rank);
}

void ExtraAwardConfig::init(GameMatch& /*match*/, const Field& rows) {
    read(rows);
}

void ExtraAwardConfig::read(const Field& rows) {
    nums.clear();
    for (const Field& row : rows.entries()) {
        const Field type = row["type"];
        const int kind = type.integer();
        if (kind != First && kind != RandomMap && kind != Vip)
            type.fail("expected 1 (first game), 2 (random map) or 3 (VIP)");
        const Field name = row["name"];
        std::string member = name.text();
        if (std::ranges::find(rewardNames, member) == rewardNames.end())
            name.fail("expected one of exp, money, yaoshi, integral");
        // A factor that is no number counts as 1.
        const double num = row["num"].optionalNumber().value_or(1);
        // `emplace` keeps the first entry of a pair of kind and member, so a repeat is reported
        // instead of overwriting it.
        if (!nums.emplace(std::pair{kind, std::move(member)}, num).second) name.fail("this bonus has a row already");
    }
}

// The key is a whole pair, so the name is copied into a string for the search.
double ExtraAwardConfig::get(Type type, std::string_view name) const {
    const auto found = nums.find(std::pair{static_cast<int>(type), std::string{name}});
    return found == nums.end() ? 1 : found->second;
}

double ExtraAwardConfig::getFirstAward(std::string_view name) const {
    return get(First, name);
}

double ExtraAwardConfig::getRandomMapAward(std::string_view name) const {
    return get(RandomMap, name);
}

double ExtraAwardConfig::getVipAward(std::string_view name) const {
    return get(Vip, name);
}

void HonorExponentConfig::init(GameMatch& /*match*/, const Field& rows) {
    read(rows);
}

void HonorExponentConfig::read(const Field& rows) {
    rates.clear();
    for (const Field& row : rows.entries()) {
        const Field id = row["id"];
        if (!rates.emplace(id.integer(), row["rate"].number()).second) id.fail("this id has a row already");
    }
}

double HonorExponentConfig::getRateById(int id) const {
    const auto found = rates.find(id);
    return found == rates.end() ? 1 : found->second;
}

void FirstAwardCheck::init(GameMatch& /*match*/, const Field& rows) {
    read(rows);
}

void FirstAwardCheck::read(const Field& rows) {
    gameTypes.clear();
    for (const Field& row : rows.entries()) {
        // The flag is compared as text, unlike `iswin`, which is compared as a number. Repeated
        // game types collapse into one entry of the set.
        if (row["isAward"].text() == "1") gameTypes.insert(row["gameType"].text());
    }
}

// The set's transparent comparator lets the view be looked up without building a string.
bool FirstAwardCheck::isFirstAward(std::string_view gameType) const {
    return gameTypes.contains(gameType);
}

} // namespace gamelayer::g1043
