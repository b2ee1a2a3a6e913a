/*
 * Matches what the player gains against what the game's events have announced. The start screen
 * registers the handlers and takes a first count of the holdings. From then on some events are
 * booked as payments at once, others raise a debt, and an audit compares two counts and uses the
 * screen tapped last to decide which payment a gain was. The tap must therefore be noted before
 * the audit that follows it.
 */
#include "playthrough/Ledger.h"

#include "adventure/buildings/Events.h"
#include "adventure/combat/Events.h"
#include "adventure/dungeon/Events.h"
#include "adventure/secret_place/ScreatPlaceModel.h"
#include "adventure/tribulation/DuJieModel.h"
#include "adventure/tribulation/Events.h"
#include "framework/ui/UIManager.h"
#include "game/GameIds.h"
#include "game/achievements/Events.h"
#include "game/items/ItemHelper.h"
#include "game/items/PackageModel.h"
#include "game/partners/PartnersModel.h"
#include "game/plots/Events.h"
#include "game/roles/Events.h"
#include "game/treasures/TreasuresModel.h"
#include "game/world/Events.h"
#include "simulate/Game.h"
#include "views/home/main/MainView.h"
#include "views/partner/popups/RewardItemView.h"

#include <fmt/ranges.h>

namespace Qingya::Playthrough {

using namespace Simulation;

namespace {

bool IsOpen(std::string_view name) {
    return std::ranges::count(Velk::UI().SortedViews(), name, &Velk::UIView::Name) > 0;
}

} // namespace

void Ledger::NoteOpening(const Velk::UIView& screen) {
    // An empty count also means that no handlers are registered. Without this check a second visit
    // to the start screen would register them again, and one event would be booked twice.
    if (!_held && screen.Name() == "StartView") {
        Listen();
        _held = Count();
    }
    // A new life may earn the same realm or year again, and debts of the old life lapse. The book
    // kept for good stays.
    if (const auto* main = screen.FindParam<View::MainViewParam>(); main && main->IsNew) {
        _inThisLife.clear();
        _owed.clear();
    }
    // A gift is known by its contents, so the same items in the same numbers count as the same
    // gift.
    if (const auto* gift = screen.FindParam<View::RewardItemViewParam>(); gift && !gift->External.empty()) {
        std::string contents;
        for (const auto& [id, count] : gift->External) {
            contents += fmt::format("{} of item {} ", count, id);
        }
        PayOnce(_forGood, "gift", contents);
    }
}

// Gifts and life rewards stay in the book kept for good, so they are still recognised after a
// restart. Dropping the count makes the next start screen register handlers anew.
void Ledger::Close() {
    _held.reset();
    _tapped.clear();
    _inThisLife.clear();
    _owed.clear();
}

// The handlers go with the application, which the ledger outlives.
template <class Event>
void Ledger::On(Action<const Event&> handler) {
    DravArchitecture::Interface().RegisterEvent<Event>(std::move(handler));
}

void Ledger::Listen() {
    On<NextYearEvent>(
        [this](const auto&) { PayOnce(_inThisLife, "income", fmt::format("year {}", Year())); });
    // The year's video is offered anew to whoever has asked to end the year, and then stayed.
    On<IsEnterNextYearEvent>(
        [this](const auto&) { _inThisLife.erase(fmt::format("energy year {}", Year())); });
    // The level is the occasion: reaching level 4 twice in one life is a complaint.
    On<SuccDuJieEvent>(
        [this](const auto&) { PayOnce(_inThisLife, "realm", std::to_string(Model<DuJieModel>().Level())); });
    On<LevelUpEvent>([this](const auto&) { ++_owed["technique"]; });
    On<TreasureRewardEvent>([this](const auto&) { ++_owed["treasure"]; });
    On<OpenDungeonTreasureViewEvent>([this](const auto&) { ++_owed["treasure"]; });

    On<EnterDungeonEvent>([this](const auto&) { _inThisRun.clear(); });
    On<OpenDungeonNodeEvent>(
        [this](const auto& cell) { PayOnce(_inThisRun, "cell", std::to_string(cell.Index)); });
    On<StartCombatEvent>([this](const auto&) { ++_owed["battle"]; });
    On<CombatResultEvent>([this](const auto&) { PayOwed("battle"); });

    // A step of a story pays first and is recorded then. Two partners may have the same tale in one year.
    On<ShowRewardAttrToastEvent>([this](const auto&) { _isPayingStory = true; });
    Velk::TypeEventSystem::Global().Register<RecordPlotEvent>([this](const RecordPlotEvent& step) {
        const auto* row = Config().PlotWorld.GetOrDefault(step.plot);
        // The exchange stands first so that the flag falls with whichever step is recorded, even
        // one without a row or rewards. Further back it could be skipped, and the toast would be
        // put down to a later step.
        if (std::exchange(_isPayingStory, false) && row && !row->Rewards.empty() &&
            row->PlotType != cfg::Plots::PlotType::PartnerAttr) {
            PayOnce(_inThisLife, "story", fmt::format("step {} in year {}", step.plot, Year()));
        }
    });
}

Ledger::Holdings Ledger::Count() {
    Holdings held{.Treasures = static_cast<int>(Model<TreasuresModel>().GetTreasures().size()),
                  .Energy = Energy(),
                  .Year = Year()};
    for (const auto flag : {ItemFlag::Soul, ItemFlag::BloodStone}) {
        held.Currency += ItemHelper::GetItemByFlag(flag)->LeftNum();
    }
    if (const auto& hero = Model<MainCharacterModel>().SharedMainRole()) {
        for (const Skill& technique : hero->SkillData().Skills) {
            held.Stars += technique.Star();
        }
    }
    return held;
}

void Ledger::Audit() {
    if (!_held) {
        return;
    }
    // The new count becomes the baseline of the next audit, so a gain is judged once.
    const Holdings before = *std::exchange(_held, Count());
    // The achievements pay as their pop-up appears, whatever was tapped.
    if ((_tapped == "HeavenView" || _tapped == "FinishView") && _held->Currency > before.Currency &&
        !IsOpen("AchieveUnlockView")) {
        PayOnce(_forGood, "life", std::to_string(_report.LivesBegun));
    }
    // Going from 3 treasures to 5 makes two payments. Chests from one dig share its number, so a
    // second one in the same audit is a complaint.
    for (int count = before.Treasures; _tapped == "DungeonTreasureView" && count < _held->Treasures;
         ++count) {
        if (IsOpen("ScreatPlaceView")) {
            PayOnce(_inThisLife, "dig", std::to_string(Model<ScreatPlaceModel>().OpenTime));
        } else {
            PayOwed("treasure");
        }
    }
    // One choice settles one debt, however many stars it adds.
    if (_tapped == "GongFaSelectView" && _held->Stars > before.Stars) {
        PayOwed("technique");
    }
    // A gain across a change of year is not put down to the video. The key reads "energy year 5",
    // and the handler that offers the video anew erases exactly that text, so the two must change
    // together.
    if (_tapped == "ComWindowView" && _held->Energy > before.Energy && _held->Year == before.Year &&
        !IsOpen("CreateRoleView") && Model<WorldModel>().Stage() != WorldStage::Plot) {
        PayOnce(_inThisLife, "energy", fmt::format("year {}", Year()));
    }
    AuditEquipment();
}

// A piece is in the bag or on one character.
void Ledger::AuditEquipment() {
    std::vector<const Equip*> pieces;
    const auto add = [&](const auto& held) {
        std::ranges::transform(held, std::back_inserter(pieces), &EquipPtr::get);
    };
    add(Model<PackageModel>().Equipments());
    if (const auto& hero = Model<MainCharacterModel>().SharedMainRole()) {
        add(hero->Equipment());
    }
    for (const PartnerPtr& partner : Model<PartnersModel>().Partner()) {
        add(partner->Equipment());
    }
    // Sorting the addresses brings two mentions of one piece side by side, where the search for
    // equal neighbours finds them.
    std::ranges::sort(pieces);
    if (std::ranges::adjacent_find(pieces) != pieces.end()) {
        _complain("A piece of equipment is owned twice.");
    }
}

void Ledger::PayOnce(Book& book, const std::string& kind, const std::string& occasion) {
    // A repeated payment is counted too. SensibleHand reads the "income" count as its measure of
    // years passed.
    ++_report.Rewards[kind];
    if (!book.insert(kind + " " + occasion).second) {
        _complain(fmt::format("Paid twice: {} {}.", kind, occasion));
    }
}

void Ledger::PayOwed(const std::string& kind) {
    ++_report.Rewards[kind];
    // The debt is compared before it is lowered: 1 becomes 0 and passes, 0 becomes -1 and is a
    // complaint. It is then set back to 0, or the next payment that is really due would be refused
    // as well.
    if (_owed[kind]-- == 0) {
        _owed[kind] = 0;
        _complain(fmt::format("Paid without being due: a {}.", kind));
    }
}

} // namespace Qingya::Playthrough
