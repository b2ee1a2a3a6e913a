/*
 * Sets up a game whose saves stay in memory and plays lives on it, doing what the menus between
 * two lives do. The constructor prepares the log, the tables and the save store and notes the
 * opening story. PlayLife then spends the soul, starts the achievements afresh, sets the
 * difficulty, creates the world and hands over to Life. The player decides which upgrade to buy
 * and which cards to keep, and the outcome goes to the shared report.
 */
#include "simulate/Career.h"

#include "game/GameIds.h"
#include "game/achievements/AchieveSystem.h"
#include "game/creation/CreateRoleModel.h"
#include "game/difficulty/Commands.h"
#include "game/helpers/StaticHelper.h"
#include "game/items/ItemHelper.h"
#include "game/plots/Commands.h"
#include "game/plots/StartPlotSystem.h"
#include "game/storage/MemoryGameSave.h"
#include "game/upgrades/Commands.h"
#include "game/world/Commands.h"
#include "simulate/Life.h"

namespace Qingya::Simulation {
namespace {

// Counts the redraws that are paid for. With the first deal that makes at most four hands,
// numbered 0 to 3 in ChooseBloodlines.
constexpr int MostRedraws = 3; // before anybody's patience ends

} // namespace

Career::Career(const ConfigFiles& tables, std::shared_ptr<RandomSource> rolls, Player& player, Report& report)
    : _application({.Random = std::move(rolls), .LogToStandardError = false}),
      _player(player),
      _report(report) {
    // The handler keeps a reference to the report, which must outlive this career. A life is added
    // to the report when it is over, so the one in progress is the size plus one.
    _application.OnLog.Add([&report](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error) {
            ++report.Errors;
            fmt::print(stderr, "Life {}: {}\n", report.Lives.size() + 1, line);
        }
    });
    StaticHelper::Instance().uid = "simulation";
    ConfigManager::Instance().Load(tables);
    DravArchitecture::UseSaveStore(std::make_shared<MemoryGameSave>());
    // Comes last because it already sends a command and asks a system, which need the tables and
    // the save store in place.
    ReadOpening();
}

void Career::ReadOpening() {
    Send<StartPlotCommand>(true);
    // Pages count from 1 and the first missing number ends the loop, so a gap would hide the pages
    // after it.
    for (int number = 1; const auto* page = System<StartPlotSystem>().GetStartPlotByPageNum(number);
         ++number) {
        for (const auto* paragraph : *page) {
            _report.SeenStoryRows.insert(paragraph->ID);
        }
    }
}

void Career::UnlockDifficulty(int level) {
    auto& difficulties = Model<DifficultModel>();
    // Difficulties are passed one after another, as if each had been won, until the unlocked one
    // reaches the level in the table. An unlocked difficulty already at or above it changes
    // nothing.
    for (const int last = Config().Difficult[level].Level; difficulties.UnlockedDiff() < last;) {
        Send<DifficultCommand>(difficulties.UnlockedDiff());
        difficulties.PassCurrentDifficult();
    }
}

void Career::GrantEveryUpgrade() {
    // Only the money is given, the sum of the costs in the table; the upgrades are still bought
    // with the usual command.
    for (const auto& grade : Config().HeavenElevate.DataList()) {
        ItemHelper::AddItemByFlag(ItemFlag::Soul, grade.ResComsum);
    }
    BuyUpgrades();
}

bool Career::PlayLife(int difficulty) {
    // Stuck until proven otherwise: the flag is cleared only once Live has returned, so both
    // handlers below leave it set.
    Report::Outcome outcome{.IsStuck = true};
    try {
        BuyUpgrades();
        System<AchieveSystem>().initEachGame();
        Send<DifficultCommand>(difficulty);
        // The cards are dealt and chosen while this argument is built, so before the world exists
        // but after the difficulty is set.
        Send<CreateNewWorldCommand>(CreateCfg{ChooseBloodlines(), difficulty, "青崖"});
        outcome.Ending = Life(_player, _report).Live();
        outcome.IsStuck = false;
    } catch (const Stuck& stuck) {
        fmt::print(stderr, "Life {} is stuck in year {}: {}.\n", _report.Lives.size() + 1, Year(),
                   stuck.what());
    } catch (const std::exception& failure) {
        Log::Exception(failure);
    }
    outcome.EndYear = Year();
    _report.Lives.push_back(outcome);
    return !outcome.IsStuck;
}

void Career::BuyUpgrades() {
    while (true) {
        // Gathered again after each purchase, since that changes the soul left and the upgrade
        // bought. The player chooses which one to buy, not whether: buying goes on until nothing
        // is affordable.
        std::vector<AgainAttr> affordable;
        for (const auto& [kind, upgrade] : Model<HeavenMainModel>().RecordAttr) {
            if (!upgrade.IsManJi && ItemHelper::IsEnough(ItemFlag::Soul, upgrade.ConsumZhenYuanNum)) {
                affordable.push_back(upgrade);
            }
        }
        if (affordable.empty()) {
            return;
        }
        Send<TiShengButtomCommand>(_player.PickUpgrade(affordable));
    }
}

std::vector<int> Career::ChooseBloodlines() {
    auto& creation = Model<CreateRoleModel>();
    // With 10 stones of which 6 are promised to kept cards, 4 are left, and a card costing 5 is
    // not even shown to the player.
    const auto unpromised = [&] { return creation.TotalStoneNum() - creation.TotalComsumNum; };
    for (int redraws = 0;; ++redraws) {
        creation.DealCards();
        const bool isLastDraw = redraws == MostRedraws;
        for (int slot = 0; slot < CreateRoleModel::CardCount; ++slot) {
            const auto [id, isKept] = creation.RecordSelectId.at(slot);
            const auto& card = Config().Blood[id];
            // A card kept from an earlier hand is not asked about again.
            if (!isKept && card.BloodStoneCost <= unpromised()) {
                creation.SetPicked(slot, _player.KeepsBloodline(card, unpromised(), isLastDraw));
            }
        }
        const std::vector<int> kept = creation.PickedBloods();
        // A redraw has to be payable from stones not promised to kept cards, so this is checked
        // before PayForDeal.
        if (isLastDraw || kept.size() == CreateRoleModel::CardCount ||
            unpromised() < Config().Vertical.RefreashBloodNum) {
            return kept;
        }
        creation.PayForDeal();
    }
}

} // namespace Qingya::Simulation
