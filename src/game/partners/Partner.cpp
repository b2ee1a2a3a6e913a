/*
 * Joins a fixed table row with the state that changes during a life. A partner is built either
 * fresh from the row or from saved data, and ToData produces that data again. The favour level
 * doubles as an index into the row's list of thresholds.
 */
#include "game/partners/Partner.h"

#include "config/ConfigManager.h"
#include "game/GameIds.h"

#include <stdexcept>

namespace Qingya::GameLogic {

// The row is kept by reference and must outlive the partner.
Partner::Partner(const cfg::Partners::PartnerCfg& row) : _cfg(row) {
    Name = row.Name;
    Attrs = AttrSystem::CreatePartnerAttrs(*this);
}

Partner::Partner(const cfg::Partners::PartnerCfg& row, const PartnerData& data)
    : Role(data, row.XinfaId),
      Favorite(data.Favorite),
      FavoriteLevel(data.FavoriteLevel),
      plot(data.plot),
      IsShow(data.IsShow),
      YearAttrGrowCrit(data.YearAttrGrowCrit),
      _cfg(row) {}

PartnerData Partner::ToData() const {
    // The values follow the field order of PartnerData, base part first; a new field needs its
    // place in both.
    return {Role::ToData(), Favorite, FavoriteLevel, plot.ToData(), ID(), IsShow, YearAttrGrowCrit};
}

bool Partner::IsFavoriteFull() const {
    // With 5 thresholds, levels 0 to 4 have a next one and level 5 is full.
    return FavoriteLevel >= std::ssize(_cfg.PredicateFavorability);
}

int Partner::NextFavoriteXp() const {
    return IsFavoriteFull() ? 1 : _cfg.PredicateFavorability.at(FavoriteLevel);
}

void Partner::ChangeXinFa(int id) {
    if (Xinfa != XinFaIds::None) {
        throw std::logic_error(Name + " has a heart method already.");
    }
    Xinfa = id;
}

bool Partner::CheckBloodIsPartner(int id) {
    // An unknown bloodline has no row and counts as false.
    const auto* row = Config().Blood.GetOrDefault(id);
    return row && row->Type == cfg::Bloods::BloodType::COMMON;
}

void Partner::GetBloodAttrWhenAtachiveAtr(int bloodID) {
    if (CheckBloodIsPartner(bloodID)) {
        Role::GetBloodAttrWhenAtachiveAtr(bloodID);
    }
}

void Partner::GetBloodDirectAttr(int bloodID) {
    if (CheckBloodIsPartner(bloodID)) {
        Role::GetBloodDirectAttr(bloodID);
    }
}

} // namespace Qingya::GameLogic
