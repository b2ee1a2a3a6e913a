/*
 * Plays one life by sending the commands that the screens would send and letting the player answer
 * each choice. Live repeats LiveYear, which hears the world's stories, faces the demon when it is
 * due, runs errands until the player has had enough and ends the year. The game answers with
 * events, whose handlers mostly set a flag or queue a pop-up; the code that sent the command reads
 * the flag straight afterwards. Stuck is thrown when the game offers no way on or a counted loop
 * passes its limit.
 */
#include "simulate/Life.h"

#include "adventure/buildings/BuildingsModel.h"
#include "adventure/buildings/Commands.h"
#include "adventure/combat/CombatModel.h"
#include "adventure/combat/CombatSystem.h"
#include "adventure/dungeon/Commands.h"
#include "adventure/dungeon/DungeonSystem.h"
#include "adventure/dungeon/DungeonsModel.h"
#include "adventure/dungeon/Events.h"
#include "adventure/secret_place/ScreatPlaceModel.h"
#include "adventure/secret_place/ScreatPlaceSystem.h"
#include "adventure/tribulation/Commands.h"
#include "game/achievements/AchieveSystem.h"
#include "game/afterlife/Commands.h"
#include "game/items/ItemSystem.h"
#include "game/partners/Events.h"
#include "game/partners/PartnersModel.h"
#include "game/plots/BuildingPlotSystem.h"
#include "game/plots/Commands.h"
#include "game/plots/EndPlotSystem.h"
#include "game/plots/PartnerPlotSystem.h"
#include "game/plots/WorldPlotModel.h"
#include "game/plots/WorldPlotSystem.h"
#include "game/popups/TemporaryViewDataModel.h"
#include "game/roles/Events.h"
#include "game/storage/GameStorageSystem.h"
#include "game/team/TeamModel.h"
#include "game/techniques/Commands.h"
#include "game/techniques/Events.h"
#include "game/treasures/TreasureSystem.h"
#include "game/world/Commands.h"
#include "game/world/WorldSystem.h"

