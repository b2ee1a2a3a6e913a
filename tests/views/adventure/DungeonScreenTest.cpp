/*
 * Implements the shared steps of the dungeon tests: preparing the hero, entering a dungeon,
 * walking its map and answering the pop-ups on the way. Enter must come first, because it sets the
 * run that WalkUpTo searches and opens the view in which CellOf finds cells. Pass opens one cell
 * and hands over to WatchBattle and ConfirmResult when a fight starts. Two members link steps that
 * happen apart: _afterLastAction carries the combat state to WatchBattle, and _endVideo carries a
 * video's callback to EndVideo.
 */
#include "DungeonScreenTest.h"

#include "adventure/combat/CombatSystem.h"
#include "adventure/dungeon/Commands.h"
#include "adventure/dungeon/DungeonsModel.h"
#include "framework/manager/audio/AudioManager.h"
#include "game/attributes/AttrSource.h"
#include "game/helpers/StaticHelper.h"
#include "platform/assets/AssetCatalog.h"
#include "services/ads/IAd.h"
#include "views/adventure/combat/CombatResultView.h"
#include "views/adventure/combat/CombatView.h"
#include "views/adventure/dungeon/DungeonTreasureView.h"
#include "views/adventure/dungeon/DungeonView.h"
#include "views/common/ComWindowView.h"

#include <deque>
#include <set>

namespace Qingya::Testing {

using namespace View;

namespace {

// Keeps the reward callback instead of calling it, so a video lasts until the test ends it. It
// writes through a reference to the fixture's action, which must therefore outlive it; showing
// another video replaces the callback held.
class HeldVideo final : public Services::IAd {
public:
    explicit HeldVideo(Action<bool>& end) : _end(end) {}

private:
    void InitSDK() override {}
    void ClearAdCache() override {}
    void ShowVideoAd(Action<bool> onReward, std::string, std::string, Action<>, Action<>) override {
        _end = std::move(onReward);
    }
    std::vector<std::string> GetPlacementIds() const override { return {}; }

