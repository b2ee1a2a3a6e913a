/*
 * Holds the dungeon maps in memory and converts them to and from the save record. Loading replaces
 * the maps held before, and saving turns each one back into plain data; neither touches the run in
 * progress.
 */
#include "adventure/dungeon/DungeonsModel.h"

#include "game/helpers/StaticHelper.h"
#include "game/storage/Events.h"
#include "game/storage/GlobalStorageSaveData.h"
#include "platform/core/Strings.h"

namespace Qingya::GameLogic {

void DungeonsModel::CreateNewWorld(const CreateCfg&) {
    _dungeons.clear();
    _adventure.reset();
    LastYear = 0;
}

void DungeonsModel::UseData(const GlobalStorageSaveData& record) {
    // A record with a missing or blank uid is taken as it is; only a uid that is set and differs
    // from the current one requests the exit.
    if (const std::string owner = record.uid.value_or("");
        !IsBlank(owner) && owner != StaticHelper::Instance().uid) {
        SendEvent(ExitGameEvent());
    }
    LastYear = record.LastYear;
    _dungeons.clear();
    if (record._dungeons) {
        for (const auto& [id, data] : *record._dungeons) {
            _dungeons[id] = std::make_shared<Dungeon>(data);
        }
    }
}

void DungeonsModel::MakeData(GlobalStorageSaveData& record) {
    record.LastYear = LastYear;
    // Starts from an empty table, so maps left in the record from an earlier save do not linger.
    auto& saved = record._dungeons.emplace();
    for (const auto& [id, map] : _dungeons) {
        saved[id] = map->ToData();
    }
}

std::shared_ptr<Dungeon> DungeonsModel::GetDungeon(int id) const {
    return _dungeons.ValueOr(id, nullptr);
}

bool DungeonsModel::SetDungeon(std::shared_ptr<Dungeon> map) {
    // Read before the move below empties `map`.
    const int id = map->ID;
    if (_dungeons.Contains(id)) {
        return false;
    }
    _dungeons[id] = std::move(map);
    return true;
}

} // namespace Qingya::GameLogic
