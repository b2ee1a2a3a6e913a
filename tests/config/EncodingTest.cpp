/*
 * Checks the binary form of the configuration tables against bytes written out by hand. The tests
 * of single values drive the reader and the writer directly; those of records and tables go
 * through Decode, which builds the value from hexadecimal text and expects no bytes to be left
 * over. Malformed bytes must raise TableDataError.
 */
#include "Bytes.h"
#include "config/TableByteWriter.h"
#include "config/Tables.h"

#include <gmock/gmock.h>

namespace Qingya::cfg {
namespace {

using Testing::HexBytes;
using testing::StrEq;
using testing::ThrowsMessage;

// Reads a record or a table that must use up the bytes.
template <class T>
T Decode(const std::string& hex) {
    const auto bytes = HexBytes(hex);
    TableByteReader reader(bytes);
    T value(reader);
    // A constructor that throws never gets here, so the tests of refused bytes see the exception
    // alone.
    EXPECT_EQ(reader.Size(), 0) << hex;
    return value;
}

// The high bits of the first byte give the length: 0, 10, 110, 1110 and 1111 start forms of one to
// five bytes. The remaining bits are the value, highest byte first, so 81 2C is 0x012C, or 300.
// The form changes at 2^7, 2^14, 2^21 and 2^28, and -1 takes the longest one.
TEST(TableEncoding, IntegersChangeFormAtEachBoundary) {
    const std::pair<const char*, int> cases[] = {
        {"00", 0},
        {"7F", 127},
        {"80 80", 128},
        {"81 2C", 300},
        {"BF FF", 16'383},
        {"C0 40 00", 16'384},
        {"DF FF FF", 2'097'151},
        {"E0 20 00 00", 2'097'152},
        {"EF FF FF FF", 268'435'455},
        {"F0 10 00 00 00", 268'435'456},
        {"F0 FF FF FF FF", -1},
    };
    for (const auto& [hex, value] : cases) {
        const auto bytes = HexBytes(hex);
        TableByteReader reader(bytes);
        EXPECT_EQ(reader.ReadInt(), value);
        EXPECT_EQ(reader.Size(), 0) << hex;

        TableByteWriter writer;
        writer.WriteInt(value);
        EXPECT_EQ(writer.Bytes(), bytes) << value;
    }
}

TEST(TableEncoding, AcceptsFormsThatTheWriterNeverMakes) {
    // The first two numbers are both 5 in more bytes than it needs, and the low bits of FF are
    // dropped. After them, 02 counts as true and a text of length -1 is empty.
    const auto bytes = HexBytes("80 05  FF 00 00 00 05  02  F0 FF FF FF FF  83 E8 01 02 03");
    TableByteReader reader(bytes);
    EXPECT_EQ(reader.ReadInt(), 5);
    EXPECT_EQ(reader.ReadInt(), 5);
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_EQ(reader.ReadString(), "");
    EXPECT_EQ(reader.ReadCount(), 3) << "a count of 1,000 is lowered to the bytes left";
}

// C0 announces three bytes and a float takes four, but two are there. A failed read must not use
// up any of them, so the size is still 2 after both.
TEST(TableEncoding, AShortReadFailsWithoutMoving) {
    const auto bytes = HexBytes("C0 40");
    TableByteReader reader(bytes);
    EXPECT_THROW(reader.ReadInt(), TableDataError);
    EXPECT_THROW(reader.ReadFloat(), TableDataError);
    EXPECT_EQ(reader.Size(), 2);
}

// Floats are four bytes, lowest first: 00 00 00 3F is 0x3F000000, or 0.5. An enumeration is read
// as an integer, and a value without a name, such as 0x63, is kept and printed as 99.
TEST(TableEncoding, DecodesEachKindOfField) {
    EXPECT_EQ(Decode<Role::AttrPairList>("02  07 00 00 00 3F  63 00 00 80 BF").ToString(),
              "{ Attrs:[{ Type:ATTK,Value:0.5,},{ Type:99,Value:-1,}],}");
    EXPECT_EQ(Decode<Items::ItemdCfg>("83 E9  03 E5 89 91  04  00  01 00 00 20 41  02 05 06").ToString(),
              "{ ID:1001,Name:剑,Quality:SS,IconName:,StarAttr:{ Type:LD,Value:10,},AddTal:[5,6],}");
    // The byte after the stage tells whether a PartnerID follows: 01 07 gives 7, while 00 gives no
    // value and takes no further byte.
    EXPECT_EQ(Decode<Plots::PlotEndCfg>("01 00 02 01 07 02 01 04 00").ToString(),
              "{ ID:1,Content:,Stage:Partner,PartnerID:7,PlotCondition:[One,Four],EndPlotAsset:,}");
    EXPECT_EQ(Decode<Plots::PlotEndCfg>("01 00 04 00 00 00").PartnerID, std::nullopt);
    EXPECT_TRUE(Decode<Skills::Effect3>("01 00 00 00 3F").HasShield);

    const auto building = Decode<Buildings::BuildingCfg>(
        "01 02 00 00 05 00 00  00 00 C0 3F 00 00 00 C0  0 0 0 0 0 0 0 0  0 0 0 0 0 0 0 0  00 09 00 00 00");
    EXPECT_EQ(building.Pos, (Vec2{1.5F, -2}));
    EXPECT_EQ(building.KeepYear, 9);

    const auto blood =
        Decode<Bloods::BloodCfg>("01 01 0A 02 00 00 00 03 14 00 00 01  02 09 00 00 00 3F 07 00 00 20 41  00");
    EXPECT_EQ(blood.BloodAttr,
              (Bloods::AttrAmounts{{Role::AttrType::MAXHP, 0.5F}, {Role::AttrType::ATTK, 10}}));

    // A record that can be of several kinds starts with its type id, here the five bytes from F0
    // on, and its own fields follow: 03 is the Level and 32 the Num of 50. As gives null when
    // asked for another kind.
    const auto step = Decode<Plots::PlotWorldCfg>("05 01 00 00 00 00 00 00 01  01 F0 B2 72 7B 7F 03"
                                                  "  01 F0 74 11 F5 1C 32  01 F0 7A 2F DA DE 83 E9 01");
    EXPECT_EQ(step.Conds.at(0)->As<Plots::CondPeriod>()->Level, 3);
    EXPECT_EQ(step.Conds.at(0)->As<Plots::CondAttr>(), nullptr);
    EXPECT_EQ(step.Cost.at(0)->As<Plots::CostStone>()->Num, 50);
    EXPECT_EQ(step.Rewards.at(0)->ToString(), "{ Id:1001,Num:1,}");
}

TEST(TableEncoding, RefusesMalformedFields) {
    EXPECT_THROW(Decode<Role::AttrPairList>("F0 FF FF FF FF"), TableDataError) << "a negative count";
    EXPECT_THROW(Decode<NameCfg>("01 F0 7F FF FF FF 41"), TableDataError) << "a text of two gigabytes";
    EXPECT_THROW(Decode<Bloods::BloodCfg>("1 1 1 1 0 0 0 1 1 0 0 1  02 07 0 0 0 0 07 0 0 0 0  00"),
                 TableDataError)
        << "a repeated map key";

    // These are the bytes of the valid cost in the test above, so the family is the one thing
    // wrong with them.
    const auto cost = HexBytes("F0 74 11 F5 1C 32");
    TableByteReader reader(cost);
    EXPECT_THROW(Plots::Reward::DeserializeReward(reader), TableDataError) << "a kind of another family";
}

TEST(TableShapes, AMapTableKeepsFileOrderAndOnlyGetRaises) {
    // The rows are 9, 9, 100 and 3, 3, 10. The list keeps 9 in front although it is the greater
    // key, and the map points at the same row object that Get returns.
    const auto table = Decode<MainRoleUpXp>("02  09 09 64  03 03 0A");
    EXPECT_EQ(table.DataList().at(0).ID, 9);
    EXPECT_EQ(table[3].Xp, 10);
    EXPECT_EQ(table.DataMap().at(9), &table.Get(9));
    EXPECT_EQ(table.GetOrDefault(4), nullptr);
    EXPECT_THROW(table.Get(4), std::out_of_range);

    // A table with a negative row count is empty, whereas a list inside a record refuses one. A
    // huge count with a single row behind it fails, and so does the key 3 given twice.
    EXPECT_TRUE(Decode<MainRoleUpXp>("F0 FF FF FF FF").DataList().empty());
    EXPECT_THROW(Decode<MainRoleUpXp>("F0 7F FF FF FF  01 01 01"), TableDataError);
    EXPECT_THROW(Decode<MainRoleUpXp>("02  03 01 01  03 02 02"), TableDataError);
}

TEST(TableShapes, AUnionTableTellsEveryPairApart) {
    // The pairs are (1, 2), (2, 1), (1, -1) and (2, -1). If both halves were joined into one
    // number by a sign-extended OR, the last two would both become -1 and clash.
    const auto table = Decode<ScreatPlaceStoneConsume>("04  01 02 0A 00  02 01 14 00  01 F0 FF FF FF FF 1E 00"
                                                       "  02 F0 FF FF FF FF 28 00");
    EXPECT_EQ(table.Get(1, 2)->Comsume, 10);
    EXPECT_EQ(table.Get(2, 1)->Comsume, 20);
    EXPECT_EQ(table.Get(2, -1)->Comsume, 40);
    EXPECT_EQ(table.Get(1, 1), nullptr);
    EXPECT_THROW(Decode<ScreatPlaceStoneConsume>("02  01 02 0A 00  01 02 14 00"), TableDataError);
}

TEST(TableShapes, AttributesAreUniqueByIdAndByKind) {
    // The first row has the ID 5 and the Key 1, which is LD. A second row must differ from it in
    // both: 05 00 02 repeats the ID, and 06 00 01 repeats the Key.
    const auto twoRows = [](const std::string& secondIdNameKey) {
        return Decode<Role::Attr>("02  05 00 01 0 0 0 0 0 0 0  " + secondIdNameKey + " 0 0 0 0 0 0 0");
    };
    const auto table = twoRows("06 00 02");
    EXPECT_EQ(table.GetByKey(Role::AttrType::GG)->ID, 6);
    EXPECT_EQ(table.GetByID(5)->Key, Role::AttrType::LD);
    EXPECT_EQ(table.GetByID(1), nullptr);
    EXPECT_THROW(twoRows("05 00 02"), TableDataError);
    EXPECT_THROW(twoRows("06 00 01"), TableDataError);
}

TEST(TableShapes, TheConstantsAreExactlyOneRow) {
    const auto constants = Decode<Vertical>("01  01 02 03 0 0 0 0 08 00 0A 0B 0C  00 00 00 3F 0E 00 00 80 3E"
                                            "  10 11  0 0 0 0  0 0 0 0  14  01 03 1E  16  01 41");
    EXPECT_EQ(constants.InitStone, 10);
    EXPECT_EQ(constants.MainroleCritRating, 0.25F);
    EXPECT_EQ(constants.MainViewWatchAdEnergy.at(0).Value, 30);
    EXPECT_EQ(constants.MainRoleDefaultHeadPortrait, "A");

    // No row follows either count, yet the message is about the size, so the count must be checked
    // before a row is read.
    for (const char* count : {"00", "02"}) {
        EXPECT_THAT([&] { Decode<Vertical>(count); },
                    ThrowsMessage<TableDataError>(StrEq("table mode=one, but size != 1")));
    }
}

} // namespace
} // namespace Qingya::cfg
