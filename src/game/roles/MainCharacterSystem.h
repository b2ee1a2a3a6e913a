#pragma once

#include "config/Enums.h"
#include "framework/architecture/Architecture.h"
#include "game/start/Contracts.h"

#include <string>

namespace Qingya::GameLogic {

class MainRole;

// Creates the player's character and raises its level.
class MainCharacterSystem final : public Velk::AbstractSystem, public IWorldSystem {
public:
    void CreateNewWorld(const CreateCfg& cfg) override;
    void NextYear() override {}
    void ReCoverRegister() override;

    // Grants experience, raised by insight, and returns how much arrived. One grant gains at most two
    // levels; the rest waits for the next.
    int AddXp(int addXp);
    // Gains one level if the experience is there.
    bool LevelUp();

    void ChangeXinFa(int id);
    // Sets the life's energy maximum from the character's stamina.
    void SetTl(int num);

    std::string GetAttrDesc(cfg::Role::AttrType type) const;

private:
    MainRole& Character();
    void AttachModels(MainRole& role);
    void WatchAscensionAttrs(MainRole& role);
    void RequestDuJieCheck();
};

} // namespace Qingya::GameLogic
