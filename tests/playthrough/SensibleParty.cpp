// How the sensible hand builds up the party and leads it through a dungeon.

#include "adventure/combat/Combat.h"
#include "adventure/combat/CombatModel.h"
#include "adventure/dungeon/DungeonsModel.h"
#include "game/items/PackageModel.h"
#include "game/partners/PartnersModel.h"
#include "game/team/TeamModel.h"
#include "game/team/TeamViewModel.h"
#include "platform/widgets/Widgets.h"
#include "playthrough/SensibleHand.h"
#include "views/adventure/dungeon/DungeonTreasureView.h"
#include "views/home/technique_choice/GongFaSelectView.h"
#include "views/partner/sheet/ItemDisplay.h"
#include "views/partner/sheet/PartnerEquipItemHandler.h"
#include "views/partner/sheet/PartnerView.h"
#include "views/partner/team/PartnerTeamListAdapter.h"

namespace Qingya::Playthrough {

using namespace Simulation;

namespace {

// The closest friends.
std::vector<PartnerPtr> WantedTeam() {
    // Works on a copy, so the sort leaves the model alone. It is stable, so that friends of equal
    // level keep the model's order and the answer doesn't change from one call to the next. The
    // min matters too: resizing two friends to a larger number of positions would append null
    // partners.
    auto friends = Model<PartnersModel>().NowFavoritePartner();
    std::ranges::stable_sort(friends, std::greater(), &Partner::FavoriteLevel);
    friends.resize(std::min(friends.size(), TeamModel::s_AllPositions.size()));
    return friends;
}

std::vector<PartnerPtr> SavedTeam() {
    std::vector<PartnerPtr> team;
    for (const auto& [position, partner] : Model<TeamModel>().Members()) {
        team.push_back(partner);
    }
    return team;
}

// Only who is in the team counts, not the positions. No friends and an empty team also match, so
// the hand doesn't wait for friends that nobody has.
bool IsTeamAsWanted() {
    return std::ranges::is_permutation(SavedTeam(), WantedTeam());
}

// An empty slot ranks at -1, so that even a piece of quality 0 is better than nothing.
int QualityOf(const EquipPtr& piece) {
    return piece ? static_cast<int>(View::ItemDisplay::ItemOf(*piece).Quality) : -1;
}

// The wearer is a bare pointer that keeps nobody alive, so a fitting is worked out anew when it is
// needed and not stored between moves.
struct Fitting {
    const Role* Wearer = nullptr;
    EquipPtr Piece;
};

// The best pieces go to the hero, then down the line.
std::optional<Fitting> NextFitting() {
    std::vector<const Role*> party{&Hero()};
    std::ranges::transform(SavedTeam(), std::back_inserter(party), &PartnerPtr::get);
    const auto pieces = View::ItemDisplay::SortedByQuality(Model<PackageModel>().Equipments());
    for (const Role* role : party) {
        for (const EquipPtr& piece : pieces) {
            // Strictly better, or two pieces of the same quality could be swapped for each other
            // forever and the party would never stop needing care. Over a worn piece of quality 3,
            // another 3 is passed by and a 4 is returned.
            if (QualityOf(piece) > QualityOf(role->InEquipEquipment(piece->Slot()))) {
                return Fitting{role, piece};
            }
        }
    }
    return {};
}

} // namespace

bool SensibleHand::PartyNeedsCare() {
    return !IsTeamAsWanted() || NextFitting();
}

// Each call does the first thing that is still to be done and leaves the rest to later moves: put
// away the tips, look at a technique once, settle the team, then fit the pieces. The team comes
// before the pieces because the saved team decides who may wear them.
bool SensibleHand::OnSheet() {
    const auto& sheet = *_screen->ViewObject()->Get<View::PartnerViewController>();
    if (Part("Tips") || Part("FabaoTips")) {
        return _finger.TapAny({"EquipTips", "FabaoTips"});
    }
    if (const auto technique = sheet.GongfaGridAdapter->List().CellAt(0);
        technique && !_session.HasSeen("GongFaDesView") && _finger.Tap(technique)) {
        return true;
    }
    const std::optional<Fitting> fitting = NextFitting();
    if (!Part("BtnTeam") || (IsTeamAsWanted() && !fitting)) {
        return _finger.Tap("BtnClose");
    }
    if (!IsTeamAsWanted()) {
        return _finger.Tap("BtnTeam");
    }
    // The checks above have returned unless the team is as wanted and a fitting exists, so the
    // optional holds a value from here on. Moving them would break that.
    if (sheet.RoleName->GetText() != fitting->Wearer->Name) {
        for (const auto& entry : sheet.Roles->Children()) {
            if (entry->Get<Text>("Name/Text")->GetText() == fitting->Wearer->Name) {
                return _finger.Tap(entry);
            }
        }
    }
    if (!Part("Equips")) {
        return _finger.TapAny({"EquipTab", "BtnPackage"});
    }
    return _finger.TapItem(*sheet.PartnerEquipList, fitting->Piece) && _finger.Tap("ButtonEquip");
}

// Compares two teams: the saved one decides whether the work is done, the seated one what is left
// to tap. Unwanted partners go first, which frees their seats. With A, B and C wanted and A and D
// seated, the moves tap D, B, C and then save; once the saved team matches, the next move closes
// the screen.
bool SensibleHand::OnTeam() {
    if (IsTeamAsWanted()) {
        return _finger.Tap("BtnClose");
    }
    auto& list = *Part("Partners")->Get<View::PartnerTeamListAdapter>();
    const auto& seated = Model<TeamViewModel>().TeamBatData;
    const std::vector<PartnerPtr> wanted = WantedTeam();
    for (const PartnerPtr& partner : seated) {
        if (partner && !std::ranges::count(wanted, partner)) {
            return _finger.TapItem(list, partner);
        }
    }
    for (const PartnerPtr& partner : wanted) {
        if (!std::ranges::count(seated, partner)) {
            return _finger.TapItem(list, partner);
        }
    }
    return _finger.Tap("BtnSave");
}

bool SensibleHand::OnTechniques() {
    const auto& offer = _screen->FindParam<View::GongFaSelectViewParam>()->Skills;
    const auto cards = _screen->ViewObject()->GetComponentsInChildren<Toggle>();
    if (cards.empty()) {
        return false;
    }
    // A technique that isn't found gives the offer's size as its place, and the min below turns
    // that into the last card. With three cards, place 3 becomes 2.
    const auto place =
        std::ranges::find(offer, *_player->PickTechnique(offer, false), &Skill::Id) - offer.begin();
    return _finger.Tap(&cards[std::min(place, std::ssize(cards) - 1)]->Object());
}

bool SensibleHand::OnTreasures() {
    if (_finger.Tap("BtnWatchAd")) {
        return true;
    }
    const auto& offer = *_screen->FindParam<View::DungeonTreasureViewParam>();
    const auto cards = _screen->ViewObject()->GetComponentsInChildren<Toggle>();
    // Choosing takes two moves, one for the card and one for the button. A card that is already on
    // means that the first is done; without this check the hand would go on tapping cards.
    if (!offer.IsSelect || cards.empty() ||
        std::ranges::any_of(cards, [](const auto& card) { return card->IsOn(); })) {
        return _finger.Tap("BtnOk");
    }
    const auto place = std::ranges::find(offer.TreasureIds, _player->PickTreasure(offer.TreasureIds));
    return _finger.Tap(&cards.at(place - offer.TreasureIds.begin())->Object());
}

bool SensibleHand::OnDungeon() {
    const auto run = Model<DungeonsModel>().GetAdventure();
    if (!run) {
        return false;
    }
    // A new run starts with a fresh pathfinder, no chosen cell and no revivals spent. The weak
    // pointer doesn't keep an old run alive, and once expired it gives null, which can't equal the
    // run checked above.
    if (_run.lock() != run) {
        _run = run;
        _pathfinder = {};
        _cell.reset();
        _revivals = 0;
    }
    std::vector<const AdventureNode*> inReach;
    for (const AdventureNode& cell : run->GetMaps()) {
        if (cell.Status == AdventureNodeStatus::CanOpen) {
            inReach.push_back(&cell);
        }
    }
    // The choice stands while the map scrolls there.
    if (!_cell || std::ranges::count(inReach, *_cell, &AdventureNode::Index) == 0) {
        const AdventureNode* cell = inReach.empty() ? nullptr : _pathfinder.Pick(*run, inReach, _dice);
        if (!cell) {
            return _finger.Tap("BtnExit");
        }
        _cell = cell->Index();
    }
    // A failed tap keeps the choice, so the next move tries the same cell again instead of rolling
    // the dice for another.
    if (!_finger.Tap(Named(Part(fmt::format("Cell_{}", *_cell)), "Btn"))) {
        return false;
    }
    _cell.reset();
    return true;
}

// It watches the bars, since the winner's shield is paid back at the end.
bool SensibleHand::OnBattle() {
    if (const auto& battle = Model<CombatModel>().CurrentCombat) {
        const int pools = battle->Attacker.Hp->Value + battle->Attacker.Shield->Value;
        // The first number stays as the battle began and the second only falls. With 100 health
        // and 20 shield it starts at (120, 120); at 90 and no shield it is (120, 90), and a shield
        // paid back to 20 leaves it there. The loss noted is 30, not 10.
        _pools = _pools ? std::pair(_pools->first, std::min(_pools->second, pools)) : std::pair(pools, pools);
        _enemy = battle->Defender.FightObjectList.front().FighterType;
    }
    _latestTap = _session.Now();
    return false;
}

bool SensibleHand::OnBattleResult() {
    // The exchange empties the pools, so a battle is noted once even if the result stays up for
    // several moves, and the next battle starts its own count.
    if (const auto pools = std::exchange(_pools, {})) {
        _pathfinder.NoteBattle(_enemy, pools->first - pools->second);
    }
    return _finger.Tap("BtnConform");
}

} // namespace Qingya::Playthrough
