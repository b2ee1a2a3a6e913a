#pragma once

#include "config/Enums.h"
#include "game/storage/UserRecordModel.h"
#include "platform/core/DateTime.h"
#include "platform/core/OrderedMap.h"

#include <string>

namespace Qingya::GameLogic {

// One permanent upgrade, as it stands.
struct AgainAttr {
    // A grade that the table does not have counts as 0. The kind must have a first grade.
    static AgainAttr AtGrade(cfg::Role::AttrType kind, int grade);

    cfg::Role::AttrType OnElement{};
    std::string Name;
    int Grade = 0;
    float EffectNum = 0; // the total at this grade, which every new character is given
    int NextGrade = 1;
    int ConsumZhenYuanNum = 0; // the price of the next grade, in soul
    bool IsManJi = false;      // there is no next grade
};

// What the player carries from life to life: upgrades bought with soul, the reincarnation count, and the
// day's allowance of ads that pay soul.
class HeavenMainModel final : public UserRecordModel {
public:
    using Grades = OrderedMap<cfg::Role::AttrType, int>;

    // Null for a kind that cannot be upgraded.
    const AgainAttr* GetRecordAttr(cfg::Role::AttrType kind) const { return RecordAttr.Find(kind); }
    // Adds the upgrade unless its kind has one, and answers whether it did.
    bool SetRecordAttr(cfg::Role::AttrType kind, AgainAttr upgrade);
    void SetGrade(cfg::Role::AttrType kind, int grade);
    // Back to grade 0 in everything.
    void ClearRecordAttr() { InitRecordAtrrTwo({}); }

    // Adds, at grade 0, each kind of the table that is not there yet.
    void InitRecordAttr();
    // Rebuilds every upgrade from saved grades.
    void InitRecordAtrrTwo(Grades grades);

    void SaveData();

    OrderedMap<cfg::Role::AttrType, AgainAttr> RecordAttr;
    // What is saved. It also keeps the grades of kinds that the table has dropped.
    Grades RecordAttrIDAndGrade;

    int RecordLunHuiNUm = 0; // reincarnations

    int WatchRemainNum = 0;      // refilled at the first start of each local day
    DateTime OnClickWatchAdTime; // the local time at which the last ad's countdown ends

private:
    void OnInit() override;

    DateTime _dateTime; // the day that WatchRemainNum belongs to
};

} // namespace Qingya::GameLogic
