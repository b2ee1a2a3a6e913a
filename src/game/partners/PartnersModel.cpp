/*
 * Owns the list of living partners and answers lookups on it by walking it from the front.
 * PartnerSystem or a saved record fills the list, death removes entries, and a new year resets the
 * yearly marks. Handed-out pointers share the partner, so a change made through one shows here
 * too.
 */
#include "game/partners/PartnersModel.h"

#include "config/ConfigManager.h"
#include "game/helpers/SavedRow.h"
#include "game/storage/GlobalStorageSaveData.h"

#include <algorithm>

namespace Qingya::GameLogic {

PartnerPtr PartnersModel::GetPartner(int id) const {
    // The type needs its namespace because the member function Partner hides the name inside this
    // class.
    const auto found = std::ranges::find(_partner, id, &GameLogic::Partner::ID);
    return found == _partner.end() ? nullptr : *found;
}

std::vector<PartnerPtr> PartnersModel::NowFavoritePartner() const {
    std::vector<PartnerPtr> friends;
    std::ranges::copy_if(_partner, std::back_inserter(friends), &GameLogic::Partner::IsFavorite);
    return friends;
}

int PartnersModel::GetAllPartnerFavoriteLevel() const {
    int sum = 0;
    for (const PartnerPtr& partner : _partner) {
        sum += partner->FavoriteLevel;
    }
    return sum;
}

void PartnersModel::AddPartners(const std::vector<PartnerPtr>& partners) {
    _partner.insert(_partner.end(), partners.begin(), partners.end());
}

void PartnersModel::AddPartners(const std::vector<PartnerData>& saved) {
    for (const PartnerData& data : saved) {
        // The saved id finds the row again; the table values come from there, not from the record.
        if (const auto* row = FindSavedRow(Config().Partner, data.ID, "partner")) {
            AddPartner(std::make_shared<GameLogic::Partner>(*row, data));
        }
    }
}

void PartnersModel::PartnerDead(int id) {
    // An unknown id gives null, which matches no partner in the list, so nothing is removed.
    std::erase(_partner, GetPartner(id));
}

// Has to run before PartnerSystem::NextYear, which rolls YearAttrGrowCrit anew; the other way
// round the fresh result would be wiped. Resetting the talk count lets partners who have talked be
// shown again.
void PartnersModel::NextYear() {
    for (const PartnerPtr& partner : _partner) {
        partner->YearAttrGrowCrit = false;
        partner->plot.RoundTalkTimes = 0;
    }
}

void PartnersModel::UseData(const GlobalStorageSaveData& record) {
    // Cleared even when the record has no partners, and needed because AddPartners only appends.
    _partner.clear();
    if (record._partner) {
        AddPartners(*record._partner);
    }
}

void PartnersModel::MakeData(GlobalStorageSaveData& record) {
    // Starts a new empty list in the record, so saving twice does not double the partners.
    auto& saved = record._partner.emplace();
    for (const PartnerPtr& partner : _partner) {
        saved.push_back(partner->ToData());
    }
}

} // namespace Qingya::GameLogic
