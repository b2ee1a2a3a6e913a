/*
 * Plays the game by looking up a habit for the screen on top and letting it make the next tap or
 * two. PlayUntil repeats Move until its goal holds, and gives up if lives and years stand still
 * for too long. Move fixes the screen that the habits read, runs Act, and falls back on a random
 * tap once nothing has worked for a while. Habits keep little state: a false answer means that
 * nothing was finished, and the same choice is made afresh from the game's models on the next
 * move.
 */
#include "playthrough/SensibleHand.h"

#include "game/GameIds.h"
#include "game/creation/CreateRoleModel.h"
#include "game/items/ItemHelper.h"
#include "game/upgrades/HeavenMainModel.h"
#include "platform/scene/Scenes.h"
#include "platform/widgets/Widgets.h"
#include "services/local/LocalBackend.h"

namespace Qingya::Playthrough {

using namespace Simulation;

namespace {

constexpr double SecondsOfPatience = 15; // more than a video takes
// No year takes this long.
constexpr double MostSecondsOfAYear = 3600;
constexpr int MostTapsOfAYear = 2000;

// A screen that winning does not need, and the way there.
struct Sight {
    const char* From;
    const char* Control;
    const char* Screen;
};
constexpr auto Sights = std::to_array<Sight>({
    {"StartView", "BtnAge", "AgeFitterView"},
    {"StartView", "BtnAchievement", "AchieveMainView"},
    {"StartView", "BtnStrength", "HeavenMainView"},
    {"CreateRoleView", "BtnBloodTips", "BloodTipsView"},
    {"MainView", "BtnRule", "NoticeView"},
    {"MainView", "BtnShowRumours", "RumoursView"},
    {"MainView", "ItemAttr", "AttrTipsView"},
    {"PartnerView", "XinfaSlot", "XinFaDesView"},
    {"PartnerView", "BtnTeam", "TeamView"},
    {"DungeonView", "BtnItem", "DungeonItemView"},
    {"ScreatPlaceView", "BtnTips", "TreasureHouseView"},
});

// Its place on the upgrade screen's wheel.
std::optional<int> CheapestUpgrade() {
    std::optional<int> cheapest;
    int limit = ItemHelper::GetItemByFlag(ItemFlag::Soul)->LeftNum();
    for (int place = 0; const auto& [kind, upgrade] : Model<HeavenMainModel>().RecordAttr) {
        // With 100 souls and costs of 80, 50 and 50, the limit falls from 100 to 79 to 49, and
        // place 1 is chosen. Lowering it to one below the cost makes the first of equals win.
        if (!upgrade.IsManJi && upgrade.ConsumZhenYuanNum <= limit) {
            cheapest = place;
            limit = upgrade.ConsumZhenYuanNum - 1;
        }
        // Places count upgrades that are full or too dear as well, since the number is the name of
        // the control to tap.
        ++place;
    }
    return cheapest;
}

// The notice board gives them away.
const auto& RedeemCodes() {
    return Services::LocalBackendSetting::Instance().redeemCodes;
}

} // namespace

SensibleHand::SensibleHand(Session& session, std::uint64_t seed)
    : _session(session), _finger(session), _dice(seed), _player(MakeSensiblePlayer(seed)) {}

void SensibleHand::Move() {
    _session.Photograph();
    // The habits read this handle, so they must run within Act. It is dropped again before the
    // move ends.
    _screen = _session.TopScreen();
    const double start = _session.Now();
    if (Act() || (start > _latestTap + SecondsOfPatience && Fumble())) {
        _latestTap = _session.Now();
    }
    _screen.reset();
    // A move without any input still has to pass a frame. Otherwise the clock would stand still,
    // and neither the patience nor the deadline in PlayUntil could ever run out.
    if (_session.Now() == start) {
        _session.Step();
    }
}

bool SensibleHand::PlayUntil(const Delegate<bool()>& goal) {
    Report& report = _session.Result();
    while (!goal()) {
        const int progress = Progress();
        const double deadline = _session.Now() + MostSecondsOfAYear;
        const int lastTap = report.Taps + MostTapsOfAYear;
        // Both limits start afresh whenever progress changes, so they bound a single year and not
        // the whole game. The goal is asked here too, since it may come true in the middle of a
        // year.
        while (!goal() && Progress() == progress) {
            if (_session.Now() > deadline || report.Taps > lastTap) {
                const auto screen = _session.TopScreen();
                _session.Fail(
                    fmt::format("There is no way on from {}.", screen ? screen->Name() : "the loader"));
                ++report.Stuck;
                return false;
            }
            Move();
        }
    }
    return true;
}

// Two lives begun, one ended and 30 incomes paid make 33. The value itself means nothing; callers
// compare it with an earlier one to see that a life or a year has moved on.
int SensibleHand::Progress() {
    const Report& report = _session.Result();
    const auto years = report.Rewards.find("income");
    return report.LivesBegun + report.Lives + (years == report.Rewards.end() ? 0 : years->second);
}

bool SensibleHand::Act() {
    static const std::map<std::string, bool (SensibleHand::*)()> Habits{
        {"StartView", &SensibleHand::OnStart},
        {"SettingView", &SensibleHand::OnSettings},
        {"HeavenMainView", &SensibleHand::OnUpgrades},
        {"CreateRoleView", &SensibleHand::OnCreation},
        {"HeavenView", &SensibleHand::OnLifesEnd},
        {"FinishView", &SensibleHand::OnLifesEnd},
        {"MainView", &SensibleHand::OnMap},
        {"ComWindowView", &SensibleHand::OnDialog},
        {"PlotView", &SensibleHand::OnStory},
        {"BuildingView", &SensibleHand::OnBuilding},
        {"SubBuildingView", &SensibleHand::OnPlace},
        {"ShengXianTaiView", &SensibleHand::OnPlatform},
        {"DuJieView", &SensibleHand::OnTribulation},
        {"EnterMiJingView", &SensibleHand::OnSecretGate},
        {"ScreatPlaceView", &SensibleHand::OnSecretPlace},
        {"PartnerView", &SensibleHand::OnSheet},
        {"TeamView", &SensibleHand::OnTeam},
        {"GongFaSelectView", &SensibleHand::OnTechniques},
        {"DungeonTreasureView", &SensibleHand::OnTreasures},
        {"DungeonView", &SensibleHand::OnDungeon},
        {"CombatView", &SensibleHand::OnBattle},
        {"CombatResultView", &SensibleHand::OnBattleResult},
    };
    // No screen on top means that the loader is still showing, and its buttons must be sought in
    // the whole window.
    if (!_screen) {
        return OnLoader();
    }
    // A screen that is not open or takes no input is left alone. The false answer lets a frame
    // pass before the next look.
    if (!_screen->IsOpen() || !_screen->ViewObject()->Get<CanvasGroup>()->Interactable) {
        return false;
    }
    // Sights come before the habit, because the habit may leave the screen for good.
    if (SeeSights(_screen->Name())) {
        return true;
    }
    if (const auto habit = Habits.find(_screen->Name()); habit != Habits.end()) {
        return (this->*habit->second)();
    }
    // Any other screen is read and left by its most promising button.
    return _finger.TapAny({"BtnResurrection", "BtnStart", "BtnContinue", "BtnConfirm", "BtnSure", "BtnClose",
                           "BtnBack", "BtnNext", "Button", "UIMask"});
}

bool SensibleHand::SeeSights(const std::string& screen) {
    // A sight drops out once its screen has been seen. If its control cannot be tapped, the next
    // one is tried, and with none left the habit takes over.
    return std::ranges::any_of(Sights, [&](const Sight& sight) {
        return screen == sight.From && !_session.HasSeen(sight.Screen) && _finger.Tap(sight.Control);
    });
}

// Something that the habits do not know is in the way, such as an item's tips.
bool SensibleHand::Fumble() {
    // Noted even if the tap fails, so that blind taps stay a full spell of patience apart.
    _latestTap = _session.Now();
    const auto controls = _session.Window().Tappable();
    return !controls.empty() && _finger.Tap(_dice.Pick(controls));
}

bool SensibleHand::OnLoader() {
    for (const auto& control : _session.Window().Controls()) {
        const std::string& name = control->Name();
        if ((name == "BtnOk" || name == "BtnVisitor" || name == "BtnClose") && _finger.Tap(control)) {
            return true;
        }
    }
    return false;
}

// The order matters: first all codes are redeemed in the settings, then upgrades are bought while
// one is affordable, and then the game is entered.
bool SensibleHand::OnStart() {
    if (_codesTried < RedeemCodes().size()) {
        return _finger.Tap("BtnSettings");
    }
    return _finger.Tap(CheapestUpgrade() ? "BtnStrength" : "BtnEnter");
}

bool SensibleHand::OnSettings() {
    if (_codesTried < RedeemCodes().size()) {
        // The code must be in the field before the button is tapped. If either fails, the counter
        // stays and the same code is tried again on the next move.
        if (!_finger.Type("Input", RedeemCodes()[_codesTried].code) || !_finger.Tap("BtnUse")) {
            return false;
        }
        ++_codesTried;
        _session.Wait(1);
        return true;
    }
    // The first button is tried if the life is to be given up. If it cannot be tapped, the
    // settings are closed.
    return (WantsToGiveUp() && _finger.Tap("BtnDown")) || _finger.Tap("BtnClose");
}

bool SensibleHand::OnUpgrades() {
    const std::optional<int> place = CheapestUpgrade();
    // The upgrade is selected by its place and then bought. After a failed second tap the next
    // move selects it again.
    return place ? _finger.Tap(std::to_string(*place)) && _finger.Tap("BtnUpgrade") : _finger.Tap("BtnBack");
}

bool SensibleHand::OnCreation() {
    if (_finger.Tap("BtnWatchAd")) {
        return true;
    }
    const auto& creation = Model<CreateRoleModel>();
    // Falls below zero when the chosen cards cost more than there is: 10 stones and cards for 12
    // leave -2.
    const int unpromised = creation.TotalStoneNum() - creation.TotalComsumNum;
    for (int number = 1; const auto& card : creation.RecordSelectId) {
        const bool isWorthIt =
            card.ID != BloodIds::TianShaZhiTi && Config().Blood[card.ID].BloodStoneCost <= unpromised;
        // At -2 the first chosen card is tapped to drop it; at 3 the first unchosen card that
        // costs 3 or less is taken. One tap a move is enough, because the sum is worked out anew
        // each time.
        if (card.IsSelect ? unpromised < 0 : isWorthIt) {
            return _finger.Tap(std::to_string(number));
        }
        ++number;
    }
    // Reached once no card needs changing, so the choice is settled before the life begins.
    return _finger.Tap("BtnRandomName") && _finger.Tap("BtnForward");
}

bool SensibleHand::OnLifesEnd() {
    // If the button drawn cannot be tapped, the next move draws again.
    return _finger.Tap(_dice.Chance(0.5F) ? "BtnWatchAd" : "BtnConfirm");
}

// Whoever has only ever won has yet to see the afterlife.
bool SensibleHand::WantsToGiveUp() {
    const Report& report = _session.Result();
    // A life must be running and past its first year, or there would be nothing to give up. Once
    // the afterlife has been seen, this stays false.
    return report.Completed > 0 && report.LivesBegun > report.Lives && !_session.HasSeen("HeavenView") &&
           Year() > WorldModel::FirstYear;
}

} // namespace Qingya::Playthrough
