#pragma once

#include "framework/architecture/Architecture.h"
#include "platform/core/OrderedMap.h"

namespace Qingya::Velk {
class IGameSave;
}

namespace Qingya::GameLogic {

// The item store's file: every count by item id. It outlives every life and carries no user id.
class ItemSaveData final : public Velk::AbstractModel {
public:
    // Takes the save store and reads the file. ItemHelper calls it before any model initialises.
    void Open();
    void LoadData();
    void SaveData();

    // Each does nothing where the id is missing (set, remove) or already there (add).
    void SetData(int key, int value, bool isSave);
    void AddData(int key, int value, bool isSave);
    void RemoveData(int key, bool isSave);

    OrderedMap<int, int> Data;

private:
    void SaveIf(bool isSave);

    Velk::IGameSave* _iGameSave = nullptr;
};

} // namespace Qingya::GameLogic