    Action<bool>& _end;
};

// Numbers are not rounded: a pool of 120.5 and 300.5 gives "120.5/300.5", and the bar must show
// exactly that.
std::string AsBarText(Vec2 pool) {
    return fmt::format("{}/{}", pool.x, pool.y);
}

} // namespace

void DungeonScreenTest::SetUp() {
    ScreenTest::SetUp();
    RoamYear(2);
    Boost(AttrType::LD, 50'000);
    Boost(AttrType::QX, 20'000);

    // Each action overwrites the record, so once a fight is over it holds the state after the
    // final action.
    Game().RegisterEvent<CombatDoActionEvent>(
        [this](const auto&) { _afterLastAction = System<CombatSystem>().GetCurrentCombatInfo(); });
}

void DungeonScreenTest::Boost(AttrType type, float amount) {
    Hero().AddValue(type, amount, AttrSource::Console);
}

void DungeonScreenTest::Enter(int dungeonId) {
    // Both resets precede the command, so every entry starts from the same energy and year mark
    // whatever an earlier one left.
    Res().Energy.ResetValue();
    Model<DungeonsModel>().LastYear = 0;
    Send<EnterDungeonCommand>(dungeonId);
    run = Model<DungeonsModel>().GetAdventure();
    Open<DungeonView>(DungeonViewParam{.Adventure = run});
}

Handle<SceneObject> DungeonScreenTest::CellOf(const AdventureNode& node) {
    return UI().GetSingletonView<DungeonView>()->ViewObject()->Get(
        fmt::format("Map/MapRoot/Cell_{}", node.Index()));
}

void DungeonScreenTest::TapCell(const AdventureNode& node) {
    const Vec2 offCentre = CellOf(node)->WorldPosition() - window.Find("Map")->WorldPosition();
    // A cell more than 500 above or below the middle is scrolled there first: one at +700 lowers
    // the offset by 700. The cell's position is then looked up afresh for the tap.
    if (std::abs(offCentre.y) > 500) {
        const auto map = window.Find("Map")->Get<ScrollView>();
        map->SetOffset(map->Offset() - Vec2{0, offCentre.y});
    }
    window.Tap(CellOf(node)->Get("Btn"));
    Settle();
}

// Searches breadth first from the cells that can be opened now, through closed ones, so the way
// found has the fewest steps. For a way A, B, C with the wanted element in C, it passes A and B
// and returns C still unopened.
const AdventureNode& DungeonScreenTest::WalkUpTo(const std::type_info& elementClass) {
    std::deque<std::vector<const AdventureNode*>> ways;
    std::set<const AdventureNode*> seen;
    for (const AdventureNode& node : run->GetMaps()) {
        if (node.Status == AdventureNodeStatus::CanOpen) {
            ways.push_back({&node});
        }
    }
    for (; !ways.empty(); ways.pop_front()) {
        std::vector<const AdventureNode*> way = ways.front();
        const AdventureNode& end = *way.back();
        if (end.Node->Holds(elementClass)) {
            way.pop_back();
            for (const AdventureNode* step : way) {
                Pass(*step);
            }
            return end;
        }
        for (const auto& [direction, next] : run->LinkNodes(end)) {
            // A closed cell is queued once only, which keeps the search finite on a map with
            // loops.
            if (next->Status == AdventureNodeStatus::Close && seen.insert(next).second) {
                ways.emplace_back(way).push_back(next);
            }
        }
    }
    throw std::runtime_error("The map has no such cell left.");
}

// A cell may open a fight, a treasure, a window or nothing at all; whichever comes is dealt with
// before the cell is checked as opened.
void DungeonScreenTest::Pass(const AdventureNode& node) {
    TapCell(node);
    if (IsOpen<CombatView>()) {
        WatchBattle();
        ConfirmResult();
    } else if (IsOpen<DungeonTreasureView>()) {
        Tap("BtnOk");
    } else if (IsOpen<ComWindowView>()) {
        Tap("留下");
    }
    ASSERT_EQ(node.Status, AdventureNodeStatus::Opened);
}

void DungeonScreenTest::WatchBattle() {
    ASSERT_TRUE(app.StepUntil([] { return IsOpen<CombatResultView>(); }, 300));
    // The bars are read two steps after the result appears, and must match the state recorded at
    // the last action.
    app.Step(2);
    EXPECT_EQ(TextOf("AttackTeam/Bars/Hp/Text"), AsBarText(_afterLastAction.AttackerTeam.HP));
    EXPECT_EQ(TextOf("AttackTeam/Bars/Shield/Text"), AsBarText(_afterLastAction.AttackerTeam.Shield));
    EXPECT_EQ(TextOf("DefenderTeam/Bars/Hp/Text"), AsBarText(_afterLastAction.DefendTeam.HP));
    EXPECT_EQ(TextOf("DefenderTeam/Bars/Shield/Text"), AsBarText(_afterLastAction.DefendTeam.Shield));
}

void DungeonScreenTest::ConfirmResult() {
    Tap("BtnConform");
    LearnTechniques();
}

void DungeonScreenTest::TakeCard(int index) {
    window.Tap(window.Find("TreasuresRoot")->Child(index));
    Tap("BtnOk");
    LearnTechniques();
}

void DungeonScreenTest::LearnTechniques() {
    // Offers can follow one another, so the first card is taken until none is left. Settling lets
    // the answered offer go before the next search; with no offer this does nothing.
    while (const auto offer = window.Find("Offer/Cards")) {
        window.Tap(offer->Child(0));
        Settle();
    }
}

void DungeonScreenTest::RequireVideos() {
    StaticHelper::Instance().BFreeAD = false;
    Game().RegisterUtility<Services::IAd>(std::make_shared<HeldVideo>(_endVideo));
}

void DungeonScreenTest::EndVideo(bool isEarned) {
    ASSERT_TRUE(_endVideo) << "No video is playing.";
    app.Advance(12);
    // The member is emptied before the callback runs, so a video started from within the callback
    // is kept, and a second EndVideo without a new video fails the assertion above.
    std::exchange(_endVideo, {})(isEarned);
    app.Step();
}

// An inactive object counts as not drawn, and its image is then not looked at; an active one must
// have an Image.
bool DungeonScreenTest::Draws(const Handle<SceneObject>& object, std::string_view sprite) {
    return object->ActiveInHierarchy() &&
           object->Get<Image>()->GetSprite() == Assets().LoadNow<Sprite>(SpriteKey("CommonAtlas", sprite));
}

// Part of the clip's name is enough for a match; with no current clip the answer is false.
bool DungeonScreenTest::IsPlaying(std::string_view music) {
    const auto& clip = Velk::AudioManager::Instance()->CurrentBGMClip();
    return clip && clip->Name().find(music) != std::string::npos;
}

} // namespace Qingya::Testing
