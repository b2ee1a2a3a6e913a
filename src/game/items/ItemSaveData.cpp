/*
 * Holds item counts by id in memory and writes the whole map to one save file. Open has to run
 * first, since it fetches the save service that loading and saving go through. Setting, adding and
 * removing first check for the key, then save only if the caller asks.
 */
#include "game/items/ItemSaveData.h"

#include "framework/save/IGameSave.h"

namespace Qingya::GameLogic {
namespace {

constexpr auto ItemFileName = "ItemSaveData";

struct ItemFile {
    OrderedMap<int, int> Data;

    QINGYA_FIELDS(Data)
};

} // namespace

void ItemSaveData::Open() {
    _iGameSave = GetUtility<Velk::IGameSave>();
    LoadData();
}

void ItemSaveData::LoadData() {
    if (!_iGameSave->FileExists(ItemFileName)) {
        return;
    }
    // A failed read leaves Data as it was and skips the write.
    if (auto file = _iGameSave->Deserialize<ItemFile>(ItemFileName)) {
        Data = std::move(file->Data);
        SaveData();
    }
}

void ItemSaveData::SaveData() {
    _iGameSave->Serialize(ItemFileName, ItemFile{Data});
}

void ItemSaveData::SetData(int key, int value, bool isSave) {
    // Without this check the subscript would insert a missing id, as AddData relies on.
    if (Data.Contains(key)) {
        Data[key] = value;
        SaveIf(isSave);
    }
}

void ItemSaveData::AddData(int key, int value, bool isSave) {
    if (!Data.Contains(key)) {
        Data[key] = value;
        SaveIf(isSave);
    }
}

void ItemSaveData::RemoveData(int key, bool isSave) {
    if (Data.Remove(key)) {
        SaveIf(isSave);
    }
}

void ItemSaveData::SaveIf(bool isSave) {
    if (isSave) {
        SaveData();
    }
}

} // namespace Qingya::GameLogic
