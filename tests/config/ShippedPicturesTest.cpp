/*
 * Checks that the pictures named in the shipped tables are in the asset catalog. A list of columns
 * says where the names are and how their atlas is found, PictureKeysIn turns one column into
 * catalog keys, and the test looks up each key. The rows are read from the tables' JSON text, so
 * columns are picked by name.
 */
#include "platform/assets/AssetCatalog.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Json.h"
#include "support/config/TestTables.h"
#include "support/platform/TestApplication.h"

namespace Qingya::Testing {
namespace {

// A column of sprite names. Their atlas is fixed, or in another column, or absent for whole pictures.
struct PictureColumn {
    const char* Table;
    const char* Field;
    // With both atlas members null, the name is the whole key.
    const char* Atlas = nullptr;
    const char* AtlasField = nullptr;
};

// A column of pictures that isn't listed here goes unchecked.
constexpr PictureColumn PictureColumns[] = {
    {.Table = "Achievements", .Field = "RewardHeadPortrait", .Atlas = "PartnerIcon"},
    {.Table = "Attr", .Field = "Icon", .Atlas = "CommonAtlas"},
    {.Table = "Blood", .Field = "IconName", .AtlasField = "AtalName"},
    {.Table = "Building", .Field = "BackGroundIcon"},
    {.Table = "Building", .Field = "Icon", .Atlas = "MainAtlas"},
    {.Table = "EquipSlotIcon", .Field = "KeyName", .AtlasField = "Atlas"},
    {.Table = "Item", .Field = "Icon", .AtlasField = "AltasName"},
    {.Table = "Level", .Field = "LevelIcon", .Atlas = "PortraitIcon"},
    {.Table = "Monster", .Field = "Icon", .Atlas = "PartnerIcon"},
    {.Table = "NewPeopleHelp", .Field = "BgIcon"},
    {.Table = "Partner", .Field = "IconId", .AtlasField = "IconAtlas"},
    {.Table = "ScreatStepIcon", .Field = "IconName", .AtlasField = "AtlasName"},
    {.Table = "Skill", .Field = "Icon", .AtlasField = "AtlasName"},
    {.Table = "Vertical", .Field = "MainRoleDefaultHeadPortrait", .Atlas = "PartnerIcon"},
};

std::vector<std::string> PictureKeysIn(const PictureColumn& column) {
    std::vector<std::string> keys;
    for (const Json& row : ParseJson(ShippedTable(column.Table).Text)) {
        // A field that the row leaves out reads as an empty name and is skipped.
        const std::string name = row.value(column.Field, "");
        if (name.empty()) {
            continue;
        }
        // The row's own atlas goes before a fixed one, so a column needs at most one of the two.
        if (column.AtlasField) {
            keys.push_back(SpriteKey(row.value(column.AtlasField, ""), name));
        } else {
            keys.push_back(column.Atlas ? SpriteKey(column.Atlas, name) : name);
        }
    }
    return keys;
}

TEST(ShippedPictures, EveryPictureThatATableNamesIsInTheCatalog) {
    TestApplication application;
    for (const PictureColumn& column : PictureColumns) {
        SCOPED_TRACE(std::string(column.Table) + "." + column.Field);
        const std::vector<std::string> keys = PictureKeysIn(column);
        // Since absent fields are skipped silently, a misspelt or renamed column would yield no
        // keys and pass the loop below. This makes it fail.
        EXPECT_FALSE(keys.empty());
        for (const std::string& key : keys) {
            EXPECT_TRUE(Assets().Contains(key)) << key;
        }
    }
}

} // namespace
} // namespace Qingya::Testing
