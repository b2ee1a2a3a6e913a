#pragma once

#include "framework/architecture/Architecture.h"
#include "game/roles/Role.h"

namespace Qingya::GameLogic {

class ResModel;
class TreasuresModel;

// The player's character: a role that gains levels, and whose treasures and wealth multiply its attributes.
class MainRole final : public Role, public Velk::ICanGetModel {
public:
    // What Xp and GetNexLvXp read at the last level.
    static constexpr int NoMoreXp = -1;

    MainRole() = default;
    explicit MainRole(const MainRoleData& data);

    MainRoleData ToData() const;

    // Until this is called, final values are without the multipliers.
    void Attach(const TreasuresModel& treasuresModel, const ResModel& resModel);

    float GetFinalRoleAttrValue(AttrType type) const override;
    int GetNexLvXp() const;

    void ChangeXinFa(int id) override { Xinfa = id; }
    // The portrait chosen in the achievement book.
    std::string GetIcon() const override;

    int Level = 1;
    int Xp = 0; // toward the next level

private:
    Velk::IArchitecture& GetArchitecture() const override;

    float TreasureBonus(AttrType type) const;
    float WealthBonus(AttrType type) const;

    const TreasuresModel* _treasuresModel = nullptr;
    const ResModel* _resModel = nullptr;
};

using MainRolePtr = std::shared_ptr<MainRole>;

} // namespace Qingya::GameLogic
