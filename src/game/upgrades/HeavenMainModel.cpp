/*
 * Loads, rebuilds and saves what the player keeps between lives. RecordAttrIDAndGrade holds the
 * bare grades and is what gets written, while RecordAttr holds the full upgrades worked out from
 * those grades and the table. SetGrade updates both maps, but the change is stored only once
 * SaveData is called.
 */
#include "game/upgrades/HeavenMainModel.h"

#include "config/ConfigManager.h"
#include "framework/utils/TimeUtil.h"
#include "game/storage/UserRecordAccess.h"

namespace Qingya::GameLogic {

using cfg::Role::AttrType;

namespace {

struct HeavenMainModelData {
    static constexpr const char* FileName = "HeavenMainModelData";

    OrderedMap<int, int> RecordAttr{}; // grades, by the number of their kind
    int _watchRemainNum = 0;
    DateTime _dateTime;
    DateTime OnClickWatchAdTime;
    int RecordLunHuiNum = 0;
    std::string uid{};
    QINGYA_FIELDS(RecordAttr, _watchRemainNum, _dateTime, OnClickWatchAdTime, RecordLunHuiNum, uid)
};

} // namespace

AgainAttr AgainAttr::AtGrade(AttrType kind, int grade) {
    const auto& grades = Config().HeavenElevate;
    const auto* attr = Config().Attr.GetByKey(kind);
    if (!attr || !grades.Get(kind, 1)) {
        throw cfg::TableDataError(
            fmt::format("The upgrade {} lacks its attribute or its first grade.", EnumName(kind)));
    }
    AgainAttr upgrade{.OnElement = kind, .Name = attr->ToEquipTipName};
    // With grades 1 to 3 in the table, grade 2 offers grade 3 at its price. Grade 3 finds no grade
    // 4, so the price is 0 and IsManJi is set. Grade 7 is not found, so the upgrade stays at grade
    // 0 with grade 1 next.
    if (const auto* reached = grades.Get(kind, grade)) {
        upgrade.Grade = grade;
        upgrade.EffectNum = reached->Effect;
    }
    upgrade.NextGrade = upgrade.Grade + 1;
    const auto* next = grades.Get(kind, upgrade.NextGrade);
    upgrade.ConsumZhenYuanNum = next ? next->ResComsum : 0;
    upgrade.IsManJi = !next;
    return upgrade;
}

void HeavenMainModel::OnInit() {
    const auto record = LoadRecord<HeavenMainModelData>().value_or(HeavenMainModelData());
    Grades grades;
    for (const auto& [kind, grade] : record.RecordAttr) {
        grades.Set(static_cast<AttrType>(kind), grade);
    }
    InitRecordAtrrTwo(std::move(grades));
    RecordLunHuiNUm = record.RecordLunHuiNum;
    OnClickWatchAdTime = record.OnClickWatchAdTime;

    const DateTime now = Velk::TimeUtil::LocalNow();
    const bool isSameDay = Velk::TimeUtil::IsSameDay(record._dateTime, now);
    // On the same day both the count and its day are kept, so a restart does not refill the
    // allowance. On another day both are replaced together, and the save below makes the new day
    // stick.
    WatchRemainNum = isSameDay ? record._watchRemainNum : Config().Vertical.HeavenWatchAdMaxNum;
    _dateTime = isSameDay ? record._dateTime : now;
    SaveData();
}

bool HeavenMainModel::SetRecordAttr(AttrType kind, AgainAttr upgrade) {
    const bool isNew = !RecordAttr.Contains(kind);
    if (isNew) {
        RecordAttr.Set(kind, std::move(upgrade));
    }
    return isNew;
}

void HeavenMainModel::SetGrade(AttrType kind, int grade) {
    RecordAttr.Set(kind, AgainAttr::AtGrade(kind, grade));
    // The grade is kept as given, even where AtGrade counts it as 0.
    RecordAttrIDAndGrade.Set(kind, grade);
}

void HeavenMainModel::InitRecordAttr() {
    for (const auto& row : Config().HeavenElevate.DataList()) {
        // The table has a row for each grade, so a kind comes up repeatedly; after its first row
        // it is already present.
        if (!RecordAttr.Contains(row.Type)) {
            SetGrade(row.Type, RecordAttrIDAndGrade.ValueOr(row.Type, 0));
        }
    }
}

void HeavenMainModel::InitRecordAtrrTwo(Grades grades) {
    RecordAttrIDAndGrade = std::move(grades);
    RecordAttr.clear();
    for (const auto& [kind, grade] : RecordAttrIDAndGrade) {
        // AtGrade throws for a kind without a first grade. Skipping it here leaves its saved grade
        // in RecordAttrIDAndGrade, from where SaveData writes it again.
        if (Config().HeavenElevate.Get(kind, 1)) {
            // SetRecordAttr is used because SetGrade would write to the map that this loop is
            // walking.
            SetRecordAttr(kind, AgainAttr::AtGrade(kind, grade));
        }
    }
    InitRecordAttr();
}

void HeavenMainModel::SaveData() {
    HeavenMainModelData record{._watchRemainNum = WatchRemainNum,
                               ._dateTime = _dateTime,
                               .OnClickWatchAdTime = OnClickWatchAdTime,
                               .RecordLunHuiNum = RecordLunHuiNUm};
    for (const auto& [kind, grade] : RecordAttrIDAndGrade) {
        record.RecordAttr.Set(static_cast<int>(kind), grade);
    }
    SaveRecord(std::move(record));
}

} // namespace Qingya::GameLogic
