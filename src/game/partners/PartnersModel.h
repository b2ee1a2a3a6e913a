#pragma once

#include "framework/architecture/Architecture.h"
#include "game/partners/Partner.h"
#include "game/start/Contracts.h"

#include <vector>

namespace Qingya::GameLogic {

// The living partners of this life, in table order.
class PartnersModel final : public Velk::AbstractModel, public IWorldModel, public IStorageOperation {
public:
    const std::vector<PartnerPtr>& Partner() const { return _partner; }
    // Null for one that is unknown or dead.
    PartnerPtr GetPartner(int id) const;
    // Those befriended.
    std::vector<PartnerPtr> NowFavoritePartner() const;
    int GetAllPartnerFavoriteLevel() const;

    void AddPartner(PartnerPtr partner) { _partner.push_back(std::move(partner)); }
    void AddPartners(const std::vector<PartnerPtr>& partners);
    // Leaves out a saved partner whose row the tables no longer have.
    void AddPartners(const std::vector<PartnerData>& saved);
    void PartnerDead(int id);

    void CreateNewWorld(const CreateCfg&) override { _partner.clear(); }
    void NextYear() override;

    void UseData(const GlobalStorageSaveData& record) override;
    void MakeData(GlobalStorageSaveData& record) override;
    void ClearData() override {}

private:
    std::vector<PartnerPtr> _partner;
};

} // namespace Qingya::GameLogic
