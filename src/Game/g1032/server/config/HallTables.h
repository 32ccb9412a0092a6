#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine_base/value/Field.h"
#include "host/server/GunApi.h"

namespace gamelayer::host {
class GunApi;
}

namespace gamelayer::g1032 {

// The hall's tables that hold no figures. Rows keep file order; ids are texts, compared as texts.

/// How the hall's tables write their cells. Every titled cell is filled; "#" stands for no value. A number column
/// whose cell is no number, "#" or any other text, has no value there: an optional figure takes its fallback, and a
/// figure that the row cannot do without is refused with the file, row and column.
namespace cells {
/// A text as it stands; "#" stays "#".
std::string text(const Field& row, std::string_view column);
/// A name or a text to show: "#" is none, the empty text.
std::string name(const Field& row, std::string_view column);
/// A number that must be there.
double number(const Field& row, std::string_view column);
int integer(const Field& row, std::string_view column);
/// A whole number, 0 or more, that must be there.
int count(const Field& row, std::string_view column);
/// A number that a cell without one leaves at `fallback`.
double numberOr(const Field& row, std::string_view column, double fallback);
/// As `numberOr`; a number that is not whole is still refused.
int integerOr(const Field& row, std::string_view column, int fallback);
/// None where the cell holds no number.
std::optional<double> optionalNumber(const Field& row, std::string_view column);
std::optional<int> optionalInteger(const Field& row, std::string_view column);
/// Three number cells.
Vector3 position(const Field& row, std::string_view x, std::string_view y, std::string_view z);
/// A cell that sets a flag when it is 1.
bool flag(const Field& row, std::string_view column);
} // namespace cells

/// A forged-value slot, which is also the panel group that lists the guns of that kind.
namespace ForgeSlot {
inline constexpr int Damage = 1;
inline constexpr int Bullets = 2;
/// Held as a fraction, shown times 100.
inline constexpr int Recoil = 3;
} // namespace ForgeSlot

/// One gun and one forge kind, of "Guns.csv". Several rows may share a gun.
struct GunRow {
    /// The row key: the id that the panel, the outcomes and a purchase name.
    std::string gunId;
    /// The key of the gun's forged values in the record.
    int itemId = 0;
    std::string name;
    std::string image;
    std::string desc;
    /// `ForgeSlot`, and the panel group that lists the row.
    int forgeType = 0;
    /// Hall money for one forge that is done.
    double price = 0;
    /// The cap of the forged value in the row's slot.
    double maxValue = 0;
    host::GunPluginSetting setting;
};

class GunsConfig {
public:
    /// Also hands every row's gun setting to the host.
    void init(const Field& rows, host::GunApi& guns);
    const std::vector<GunRow>& getGuns() const { return guns; }
    const GunRow* getGunById(std::string_view gunId) const;

private:
    std::vector<GunRow> guns;
};

/// A way a forge can turn out, of "ForgeProbability.csv".
struct ForgeOutcome {
    std::string id;
    std::string gunId;
    int moneyType = 0;
    /// Counts for a gun only where it equals the gun row's `forgeType`.
    int type = 0;
    double value = 0;
    /// The width of the outcome's band on the roll from 1 to 100.
    double weight = 0;
};

class ForgeProbabilityConfig {
public:
    /// Every outcome must name a row of the guns.
    void init(const Field& rows, const GunsConfig& guns);
    /// In file order.
    const std::vector<ForgeOutcome>& getProbability() const { return outcomes; }

private:
    std::vector<ForgeOutcome> outcomes;
};

/// A group of the panel, of "ForgeGroup.csv".
struct ForgeGroup {
    std::string id;
    std::string name;
};

class ForgeGroupConfig {
public:
    /// Every id must be a number.
    void init(const Field& rows);
    /// By the number of the id, ascending: the order of the panel.
    const std::vector<ForgeGroup>& groups() const { return sorted; }

private:
    std::vector<ForgeGroup> sorted;
};

/// A paint variant of a gun, of "SprayPaint.csv".
struct SprayPaintRow {
    std::string sprayPaintId;
    /// The painted gun: the key in the record's paints.
    int itemId = 0;
    /// The base gun; a row whose `itemId` equals it is the base gun's own, free paint.
    int initialItemId = 0;
    std::string name;
    std::string image;
    std::string desc;
    double price = 0;
    host::GunPluginSetting setting;
};

class SprayPaintConfig {
public:
    /// Also hands every row's gun setting to the host.
    void init(const Field& rows, host::GunApi& guns);
    const std::vector<SprayPaintRow>& sprayPaint() const { return paints; }
    const SprayPaintRow* getSprayPaintById(std::string_view id) const;
    const SprayPaintRow* getSprayPaintByItemId(int itemId) const;
    /// Every row of that base gun, its own among them, in file order.
    std::vector<const SprayPaintRow*> getSameGanByInitialItemId(int initialItemId) const;

private:
    std::vector<SprayPaintRow> paints;
};

/// A team skin, of "SpecialClothing.csv".
struct SpecialClothingRow {
    std::string id;
    std::string name;
    std::string image;
    std::string desc;
    double price = 0;
    std::string actor;
    /// The team type that it is for: "1" or "2".
    std::string type;
    /// The key in the record's skins; "1" and "2" are the free default skins.
    std::string clothingId;
};

class SpecialClothingConfig {
public:
    void init(const Field& rows);
    const std::vector<SpecialClothingRow>& specialClothing() const { return skins; }
    const SpecialClothingRow* getSpecialClothingById(std::string_view id) const;
    /// In file order.
    std::vector<const SpecialClothingRow*> getSameClothingByType(std::string_view type) const;
    std::optional<std::string> getActorByClothingId(std::string_view clothingId) const;

private:
    std::vector<SpecialClothingRow> skins;
};

} // namespace gamelayer::g1032
