/*
 * Keeps what has been won for good beside what the running life has seen, and stores the two
 * separately. Unlocked achievements and portraits go to a file of their own at each change, while
 * the plots and the pop-up list travel in the shared record through UseData and MakeData.
 * ClearData empties only the life's part.
 */
#include "game/achievements/AchieveModel.h"

#include "config/ConfigManager.h"
#include "game/achievements/Events.h"
#include "game/storage/GlobalStorageSaveData.h"
#include "game/storage/OutSideGameStorageUtility.h"

#include <algorithm>

namespace Qingya::GameLogic {

namespace {

struct AchieveSaveData {
    static constexpr const char* FileName = "AchieveSaveData";

    // SaveData fills these fields by position, so their order must match the list there.
    std::vector<int> AchieveUnLockList;
    std::vector<std::string> ListHeadPortrait;
    std::string CurrShowHeadPortrait;
    QINGYA_FIELDS(AchieveUnLockList, ListHeadPortrait, CurrShowHeadPortrait)
};

} // namespace

void AchieveModel::OnInit() {
    Velk::TypeEventSystem::Global().Register<RecordPlotEvent>({this, &AchieveModel::OnRecordPlot});
    LoadData();
}

void AchieveModel::OnRecordPlot(const RecordPlotEvent& event) {
    if (!HasSeenPlot(event.plot)) {
        plots.push_back(event.plot);
    }
}

bool AchieveModel::HasSeenPlot(int id) const {
    return std::ranges::find(plots, id) != plots.end();
}

bool AchieveModel::IsHasAchieveById(int id) const {
    return std::ranges::find(_listUnLockAchieve, id) != _listUnLockAchieve.end();
}

void AchieveModel::AddUnLockAchieveByList(const std::vector<int>& ids) {
    for (const int id : ids) {
        // Only new ids become due for a reward, so passing the same list again makes nothing due
        // twice. The due ids are not part of the saved file, so after a restart none is left over.
        if (!IsHasAchieveById(id)) {
            _listUnLockAchieve.push_back(id);
            _unclaimed.push_back(id);
        }
    }
    SaveData();
}

void AchieveModel::AchieveUnLockHeadPortrait(const std::string& portrait) {
    CurrShowHeadPortrait = portrait;
    _listHeadPortrait.push_back(portrait);
    SaveData();
}

void AchieveModel::LoadData() {
    auto& files = *GetUtility<OutSideGameStorageUtility>();
    if (auto record = files.LoadData<AchieveSaveData>(AchieveSaveData::FileName)) {
        _listUnLockAchieve = std::move(record->AchieveUnLockList);
        _listHeadPortrait = std::move(record->ListHeadPortrait);
        CurrShowHeadPortrait = std::move(record->CurrShowHeadPortrait);
    }
    // An empty portrait, as when there is no file yet, means that the default one is won and worn,
    // which also writes the file.
    if (CurrShowHeadPortrait.empty()) {
        AchieveUnLockHeadPortrait(Config().Vertical.MainRoleDefaultHeadPortrait);
    } else {
        AfterLoadData();
    }
}

void AchieveModel::SaveData() {
    GetUtility<OutSideGameStorageUtility>()->SaveData(
        AchieveSaveData::FileName,
        AchieveSaveData{_listUnLockAchieve, _listHeadPortrait, CurrShowHeadPortrait});
}

void AchieveModel::UseData(const GlobalStorageSaveData& record) {
    plots = record.plots;
    ListPopupAchieve = record.ListPopupAchieve;
}

void AchieveModel::MakeData(GlobalStorageSaveData& record) {
    record.plots = plots;
    record.ListPopupAchieve = ListPopupAchieve;
}

void AchieveModel::ClearData() {
    plots.clear();
    ListPopupAchieve.clear();
}

} // namespace Qingya::GameLogic
