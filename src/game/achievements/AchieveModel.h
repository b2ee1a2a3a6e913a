#pragma once

#include "framework/architecture/Architecture.h"
#include "game/start/Contracts.h"

#include <string>
#include <vector>

namespace Qingya::GameLogic {

struct RecordPlotEvent;

// The achievements and portraits won so far, which every user of the device shares, and what the running
// life has seen that could win more.
class AchieveModel final : public Velk::AbstractModel, public IStorageOperation {
public:
    // Won for good, in the order of winning. Each change is saved.
    bool IsHasAchieveById(int id) const;
    int GetUnLockAchieveNum() const { return static_cast<int>(_listUnLockAchieve.size()); }
    const std::vector<int>& GetUnLockAchieveList() const { return _listUnLockAchieve; }
    void AddUnLockAchieveByList(const std::vector<int>& ids);
    // The character wears it from now on.
    void AchieveUnLockHeadPortrait(const std::string& portrait);

    // True once for each achievement unlocked since the game was started: its reward is due.
    bool ClaimReward(int id) { return std::erase(_unclaimed, id) > 0; }

    bool HasSeenPlot(int id) const;

    void LoadData();
    void SaveData();
    void AfterLoadData() { SaveData(); }

    void UseData(const GlobalStorageSaveData& record) override;
    void MakeData(GlobalStorageSaveData& record) override;
    void ClearData() override;

    std::string CurrShowHeadPortrait;

    // Of this life: the story steps seen, and the achievements met at its end, for the pop-up to list.
    std::vector<int> plots;
    std::vector<int> ListPopupAchieve;

private:
    void OnInit() override;
    void OnRecordPlot(const RecordPlotEvent& event);

    std::vector<int> _listUnLockAchieve;
    std::vector<std::string> _listHeadPortrait;
    std::vector<int> _unclaimed;
};

} // namespace Qingya::GameLogic
