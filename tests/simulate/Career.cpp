#include "simulate/Career.h"

#include "game/GameIds.h"
#include "game/achievements/AchieveSystem.h"
#include "game/creation/CreateRoleModel.h"
#include "game/difficulty/Commands.h"
#include "game/helpers/RandomHelper.h"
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

constexpr int BloodlineSlots = 3;
constexpr int MostRedraws = 3; // before anybody's patience ends

} // namespace

Career::Career(const ConfigFiles& tables, std::shared_ptr<RandomSource> rolls, Player& player, Report& report)
    : _application({.Random = std::move(rolls), .LogToStandardError = false}),
      _player(player),
      _report(report) {
    _application.OnLog.Add([&report](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error) {
            ++report.Errors;
            fmt::print(stderr, "Life {}: {}\n", report.Lives.size() + 1, line);
        }
    });
    StaticHelper::Instance().uid = "simulation";
    ConfigManager::Instance().Load(tables);
    DravArchitecture::UseSaveStore(std::make_shared<MemoryGameSave>());
    ReadOpening();
}

void Career::ReadOpening() {
    Send<StartPlotCommand>(true);
    for (int number = 1; const auto* page = System<StartPlotSystem>().GetStartPlotByPageNum(number);
         ++number) {
        for (const auto* paragraph : *page) {
            _report.SeenStoryRows.insert(paragraph->ID);
        }
    }
}

void Career::UnlockDifficulty(int level) {
    auto& difficulties = Model<DifficultModel>();
    for (const int last = Config().Difficult[level].Level; difficulties.UnlockedDiff() < last;) {
        Send<DifficultCommand>(difficulties.UnlockedDiff());
        difficulties.PassCurrentDifficult();
    }
}

void Career::GrantEveryUpgrade() {
    for (const auto& grade : Config().HeavenElevate.DataList()) {
        ItemHelper::AddItemByFlag(ItemFlag::Soul, grade.ResComsum);
    }
    BuyUpgrades();
}

bool Career::PlayLife(int difficulty) {
    Report::Outcome outcome{.IsStuck = true};
    try {
        BuyUpgrades();
        System<AchieveSystem>().initEachGame();
        Send<DifficultCommand>(difficulty);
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
    const auto unpromised = [&] { return creation.TotalStoneNum() - creation.TotalComsumNum; };
    const int redrawPrice = Config().Vertical.RefreashBloodNum;
    std::vector<int> kept;
    for (int redraws = 0;; ++redraws) {
        std::vector<WeightObject<const cfg::Bloods::BloodCfg*>> pool;
        for (const auto& row : Config().Blood.DataList()) {
            if (row.UnlockDifficult <= Model<DifficultModel>().UnlockedDiff() &&
                !std::ranges::count(kept, row.ID)) {
                pool.emplace_back(&row, row.Weight);
            }
        }
        const bool isLastDraw = redraws == MostRedraws;
        for (const auto* card :
             RandomHelper::SampleWeightSize(pool, BloodlineSlots - static_cast<int>(kept.size()))) {
            if (card->BloodStoneCost <= unpromised() &&
                _player.KeepsBloodline(*card, unpromised(), isLastDraw)) {
                kept.push_back(card->ID);
                creation.TotalComsumNum += card->BloodStoneCost;
            }
        }
        if (isLastDraw || std::ssize(kept) == BloodlineSlots || unpromised() < redrawPrice) {
            return kept;
        }
        ItemHelper::AddItemByFlag(ItemFlag::BloodStone, -redrawPrice);
    }
}

} // namespace Qingya::Simulation
