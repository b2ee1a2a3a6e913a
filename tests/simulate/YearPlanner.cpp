/*
 * Decides what to do next in a year by giving each errand a worth in points of the battle
 * attributes, with plain training as the yardstick. Best weighs the errands of the current
 * building against the most rewarding journey, and Plan estimates what a visit would yield with
 * the energy and stones at hand. The temperament is rolled once in the constructor, while the
 * value of energy and the set of visited buildings are renewed when Best first sees a new year.
 * Pick must be asked again after each errand, since it plans no further than the next step.
 */
#include "simulate/YearPlanner.h"

#include "adventure/buildings/BuildingsModel.h"
#include "adventure/dungeon/DungeonSystem.h"
#include "adventure/dungeon/DungeonsModel.h"
#include "adventure/tribulation/DuJieModel.h"
#include "game/GameIds.h"
#include "game/partners/PartnersModel.h"
#include "game/team/TeamModel.h"
#include "simulate/Dice.h"

namespace Qingya::Simulation {
namespace {

using enum Errand::Kind;

// These four shape the temperament of a whole life and are rolled only on construction.
constexpr float ChanceToKeepApart = 0.15F;
constexpr float ChanceToStayMortal = 0.1F;
constexpr float ChanceToStayMortalAlone = 0.5F;
constexpr float ChanceToBeCurious = 0.2F;
constexpr int MostFavourOfTheAlone = 14;

// Worths, in sessions of plain training.
constexpr int EnergyOfASession = 10;
// So 200 stones weigh as much as one session, whether paid or received.
constexpr float SessionsPerStone = 1.0F / 200;
constexpr float SessionsPerSocialPoint = 0.45F; // in the first year; it falls to nothing by the last
constexpr float SessionsPerTalk = 2;
constexpr float SessionsPerTalkInPassing = 0.01F;
constexpr float SessionsPerCuriosity = 1.5F;
constexpr float SessionsPerItem = 2.5F;
constexpr float SessionsPerDig = 1.5F;
constexpr float SessionsPerTribulation = 10;
constexpr float SessionsPerTowerLoot = 3;
constexpr float SessionsPerFullTower = 3;
constexpr float SessionsPerTowerBoss = 2.5F;

constexpr float StrengthPreference = 1.15F;

// The opening year of this dungeon serves as the end of the scale on which social points lose
// their worth.
int LastYear() {
    return Config().Dungeon[DungeonIds::TianMoJieSu].OpenYear;
}

} // namespace

YearPlanner::YearPlanner(Dice& dice)
    : _keepsApart(dice.Chance(ChanceToKeepApart)),
      _staysMortal(dice.Chance(_keepsApart ? ChanceToStayMortalAlone : ChanceToStayMortal)) {
    for (const auto& row : Config().PlotSubBuilding.DataList()) {
        if (dice.Chance(ChanceToBeCurious)) {
            _curiosities.insert(row.ID);
        }
    }
}

std::optional<Errand> YearPlanner::Pick(const std::vector<Errand>& open) {
    const std::optional<Errand> errand = Best(open);
    // Curiosity is satisfied by one visit. From now on the story is worth only its rewards.
    if (errand && errand->What == Story) {
        _curiosities.erase(errand->Id);
    }
    return errand;
}

std::optional<Errand> YearPlanner::Best(const std::vector<Errand>& open) {
    // The exchange stores the current year and yields the previous one, so the two differ only on
    // the first call of a year. This has to come before any worth is asked for, as BeginYear sets
    // the value of energy.
    if (std::exchange(_year, Year()) != Year()) {
        BeginYear();
    }
    // From here on, the talks reported for this building are believed by ExpectedAt.
    _visited.insert(Model<BuildingsModel>().CurrentBuilding());

    std::vector<Errand> here;
    std::optional<Errand> journey;
    Visit away;
    for (const Errand& errand : open) {
        if (errand.What != Travel) {
            // Worth alone admits an errand, and Gain only ranks it. One that pays less than
            // training can thus still be chosen when nothing better is left.
            if (Worth(errand) > 0) {
                here.push_back(errand);
            }
        } else if (Visit visit = Plan(ExpectedAt(errand.Id), Energy() - errand.Energy);
                   visit.Gain > 0 && (!journey || visit.Gain > away.Gain)) {
            journey = errand;
            // The energy includes the way there, but the gain does not pay for it. That is why the
            // comparisons below subtract the price of the way.
            away = {visit.Gain, visit.Energy + errand.Energy};
        }
    }
    if (here.empty()) {
        return journey;
    }
    const Errand& best =
        *std::ranges::max_element(here, {}, [this](const Errand& errand) { return Gain(errand); });
    // The way is charged at the rate of training: at 0.5 points per energy, a way of 10 must be
    // repaid by a gain of more than 5.
    if (!journey || away.Gain <= _energyWorth * journey->Energy) {
        return best;
    }
    // What can be done here without spoiling the journey comes first.
    const float forgone = Plan(here, Energy()).Gain - Plan(here, Energy() - away.Energy).Gain;
    // With 30 energy left and a journey that takes 20, forgone is what 30 would earn here less
    // what 10 would. The journey has to bring more than that after its way is paid.
    const bool isWorthLeaving = away.Gain - _energyWorth * journey->Energy > forgone;
    // Even a journey worth leaving for waits while the best errand here fits beside it: 5 for the
    // errand and 20 for the journey stay within 30. The next call weighs the journey again.
    return !isWorthLeaving || (Gain(best) > 0 && best.Energy + away.Energy <= Energy()) ? best : journey;
}

// Plain training is whatever the sect offers more than once a year.
void YearPlanner::BeginYear() {
    // Who can be met is unknown again in a new year.
    _visited.clear();
    for (const Errand& errand : ErrandsAt(BuildingIds::ZongMen)) {
        if (errand.What == Story && errand.Times > 1) {
            const auto& rewards = Config().PlotSubBuilding[errand.Id].Rewards;
            if (const auto* gain = rewards.front()->As<cfg::Plots::RewardAttr>()) {
                // A session that gives 5 points for 10 energy makes each energy worth 0.5. If no
                // such errand is found, the value of the year before remains.
                _energyWorth = gain->Value / static_cast<float>(errand.Energy);
            }
        }
    }
}

YearPlanner::Visit YearPlanner::Plan(std::vector<Errand> errands, int energy) const {
    // A greedy estimate: the highest gain goes first and is repeated as often as it is offered,
    // with no search for a better mix.
    std::ranges::stable_sort(errands, std::greater(), [this](const Errand& errand) { return Gain(errand); });
    Visit visit;
    int stones = Stones();
    for (const Errand& errand : errands) {
        const float gain = Gain(errand);
        for (int time = 0; time < errand.Times && gain > 0; ++time) {
            // An errand that no longer fits ends only its own repeats; a cheaper one further down
            // may still be added. Stones are counted down locally, so two purchases cannot spend
            // the same ones.
            if (visit.Energy + errand.Energy > energy || errand.Stones > stones) {
                break;
            }
            visit = {visit.Gain + gain, visit.Energy + errand.Energy};
            stones -= errand.Stones;
            // Ends the whole plan, so errands ranked below the tower add nothing to the estimate,
            // even if energy remains.
            if (errand.What == Explore || errand.What == Sweep) {
                return visit; // The tower opens once a year.
            }
        }
    }
    return visit;
}

std::vector<Errand> YearPlanner::ExpectedAt(int buildingId) const {
    std::vector<Errand> errands = ErrandsAt(buildingId);
    // Before the first visit of the year, the talks are replaced by a guess: one for each partner
    // who belongs to this building and whose first year has come. The plan therefore does not draw
    // on who is really there.
    if (!_visited.contains(buildingId)) {
        std::erase_if(errands, [](const Errand& errand) { return errand.What == Talk; });
        for (const PartnerPtr& partner : Model<PartnersModel>().Partner()) {
            if (partner->BuildingId() == buildingId && partner->ShowYear() <= Year()) {
                errands.push_back({.What = Talk, .Id = partner->ID()});
            }
        }
    }
    return errands;
}

float YearPlanner::Training() const {
    return _energyWorth * EnergyOfASession;
}

float YearPlanner::Worth(const Errand& errand) const {
    const float price = Training() * SessionsPerStone * static_cast<float>(errand.Stones);
    switch (errand.What) {
    case Talk:
        return TalkWorth(errand.Id);
    case Story:
        return StoryWorth(errand.Id) - price;
    case Tribulation: {
        // Looks one level ahead, as it is the coming tribulation that would end mortal life.
        // Whoever stays mortal gives that one no worth, but still faces those before it.
        const bool ascends = Model<DuJieModel>().Level() + 1 >= DuJieModel::MortalMaxLevel;
        return ascends && _staysMortal ? 0 : Training() * SessionsPerTribulation;
    }
    case Dig:
        return Training() * SessionsPerDig;
    case Explore:
    case Sweep:
        return TowerWorth(errand.Id);
    // A journey has no worth of its own; Best values it by what Plan finds at its end.
    case Travel:
        break;
    }
    return 0;
}

float YearPlanner::StoryWorth(int plotId) const {
    using namespace cfg::Plots;
    float worth = _curiosities.contains(plotId) ? Training() * SessionsPerCuriosity : 0;
    for (const auto& reward : Config().PlotSubBuilding[plotId].Rewards) {
        if (const auto* attr = reward->As<RewardAttr>()) {
            // The hero's bonus comes on top of each such reward, so 3 points with a bonus of 1
            // count as 4.
            worth +=
                AttrWorth(attr->Type) * (attr->Value + Hero().WhenAtachiveAtrAddValue.ValueOr(attr->Type, 0));
        } else if (const auto* energy = reward->As<RewardEnergy>()) {
            worth += _energyWorth * static_cast<float>(energy->Num);
        } else if (const auto* stones = reward->As<RewardStone>()) {
            worth += Training() * SessionsPerStone * static_cast<float>(stones->Num);
        } else if (const auto* item = reward->As<RewardItem>()) {
            // Equipment is bought only when it is finer than what the hero wears in its place.
            const auto* model = Config().Equip.GetOrDefault(item->Id);
            // An item that is no equipment has no model and so leaves worn null, and the test
            // below then stops before it reads the model. An empty slot takes the same path, so
            // both count at the full worth of an item.
            const EquipPtr worn = model ? Hero().InEquipEquipment(model->Slot) : nullptr;
            if (!worn || Config().Equip[worn->Id].ItemID_Ref->Quality < model->ItemID_Ref->Quality) {
                worth += Training() * SessionsPerItem;
            }
        }
    }
    return worth;
}

// Of the three that count in battle, the one that lags is worth the most.
float YearPlanner::AttrWorth(AttrType type) const {
    using enum cfg::Role::AttrType;
    // Halfway to the last year, a social point is worth 0.225 sessions instead of 0.45.
    if (type != LD && type != GG && type != QX) {
        return Training() * SessionsPerSocialPoint *
               (1 - static_cast<float>(Year()) / static_cast<float>(LastYear()));
    }
    // The floor of 1 keeps an attribute of zero from dividing by zero below.
    const auto value = [](AttrType kind) { return std::max(Hero().Attrs.GetRoleAttrValue(kind), 1.0F); };
    const float mean = (value(LD) + value(GG) + value(QX)) / 3;
    // With LD at 10, GG at 20 and QX at 30 the mean is 20: a point of LD is worth about 1.63, one
    // of GG 1 and one of QX about 0.82. The root softens the pull towards the weakest.
    return std::sqrt(mean / value(type)) * (type == LD ? StrengthPreference : 1);
}

float YearPlanner::TalkWorth(int partnerId) const {
    const auto& partners = Model<PartnersModel>();
    const PartnerPtr partner = partners.GetPartner(partnerId);
    // A partner is cold if any of those who exclude them is already a friend.
    const bool isCold = std::ranges::any_of(partner->ExclusiveId(), [&](int id) {
        const PartnerPtr rival = partners.GetPartner(id);
        return rival && rival->IsFavorite();
    });
    const bool isSpare =
        !partner->IsFavorite() && partners.NowFavoritePartner().size() >= TeamModel::s_AllPositions.size();
    // For one who keeps apart, talks lose their worth once the seats are full or the favour of all
    // partners adds up to 14. A worth of zero keeps the talk out of the choice altogether.
    const bool isOneTooMany = isSpare || partners.GetAllPartnerFavoriteLevel() >= MostFavourOfTheAlone;
    if (partner->IsFavoriteFull() || (_keepsApart && isOneTooMany)) {
        return 0;
    }
    // A friend's rival is worth no journey, nor is a stranger once the team is full.
    return Training() * (isCold || isSpare ? SessionsPerTalkInPassing : SessionsPerTalk);
}

// The newest dungeon has the finest loot; an older one is worth a return for its boss's treasure.
float YearPlanner::TowerWorth(int dungeonId) const {
    // Only dungeons that are already open compete, so one of a later year does not devalue this
    // one.
    const bool isNewest = std::ranges::none_of(DungeonSystem::GetLiuDaoDungeon(), [&](const auto* other) {
        return other->OpenYear <= Year() && other->OpenYear > Config().Dungeon[dungeonId].OpenYear;
    });
    // These values hold for a tower without a map: all enemies left and the boss alive.
    float enemiesLeft = 1;
    bool hasBoss = true;
    if (const auto map = Model<DungeonsModel>().GetDungeon(dungeonId)) {
        float enemies = 0;
        enemiesLeft = 0;
        for (const Node& node : map->Maps) {
            if (const auto* enemy = dynamic_cast<const ElementEnemy*>(node.NodeElement.get())) {
                ++enemies;
                enemiesLeft += enemy->Dead ? 0 : 1;
                // Once a dead boss has been found, the flag stays false for the rest of the map.
                hasBoss = hasBoss && !(enemy->Dead && node.Holds(typeid(ElementBoss)));
            }
        }
        enemiesLeft /= enemies;
    }
    const float loot = isNewest ? SessionsPerTowerLoot : 0;
    // The newest tower, untouched, comes to 3 + 3 + 2.5 = 8.5 sessions. An older one with half of
    // its enemies left and its boss dead is worth 1.5.
    return Training() * (loot + SessionsPerFullTower * enemiesLeft + (hasBoss ? SessionsPerTowerBoss : 0));
}

} // namespace Qingya::Simulation
