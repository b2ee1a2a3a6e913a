#pragma once

#include <string>
#include <vector>

// What a model or system promises in order to take part in the years of a life and in its save.
// Taking a contract is not enough: WorldSystem lists who is called, and in which order.
namespace Qingya::GameLogic {

struct GlobalStorageSaveData;

// What the player chose for a new life.
struct CreateCfg {
    std::vector<int> bloods{};
    int difficult = 0;
    std::string name{};
};

// State that is reset for a new life and moves on with the year. All models go before any system.
class IWorldModel {
public:
    virtual ~IWorldModel() = default;

    virtual void CreateNewWorld(const CreateCfg& cfg) = 0;
    virtual void NextYear() = 0;
};

// Rules that act when a life or a year begins.
class IWorldSystem {
public:
    virtual ~IWorldSystem() = default;

    virtual void CreateNewWorld(const CreateCfg& cfg) = 0;
    virtual void NextYear() = 0;
    // The life was loaded instead of created: restore the listeners and links that a save cannot hold.
    virtual void ReCoverRegister() = 0;
};

// A model with a share in the run record.
class IStorageOperation {
public:
    virtual ~IStorageOperation() = default;

    // Replaces the model's state by the record's. A second call must not add to the first.
    virtual void UseData(const GlobalStorageSaveData& record) = 0;
    virtual void MakeData(GlobalStorageSaveData& record) = 0;
    virtual void ClearData() = 0;
};

} // namespace Qingya::GameLogic
