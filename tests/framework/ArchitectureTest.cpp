/*
 * Tests an Architecture through a small village, and the event buses by themselves. HarvestCommand
 * sends a HarvestEvent, FarmSystem hears it and adds to GranaryModel, and RiceQuery reads the sum
 * back. The village, its model and its system note their start in one global Journal, whose order
 * is then compared. What a role may not do is checked at compile time through concepts.
 */
#include "framework/architecture/Architecture.h"

#include "framework/event/KeyedEventSystems.h"
#include "support/platform/TestApplication.h"

namespace Qingya::Velk {
namespace {

using testing::ElementsAre;

struct Journal : std::vector<std::string> {};

struct HarvestEvent {
    int Amount = 0;
};

struct GranaryModel : AbstractModel {
    void OnInit() override { Global<Journal>().push_back("model"); }
    int Rice = 0;
};

struct FarmSystem : AbstractSystem {
    void OnInit() override {
        Global<Journal>().push_back("system");
        RegisterEvent<HarvestEvent>({this, &FarmSystem::Store});
    }
    void Store(const HarvestEvent& harvest) { GetModel<GranaryModel>()->Rice += harvest.Amount; }
};

struct IPlough : IUtility {};
struct IronPlough : IPlough {};

struct HarvestCommand : AbstractCommand {
    explicit HarvestCommand(int amount = 1) : Amount(amount) {}
    void OnExecute() override { SendEvent(HarvestEvent{Amount}); }
    int Amount;
};

struct RiceQuery : AbstractQuery<int> {
    int OnExecute() override { return GetModel<GranaryModel>()->Rice; }
};

struct Village : Architecture<Village> {
    void Init() override {
        // Registered ahead of the model yet initialised after it, as the journal shows.
        RegisterSystem<FarmSystem>();
        RegisterModel<GranaryModel>();
        RegisterUtility<IPlough>(std::make_shared<IronPlough>());
        // Interface() must already give this village while Init still runs, with the model
        // registered but not initialised. Otherwise the journal would begin with "hidden".
        Global<Journal>().push_back(Interface().GetModel<GranaryModel>() ? "published" : "hidden");
    }
};

// A call that a role does not offer would fail to compile, so its absence is tested through a
// concept, which turns it into false.
template <class Role>
concept SendsCommands = requires(Role& role) { role.template SendCommand<HarvestCommand>(); };
template <class Role>
concept SendsEvents = requires(Role& role) { role.SendEvent(HarvestEvent{}); };
template <class Role>
concept GetsModels = requires(Role& role) { role.template GetModel<GranaryModel>(); };

// The same base as FarmSystem plus one ability, which shows that sending commands comes from
// ICanSendCommand and not from being a system.
struct BailiffSystem : AbstractSystem, ICanSendCommand {};

static_assert(!SendsCommands<FarmSystem> && SendsCommands<BailiffSystem> && SendsCommands<IController>);
static_assert(!GetsModels<GranaryModel> && !SendsEvents<RiceQuery> && !SendsEvents<IController>);

TEST(Architecture, InitialisesModelsBeforeSystemsAndLateComersAtOnce) {
    Testing::TestApplication app;
    // Has to be set before the first call of Interface(), during which Init and then the patch
    // run.
    Village::OnRegisterPatch() = [](Village&) { Global<Journal>().push_back("patch"); };
    Village& village = Village::Interface();
    EXPECT_THAT(Global<Journal>(), ElementsAre("published", "patch", "model", "system"));

    // The village is up by now, so this model is initialised within the call, and it takes the
    // place of the first one.
    const GranaryModel& second = village.RegisterModel<GranaryModel>();
    EXPECT_EQ(Global<Journal>().back(), "model");
    EXPECT_EQ(village.GetModel<GranaryModel>(), &second);
    EXPECT_TRUE(village.GetUtility<IPlough>());
    // A utility is found by the type it was registered under, not by the type of the object.
    EXPECT_FALSE(village.GetUtility<IronPlough>());
}

TEST(Architecture, CarriesCommandsEventsAndQueries) {
    Testing::TestApplication app;
    Village& village = Village::Interface();
    village.SendCommand<HarvestCommand>();
    village.SendCommand<HarvestCommand>(10);
    village.SendCommand(HarvestCommand(100));
    // This goes to the global bus, which is not the village's own. The amounts are powers of ten,
    // so the sum tells which arrived: 1 + 10 + 100 is 111, without the 1000.
    TypeEventSystem::Global().Send(HarvestEvent{1000});
    EXPECT_EQ(village.SendQuery(RiceQuery()), 111);
}

TEST(EventBus, ASendWalksTheHandlersAsTheyWereWhenItBegan) {
    TypeEventSystem bus;
    std::string calls;
    // Declared ahead because the first handler takes off the second, which is registered after it.
    UnregisterPtr second;
    const UnregisterPtr first = bus.Register<HarvestEvent>([&](auto&) {
        calls += "1";
        first->Unregister();
        second->Unregister();
        bus.Register<HarvestEvent>([&](auto&) { calls += "3"; });
    });
    second = bus.Register<HarvestEvent>([&](auto&) { calls += "2"; });
    // The first send calls 1 and 2: taking off 2 comes too late for it, and so does adding 3. The
    // second send finds 3 alone.
    bus.Send<HarvestEvent>();
    bus.Send<HarvestEvent>();
    EXPECT_EQ(calls, "123");
}

TEST(EventBus, AHandleUndoesOneRegistrationOnceAndMayOutliveItsBus) {
    int calls = 0;
    const Action<const HarvestEvent&> count = [&](auto&) { ++calls; };
    IUnregisterList kept;
    {
        TypeEventSystem bus;
        AddToUnregisterList(bus.Register(count), kept);
        const UnregisterPtr again = bus.Register(count);
        again->Unregister();
        // Undoing a handle twice must not take off the equal registration that the list still
        // holds, so the send counts 1.
        again->Unregister();
        bus.Send<HarvestEvent>();
    }
    // The bus is gone by now, and the handle must do nothing instead of reaching into it.
    kept.UnregisterAll();
    EXPECT_EQ(calls, 1);
}

TEST(EventBus, KeyedBusesKeepKeysAndPayloadsApart) {
    enum class Bell { Dawn = 3, Dusk };
    int heard = 0;
    EnumEventSystem bells;
    bells.Register(Bell::Dawn,
                   [&](int key, const auto& args) { heard += key * std::any_cast<int>(args[0]); });
    // Dawn is 3, so the send before this added 3 * 2 = 6, and nobody listens for Dusk. With the 10
    // sent below, the sum is 16.
    bells.Send(Bell::Dawn, 2);
    bells.Send(Bell::Dusk, 100);

    StringEventSystem words;
    words.Register<int>("rice", [&](int amount) { heard += amount; });
    words.Send("rice", 10);
    // Carries no payload, so the handler that wants an int is not called.
    words.Send("rice");
    EXPECT_EQ(heard, 16);
    // The key already has a handler that takes an int, and one with other parameters is refused.
    EXPECT_THROW(words.Register("rice", [] {}), std::logic_error);
}

} // namespace
} // namespace Qingya::Velk
