#pragma once

#include "config/partners/Partner.h"
#include "game/partners/PartnerData.h"
#include "game/roles/Role.h"

namespace Qingya::GameLogic {

// One of the cast that every life meets: a role with a story and a favour track toward the main character.
class Partner final : public Role {
public:
    // A stranger at the start of a life, still without heart method and bloodlines.
    explicit Partner(const cfg::Partners::PartnerCfg& row);
    Partner(const cfg::Partners::PartnerCfg& row, const PartnerData& data);

    PartnerData ToData() const;

    // What the table says of it.
    const cfg::Partners::PartnerCfg& Cfg() const { return _cfg; }
    int ID() const { return _cfg.ID; }
    int ShowYear() const { return _cfg.ShowYear; }
    int BuildingId() const { return _cfg.BuildingId; }
    const std::vector<int>& ExclusiveId() const { return _cfg.ExclusiveId; }
    const std::string& AtlasName() const { return _cfg.IconAtlas; }
    const std::string& KeyName() const { return _cfg.IconId; }
    const std::vector<cfg::Role::AttrPair>& BaseAttrs() const { return _cfg.BaseAttrs; }
    std::string GetIcon() const override { return _cfg.IconId; }

    // Favour.
    bool IsFavorite() const { return FavoriteLevel > 0; }
    bool IsFavoriteFull() const;
    // The favour that the next level needs; 1 at the last level, so that a progress bar can divide by it.
    int NextFavoriteXp() const;
    bool IsTalk() const { return plot.RoundTalkTimes > 0; }

    // A partner keeps its first heart method: asking for a second throws.
    void ChangeXinFa(int id) override;
    // Whether that bloodline gives a partner attributes.
    static bool CheckBloodIsPartner(int id);

    int Favorite = 0; // toward the next level
    int FavoriteLevel = 0;
    PartnerPlot plot;
    bool IsShow = false;           // on the map this year
    bool YearAttrGrowCrit = false; // grew twice as much this year

private:
    void GetBloodAttrWhenAtachiveAtr(int bloodID) override;
    void GetBloodDirectAttr(int bloodID) override;

    const cfg::Partners::PartnerCfg& _cfg;
};

using PartnerPtr = std::shared_ptr<Partner>;

} // namespace Qingya::GameLogic