namespace Qingya::Simulation {
namespace {

constexpr float FrameSeconds = 1.0F / 60;
constexpr float CursorWidth = 2; // in percent of the track

// Whatever goes on for longer than this would go on for ever.
constexpr int MostStepsOfAStory = 200;
constexpr int MostErrandsOfAYear = 500;
constexpr int MostTapsOfARun = 500;
// Measured in battle time, so this is 36,000 steps of a sixtieth of a second.
constexpr float MostSecondsOfABattle = 600;

// Lets the next pop-up in the queue have its turn. One that is not closed would hold up those
// behind it, and LiveYear throws if any are left.
void ClosePopup() {
    DravArchitecture::Interface().SendEvent<OpenNextViewEvent>();
}

// The options that the dialog would not refuse.
std::vector<const IPlotNode*> OpenOptions(const IPlotNode& step) {
    auto& rules = System<BuildingPlotSystem>();
    std::vector<const IPlotNode*> open;
    for (const int id : step.ListEvent()) {
        if (const IPlotNode* option = rules.GetSelectPlot(&step, id); option && rules.CanRunPlot(*option)) {
            open.push_back(option);
        }
    }
    // The list is never returned empty, which Tell relies on when it dereferences the player's
    // pick.
    if (open.empty()) {
        throw Stuck(fmt::format("step {} has no option that can be taken", step.Id()));
    }
    return open;
}

std::vector<const AdventureNode*> CellsInReach(const IAdventure& run) {
    // Points into the map of the run, so the list must not outlive it; Explore gathers it afresh
    // for each tap.
    std::vector<const AdventureNode*> cells;
    for (const AdventureNode& cell : run.GetMaps()) {
        if (cell.Status == AdventureNodeStatus::CanOpen) {
            cells.push_back(&cell);
        }
    }
    return cells;
}

} // namespace

Life::Life(Player& player, Report& report) : _player(player), _report(report) {
    Listen();
}

// The handlers capture this life. Left registered, they would be called for the next life's events
// after this one is gone.
Life::~Life() {
    for (const auto& listener : _listeners) {
        listener->Unregister();
    }
}

template <class Event>
void Life::On(Action<const Event&> handler) {
    _listeners.push_back(DravArchitecture::Interface().RegisterEvent<Event>(std::move(handler)));
}

void Life::Listen() {
    // The offer is copied into the pop-up, because the event may be gone by the time the queue
    // gets to it.
    On<LevelUpEvent>(
        [this](const auto& event) { Queue([this, offer = event.SkillList] { ChooseTechnique(offer); }); });
    // The answer to RefreshGongFaCommand, read by ChooseTechnique as soon as that command returns.
    On<FillTreasureEvent>([this](const auto& event) { _redrawn = event.skills; });
    // Nothing to decide here: the empty pop-up only takes its turn in the queue and closes itself.
    On<FavoriteLevelUpEvent>([this](const auto&) { Queue([] {}); });
    On<StartDuJieEffectEvent>([this](const auto& event) { _strike = event.type; });

    // Only noted, since the event arrives while a cell is still being opened. Explore fights once
    // that command has returned, and treats the teleport below in the same way.
    On<StartCombatEvent>([this](const auto&) { _isBattleDue = true; });
    On<OpenTeleportEvent>([this](const auto& event) { _teleport = event.Index; });
    On<EquipRewardEvent>([](const auto& event) { System<ItemSystem>().AddEquipToPackage(event.Equips); });
    // Answered on the spot and not through Queue, so it has to close itself.
    On<OpenDungeonTreasureViewEvent>([this](const auto& event) {
        System<TreasureSystem>().AddTreasure(_player.PickTreasure(event.TreasureIds));
        ClosePopup();
    });
    // The exit is queued in either case. Unless the event is marked as enqueued, the queue is also
    // moved on here so that the exit gets its turn.
    On<DungeonFailEvent>([this](const auto& event) {
        Queue([] { Send<ExitDungeonCommand>(IAdventure::ExitByDefeat); });
        if (!event.isEnqueue) {
            ClosePopup();
        }
    });

    On<OpenHeavenViewEvent>([this](const auto&) { _isDead = true; });
    On<ShowEndPlotEvent>([this](const auto&) { _isCompleted = true; });
}

std::optional<cfg::EndPlotType> Life::Live() {
    _player.BeginLife();
    while (!_isDead && !_isCompleted) {
        LiveYear();
    }
    // Death is looked at first, so a life with both flags set counts as a death. It has no ending
    // to return.
    if (_isDead) {
        System<GameStorageSystem>().DeleteData();
        Judge(false);
        Send<ConfirmCommand>();
        return std::nullopt;
    }
    const cfg::EndPlotType ending = ReadEnding();
    Judge(true);
    Send<FinishConfirmCommand>();
    return ending;
}

void Life::LiveYear() {
    HearWorldStories();
    if (Model<WorldModel>().Stage() == WorldStage::TianMo) {
        FaceDemon();
    }
    // A story or the demon may have ended the life, and then there is no year left to spend or to
    // end.
    if (_isDead || _isCompleted) {
        return;
    }
    // By the year in which this dungeon opens, the life must have ended in death or in an ending.
    // FaceDemon has had its turn above, so still being here counts as stuck.
    if (!System<WorldSystem>().IsCanToNextYear() ||
        Year() >= Config().Dungeon[DungeonIds::TianMoJieSu].OpenYear) {
        throw Stuck("the year cannot end");
    }
    for (int done = 0;; ++done) {
        const std::vector<Errand> open = OpenErrands();
        // The year's errands end when none is open or when the player declines them all. The limit
        // is checked after the choice, so 500 errands may run and picking one more throws.
        const auto errand = open.empty() ? std::nullopt : _player.PickErrand(open);
        if (!errand) {
            break;
        }
        if (done == MostErrandsOfAYear) {
            throw Stuck("the year's errands never run out");
        }
        Run(*errand);
    }
    if (!Model<TemporaryViewDataModel>().ViewQueue().empty()) {
        throw Stuck("a pop-up was never shown");
    }
    Send<IsEnterNextYearCommand>();
}

void Life::Run(const Errand& errand) {
    using enum Errand::Kind;
    switch (errand.What) {
    case Travel:
        return Send<MoveBuildingCommand>(errand.Id);
    case Talk:
        // Qualified because the using enum above makes the plain name Talk mean the enumerator;
        // Dig and Explore below need the same.
        return Life::Talk(errand.Id);
    case Story:
        return PlayStory(errand.Id);
    case Tribulation:
        return FaceTribulation();
    case Dig:
        return Life::Dig();
    case Explore:
        return Life::Explore(errand.Id);
    case Sweep:
        return Send<BlitzDungeonCommand>(errand.Id);
    }
}

// Walks a story until there is no further step. The callers supply what differs between the
// tellers: next goes on from a plain step, select from a chosen option, and both return the
// following step or null. 200 steps may be shown; a 201st throws.
void Life::Tell(const IPlotNode* step, auto next, auto select) {
    for (int shown = 0; step; ++shown) {
        if (shown == MostStepsOfAStory) {
            throw Stuck(fmt::format("the story never gets past step {}", step->Id()));
        }
        _report.SeenStoryRows.insert(step->Id());
        step = step->NeedSelect() ? select(_player.PickOption(*step, OpenOptions(*step))->Id()) : next();
    }
}

void Life::HearWorldStories() {
    auto& teller = System<WorldPlotSystem>();
    auto& told = Model<WorldPlotModel>();
    Tell(
        teller.GetCurrentPlot(told), [&] { return teller.NextPlot(told); },
        [&](int id) { return teller.SelectNextPlot(told, id); });
}

void Life::Talk(int partnerId) {
    auto& teller = System<PartnerPlotSystem>();
    const PartnerPtr partner = Model<PartnersModel>().GetPartner(partnerId);
    // Sent first, because the current step handed to Tell is read straight afterwards.
    Send<StartPartnerPlotCommand>(partner);
    Tell(
        teller.GetCurrentPlot(partner->plot), [&] { return teller.NextPlot(partner->plot); },
        [&](int id) { return teller.SelectAB(partner->plot, id); });
    // Closing the talk lets pop-ups queued during it have their turn.
    ClosePopup();
}

void Life::PlayStory(int plotId) {
    auto& teller = System<BuildingPlotSystem>();
    // The errand carries only the id of the opening step. The building is taken to be the one
    // where the player stands, so the errand must have been listed there.
    const int buildingId = Model<BuildingsModel>().CurrentBuilding();
    const int subBuildingId = Config().PlotSubBuilding[plotId].SubBuildingId;
    BuildingPlot& told = Model<BuildingsModel>().GetBuilding(buildingId).Plot(subBuildingId);
    Send<StartBuildingPlotCommand>(buildingId, subBuildingId, plotId);
    Tell(
        teller.GetCurrentPlot(told), [&] { return teller.NextPlot(told); },
        [&](int id) { return teller.SelectAB(told, id); });
}

void Life::FaceTribulation() {
    const auto& sky = Model<DuJieModel>();
    Send<EnterDuJieViewCommand>();
    // The model is held by reference, so Level() shows the result of each round: strikes go on
    // until the realm differs from the one at the start.
    for (const int realm = sky.Level(); sky.Level() == realm;) {
        Send<ContinueDuJieCommand>(DuJieModel::TrackLength);
        Send<StartDuJieCommand>(_player.StopCursor(sky.BlueArea(), sky.GoldArea()), CursorWidth);
        // The strike was set by StartDuJieEffectEvent during the command before.
        Send<EnterNextDuJieCommand>(_strike);
        // A failure leaves by its own command and must not reach the ordinary exit below.
        if (_strike == cfg::ThunderAreaType::None) {
            return Send<ExitFailDuJieCommand>();
        }
    }
    Send<ExitDuJieCommand>();
}

void Life::Dig() {
    auto& hunt = Model<ScreatPlaceModel>();
    // Reads and clears the flag in one go, so the random layout is made for the first dig only and
    // later digs keep it.
    if (std::exchange(hunt.isFirstOpen, false)) {
        hunt.SetRandomPositon();
    }
    std::vector<int> positions;
    for (const ScreatGrid& cell : hunt.GridsAndStatus) {
        // UnCover marks the cells that can still be dug.
        if (cell.status == GridStatus::UnCover) {
            positions.push_back(cell.Pos);
        }
    }
    if (positions.empty()) {
        throw Stuck("the secret place has nowhere left to dig");
    }
    System<ScreatPlaceSystem>().Open(_player.PickDig(positions));
    // The hunt can also end without a treasure, and that id must not be added.
    if (hunt.isGetTreasure && hunt.TreasureId != TreasureSystem::NoTreasure) {
        System<TreasureSystem>().AddTreasure(hunt.TreasureId);
    }
}

void Life::FaceDemon() {
    for (const auto* dungeon : DungeonSystem::GetTianMoDungeon()) {
        // Compared for equality: LiveYear comes here once a year, so a dungeon is faced only in
        // the year it opens.
        if (dungeon->OpenYear == Year()) {
            Explore(dungeon->ID);
        }
    }
}

void Life::Explore(int dungeonId) {
    auto& dungeons = Model<DungeonsModel>();
    _player.PrepareParty();
    // Notes the party as prepared for a dungeon that has no record yet. It has to come before the
    // command that enters it.
    if (!dungeons.GetDungeon(dungeonId)) {
        NoteParty(dungeonId);
    }
    Send<EnterDungeonCommand>(dungeonId);
    const auto run = dungeons.GetAdventure();
    if (!run) {
        throw Stuck(fmt::format("dungeon {} cannot be entered", dungeonId));
    }
    // The model no longer has an adventure once the run is over, however it ended; that, or death,
    // stops the loop.
    for (int taps = 0; dungeons.GetAdventure() && !_isDead; ++taps) {
        if (taps == MostTapsOfARun) {
            throw Stuck(fmt::format("dungeon {} never ends", dungeonId));
        }
        const auto inReach = CellsInReach(*run);
        const AdventureNode* cell = inReach.empty() ? nullptr : _player.PickCell(*run, inReach);
        if (cell) {
            Send<ExploreNodeCommand>(cell->Index());
        } else if (Model<WorldModel>().Stage() == WorldStage::TianMo) {
            throw Stuck(fmt::format("dungeon {} has no way on", dungeonId));
        } else {
            // With no cell to open, or none the player wants, the party walks out. In the demon's
            // stage above there is no such escape.
            Send<ExitDungeonCommand>(IAdventure::ExitByEscape);
        }
        if (std::exchange(_isBattleDue, false)) {
            Fight();
        }
        // The offer holds for this tap only: it is cleared whether or not the player takes it.
        if (const auto teleport = std::exchange(_teleport, {}); teleport && _player.LeavesByTeleport(*run)) {
            Send<ExitDungeonCommand>(*teleport);
        }
    }
}

void Life::Fight() {
    auto& battles = System<CombatSystem>();
    const auto battle = Model<CombatModel>().CurrentCombat;
    const auto pools = [&] { return battle->Attacker.Hp->Value + battle->Attacker.Shield->Value; };
    const int before = pools();
    // Step is given a point in battle time, not a difference. Counting it from the start by frames
    // keeps rounding errors from piling up: frame 90 is start + 1.5.
    const float start = battle->time;
    int after = before;
    float seconds = 0;
    // The pools are read between the steps, since the last of them pays the winner's shield back.
    for (int frame = 1; battles.Step(*battle, start + static_cast<float>(frame) * FrameSeconds); ++frame) {
        // Not reached for the step that ends the battle. One that is over at its first step
        // reports 0 seconds and no loss.
        after = pools();
        seconds = static_cast<float>(frame) * FrameSeconds;
        _report.LongestBattle = std::max(_report.LongestBattle, seconds);
        if (seconds > MostSecondsOfABattle) {
            throw Stuck(fmt::format("a battle in dungeon {} never ends", battle->dungeonId));
        }
    }

    const FighterType enemy = battle->Defender.FightObjectList.front().FighterType;
    const std::string name = enemy == FighterType::Boss    ? "boss"
                             : enemy == FighterType::Elite ? "elite"
                                                           : "common";
    // The loss is measured against full pools, not those at the start: with maxima of 200 and 50,
    // falling from 240 to 190 is 50 / 250, or 20 percent.
    const int full = battle->Attacker.Hp->MaxValue + battle->Attacker.Shield->MaxValue;
    _report.Note(battle->dungeonId, name + "_s", seconds);
    _report.Note(battle->dungeonId, name + "_loss_percent",
                 100 * static_cast<float>(before - after) / static_cast<float>(full));
    _player.NoteBattle(enemy, before - after);
    // Comes last, because it may run queued pop-ups, such as the exit after a defeat.
    ClosePopup();
}

void Life::NoteParty(int dungeonId) {
    for (const AttrType type :
         {AttrType::LD, AttrType::GG, AttrType::QX, AttrType::WX, AttrType::ML, AttrType::WW}) {
        _report.Note(dungeonId, std::string(EnumName(type)), Hero().GetFinalRoleAttrValue(type));
    }
    _report.Note(dungeonId, "level", static_cast<float>(Hero().Level));
    _report.Note(dungeonId, "realm", static_cast<float>(Model<DuJieModel>().Level()));
    _report.Note(dungeonId, "stones", static_cast<float>(Stones()));
    _report.Note(dungeonId, "partners", static_cast<float>(Model<TeamModel>().Members().size()));
    _report.Note(dungeonId, "favour",
                 static_cast<float>(Model<PartnersModel>().GetAllPartnerFavoriteLevel()));
}

// Each pop-up closes itself after it has run, which moves the queue on to the next. It may run
// after the caller has returned, so it must own what it uses.
void Life::Queue(Action<> popup) {
    Model<TemporaryViewDataModel>().EnViewQueue([popup] {
        popup();
        ClosePopup();
    });
}

void Life::ChooseTechnique(const std::vector<Skill>& offer) {
    if (offer.empty()) {
        throw Stuck("a level has no technique to offer");
    }
    std::optional<int> chosen = _player.PickTechnique(offer, true);
    // No answer asks for a redraw. The flag passed to PickTechnique tells whether one is still to
    // be had, and the second answer is sent on even if it is empty.
    if (!chosen) {
        Send<RefreshGongFaCommand>();
        chosen = _player.PickTechnique(_redrawn, false);
    }
    Send<OnOkCommand>(chosen);
}

cfg::EndPlotType Life::ReadEnding() {
    auto& ending = System<EndPlotSystem>();
    Send<StartEndPlotCommand>();
    // Each call to GetCurrPlot moves on by a page, as nothing else in the loop does, so another
    // call would skip one. The closing words are kept apart from the pages and read below.
    while (const auto* page = ending.GetCurrPlot()) {
        _report.SeenStoryRows.insert(page->ID);
    }
    if (!ending.GetEndPlot()) {
        throw Stuck("the ending has no closing words");
    }
    _report.SeenStoryRows.insert(ending.GetEndPlot()->ID);
    return ending.GetEndPlotType();
}

// The achievements are unlocked a frame later, and paid as their pop-up lists them.
void Life::Judge(bool isCompleted) {
    auto& achievements = System<AchieveSystem>();
    // The check is a task that needs frames to finish. The rest of a life only sends commands, so
    // the application is stepped here until it is done.
    for (const auto verdict = Spawn(App(), achievements.CheckAchieve(isCompleted)); !verdict.IsDone();) {
        App().Step(FrameSeconds);
    }
    achievements.GetFristUnLockAchieveDatas();
}

} // namespace Qingya::Simulation
