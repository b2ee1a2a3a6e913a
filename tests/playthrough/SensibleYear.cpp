// How the sensible hand spends a year: the map, the buildings and their places.

#include "adventure/buildings/BuildingSystem.h"
#include "adventure/buildings/BuildingsModel.h"
#include "adventure/dungeon/DungeonsModel.h"
#include "adventure/secret_place/ScreatPlaceModel.h"
#include "platform/widgets/Widgets.h"
#include "playthrough/SensibleHand.h"
#include "views/adventure/tribulation/DuJieViewController.h"
#include "views/common/ComWindowView.h"
#include "views/partner/building/BuildingView.h"

namespace Qingya::Playthrough {

using namespace Simulation;
using enum Errand::Kind;

namespace {

// Counted in the dialogs and set back when a new run is met. Past it the revival is passed over
// for the dialog's other buttons.
constexpr int MostRevivalsOfARun = 5;
constexpr float ShortFrame = 1.0F / 60;
constexpr float CursorLeeway = 2; // in percent of the track

bool IsDemonYear() {
    return Model<WorldModel>().Stage() == WorldStage::TianMo;
}

int DemonSeal() {
    const auto& rows = Config().Building.DataList();
    return std::ranges::find(rows, cfg::Buildings::BuildingType::TIANMO,
                             &cfg::Buildings::BuildingCfg::BuildingType)
        ->ID;
}

// What the building's panel calls the partner or the place that an errand leads to.
std::string EntryFor(const Errand& errand) {
    if (errand.What == Talk) {
        return Config().Partner[errand.Id].Name;
    }
    if (errand.What == Explore || errand.What == Sweep) {
        return Config().Dungeon[errand.Id].Name;
    }
    if (errand.What == Story) {
        return Config().SubBuilding[Config().PlotSubBuilding[errand.Id].SubBuildingId].Name;
    }
    // Whatever is left is taken for a dig or a tribulation. A journey has no entry in a building
    // and must not get here; OnBuilding turns it away first.
    const auto isThePlace = errand.What == Dig ? &BuildingSystem::IsMiJing : &BuildingSystem::IsShengXianTai;
    return std::ranges::find_if(Config().SubBuilding.DataList(), isThePlace,
                                &cfg::Buildings::SubBuildingCfg::ID)
        ->Name;
}

} // namespace

// An errand stands until it is accomplished or no longer possible. None means that the year may end.
const Errand* SensibleHand::Plan() {
    // The exchange hands back the life planned for so far and stores the current one, so BeginLife
    // runs once for each life. The initial -1 matches no count, which makes the first call begin
    // one too.
    if (std::exchange(_plannedLife, _session.Result().LivesBegun) != _session.Result().LivesBegun) {
        _player->BeginLife();
    }
    const std::vector<Errand> open = IsDemonYear() ? std::vector<Errand>() : OpenErrands();
    // The list is built anew on each call, so the standing errand is recognised by its kind and
    // id.
    const auto isThePlan = [this](const Errand& errand) {
        return _errand && errand.What == _errand->What && errand.Id == _errand->Id;
    };
    const auto isASight = [this](const Errand& errand) {
        return (errand.What == Dig && !_session.HasSeen("ScreatPlaceView")) ||
               (errand.What == Sweep && !_session.HasSeen("SaoDangItemView"));
    };
    // A screen not yet seen goes before the standing errand. Otherwise the player is asked only
    // when the old errand is no longer open: a planned exploration that is still in the list
    // stays, whatever else has opened since. In a demon year the list is empty, which clears the
    // errand.
    if (const auto sight = std::ranges::find_if(open, isASight); sight != open.end()) {
        _errand = *sight;
    } else if (std::ranges::none_of(open, isThePlan)) {
        _errand = open.empty() ? std::nullopt : _player->PickErrand(open);
    }
    return _errand ? &*_errand : nullptr;
}

bool SensibleHand::Plans(Errand::Kind kind) {
    // Plan has to run first, since it may replace or clear the errand that is then read.
    return Plan() && _errand->What == kind;
}

// A tap that fails leaves the errand standing for the next move. Pointers from Plan lead into the
// member that is reset here, so they must not be read afterwards; the callers use theirs up while
// working out the argument.
bool SensibleHand::Accomplish(bool hasTapped) {
    if (hasTapped) {
        _errand.reset();
    }
    return hasTapped;
}

// The order is the priority: giving up, the party, the demon, energy, errands, and the next year
// only when none of these has anything left to do.
bool SensibleHand::OnMap() {
    if (Model<WorldModel>().Stage() == WorldStage::Plot) {
        return false;
    }
    if (WantsToGiveUp()) {
        return _finger.Tap("BtnSetting");
    }
    if (PartyNeedsCare()) {
        return _finger.Tap("BtnShowPartner");
    }
    const auto visit = [this](int id) {
        return _finger.Tap(Captioned(Part("MapRoot"), Config().Building[id].Name));
    };
    if (IsDemonYear()) {
        return visit(DemonSeal());
    }
    if (_finger.Tap("BtnAddEnergy")) {
        return true;
    }
    if (const Errand* errand = Plan()) {
        // Only a journey leads to another building. Every other errand is done in the one where
        // the hero is now.
        return visit(errand->What == Travel ? errand->Id : Model<BuildingsModel>().CurrentBuilding());
    }
    return _finger.Tap("BtnNextYear");
}

bool SensibleHand::OnDialog() {
    const std::string title = _screen->FindParam<ComWindowViewParam>()->TitleText;
    if (_revivals < MostRevivalsOfARun && _finger.Tap("BtnLife")) {
        ++_revivals;
        return true;
    }
    const auto run = Model<DungeonsModel>().GetAdventure();
    // These cases must come before the general list, which names BtnConfirm ahead of BtnLeft: a
    // life would be given up without the hand wanting it.
    if ((title == "传送阵" && run && _pathfinder.LeavesByTeleport(*run)) ||
        (title == "放弃此生" && !WantsToGiveUp())) {
        return _finger.Tap("BtnLeft");
    }
    return _finger.TapAny({"BtnWatchAd", "BtnConfirm", "BtnLeft", "BtnClose"});
}

// An option that is refused leaves the choice open for the next move.
bool SensibleHand::OnStory() {
    const auto options = Part("Options");
    return _finger.Tap(options ? &_dice.Pick(options->GetComponentsInChildren<Button>())->Object()
                               : Part("BtnNext"));
}

bool SensibleHand::OnBuilding() {
    const int building = _screen->FindParam<View::BuildingViewParam>()->BuildingId;
    if (IsDemonYear() && building == DemonSeal()) {
        return _finger.Tap("ItemSubBuilding");
    }
    const Errand* errand = Plan();
    if (!errand || errand->What == Travel || building != Model<BuildingsModel>().CurrentBuilding()) {
        return _finger.Tap("BtnClose");
    }
    // A talk is accomplished by this very tap. The other errands only open a further screen here,
    // and that screen still needs the errand to know what to do, so they must not be dropped yet.
    if (errand->What == Talk) {
        return Accomplish(_finger.Tap(Captioned(Part("Partners"), EntryFor(*errand))));
    }
    return _finger.Tap(Captioned(Part("SubBuildings"), EntryFor(*errand)));
}

bool SensibleHand::OnPlace() {
    const Errand* errand = Plan();
    // An empty caption stands for no errand, or for a kind that has no row here; either way the
    // place is closed.
    const std::string caption = !errand                   ? ""
                                : errand->What == Story   ? Config().PlotSubBuilding[errand->Id].Title
                                : errand->What == Explore ? "进入"
                                : errand->What == Sweep   ? "扫荡"
                                                          : "";
    const auto row = caption.empty() ? nullptr : Captioned(Part("Rows"), caption);
    return row ? Accomplish(_finger.Tap(row)) : _finger.Tap("BtnClose");
}

bool SensibleHand::OnPlatform() {
    return Plans(Tribulation) ? Accomplish(_finger.Tap("BtnConfirm")) : _finger.Tap("BtnClose");
}

// It aims at the gold, except that it misses once to see what happens.
bool SensibleHand::OnTribulation() {
    const auto& track = *_screen->ViewObject()->Get<View::DuJieViewController>();
    if (track.IsStop()) {
        return false;
    }
    const auto& sky = Model<DuJieModel>();
    const float cursor = track.Cursor().MiddlePos;
    // Distances are from the middle of an area. With the blue 30 wide around 50, the deliberate
    // miss waits for a cursor below 33 or above 67. Once the failure has been seen, a gold middle
    // of 50 is hit between 48 and 52.
    const bool isTheMoment =
        _session.HasSeen("FailDuJieView")
            ? std::abs(cursor - sky.GoldArea().MiddlePos) < CursorLeeway
            : std::abs(cursor - sky.BlueArea().MiddlePos) > sky.BlueArea().width / 2 + CursorLeeway;
    if (isTheMoment) {
        return _finger.Tap("BtnConfirm");
    }
    // A session's default frame of 0.1 seconds is as long as six of these, and the cursor could
    // jump right over the gold.
    _session.Step(ShortFrame);
    return false;
}

bool SensibleHand::OnSecretGate() {
    return _finger.Tap(Plans(Dig) ? "BtnEnter" : "BtnClose");
}

bool SensibleHand::OnSecretPlace() {
    // The chest comes before the plan is asked, because the dig that uncovered it has already been
    // dropped as accomplished, and without a new one the hand would go back.
    if (const auto chest = Part("TreasureEffect")) {
        return _finger.Tap(chest);
    }
    if (!Plans(Dig)) {
        return _finger.Tap("BtnBack");
    }
    std::vector<int> untouched;
    for (const ScreatGrid& cell : Model<ScreatPlaceModel>().GridsAndStatus) {
        if (cell.status == GridStatus::UnCover) {
            untouched.push_back(cell.Pos);
        }
    }
    // The player is asked only when there is a cell to choose from.
    return !untouched.empty() &&
           Accomplish(_finger.TapItem(*Part("Grids")->Get<RecyclingList>(), _player->PickDig(untouched)));
}

} // namespace Qingya::Playthrough
