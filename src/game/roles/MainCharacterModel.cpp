/*
 * Owns the one shared MainRole of a life, gives checked access to it and converts it to and from
 * the run record.
 */
#include "game/roles/MainCharacterModel.h"

#include "config/ConfigManager.h"
#include "game/storage/GlobalStorageSaveData.h"

#include <stdexcept>

namespace Qingya::GameLogic {

MainRole& MainCharacterModel::MainRole() const {
    if (!_mainRole) {
        throw std::logic_error("There is no main character before a life is created or loaded.");
    }
    return *_mainRole;
}

OrderedMap<cfg::TypeQuality, int> MainCharacterModel::GetDictByBloods() const {
    OrderedMap<cfg::TypeQuality, int> counts;
    for (const int id : MainRole().Bloods) {
        // Ids without a row are skipped, so the counts may add up to less than the number of
        // bloodlines.
        if (const auto* row = Config().Blood.GetOrDefault(id)) {
            ++counts[row->Quality];
        }
    }
    return counts;
}

void MainCharacterModel::UseData(const GlobalStorageSaveData& record) {
    // Loading makes a new object, so its attached models and listeners are missing until
    // MainCharacterSystem::ReCoverRegister runs.
    _mainRole = std::make_shared<GameLogic::MainRole>(record.MainRoleData.value_or(MainRoleData{}));
}

void MainCharacterModel::MakeData(GlobalStorageSaveData& record) {
    record.MainRoleData = MainRole().ToData();
}

} // namespace Qingya::GameLogic
