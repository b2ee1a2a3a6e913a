#include "support/platform/TestWindow.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/canvas/RichText.h"
#include "platform/canvas/Template.h"
#include "platform/canvas/Window.h"
#include "platform/canvas/quick/ItemVisual.h"
#include "platform/canvas/quick/Stage.h"
#include "platform/widgets/Widgets.h"

#include <QTest>

#include <fstream>

namespace Qingya::Testing {
namespace {

constexpr int DragSteps = 10;
constexpr int FramesToComeToRest = 30;
constexpr int EighthDegreesPerNotch = 120;

Stage& TheStage() {
    return *Stage::Current();
}

// An item and the part of the window that it takes up.
struct DrawnItem {
    QQuickItem* item;
    QRectF area;
};

void CollectDrawn(QQuickItem& item, QRectF clip, std::vector<DrawnItem>& drawn) {
    if (!item.isVisible() || item.opacity() == 0) {
        return;
    }
    // The margin keeps an item without a size, such as a mere holder of others.
    const QRectF area = item.mapRectToScene({{}, item.size()}).adjusted(0, 0, 0.01, 0.01) & clip;
    if (!area.isEmpty()) {
        drawn.push_back({&item, area});
    }
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children) {
        CollectDrawn(*child, item.clip() ? area : clip, drawn);
    }
}

// Back to front.
std::vector<DrawnItem> DrawnItems() {
    TheStage().SettleLayouts();
    std::vector<DrawnItem> drawn;
    CollectDrawn(TheStage().CanvasItem(), {{}, TheStage().View().size()}, drawn);
    return drawn;
}

Handle<SceneObject> OwnObject(const QQuickItem* item) {
    const auto object = TheStage().ObjectOf(item);
    return object && ItemVisual::Of(*object)->Item() == item ? object : nullptr;
}

std::string TextOf(const QQuickItem* item) {
    if (!item->inherits("QQuickText") && !item->inherits("QQuickTextInput")) {
        return {};
    }
    const auto object = OwnObject(item);
    const auto text = object ? object->GetComponent<Text>() : nullptr;
    return text ? RichText::Strip(text->GetText()) : item->property("text").toString().toStdString();
}

bool IsWithin(Handle<SceneObject> object, const Handle<SceneObject>& ancestor) {
    while (object && object != ancestor) {
        object = object->Parent();
    }
    return static_cast<bool>(object);
}

bool IsPartOf(const QQuickItem* item, const QQuickItem* whole) {
    return item == whole || whole->isAncestorOf(item);
}

// A point of the item, its middle if possible, that passes the test.
template <class Test>
std::optional<Vec2> PointOn(const DrawnItem& drawn, Test passes) {
    for (const qreal down : {0.5, 0.2, 0.8, 0.04, 0.96}) {
        for (const qreal across : {0.5, 0.2, 0.8, 0.04, 0.96}) {
            const QPointF offset(drawn.area.width() * across, drawn.area.height() * down);
            const Vec2 point = TheStage().ToWorld((drawn.area.topLeft() + offset).toPoint());
            if (passes(point)) {
                return point;
            }
        }
    }
    return {};
}

// Where a press lands on the item itself, or on the widget that it is a part of.
std::optional<Vec2> UncoveredPoint(const DrawnItem& drawn) {
    const auto object = TheStage().ObjectOf(drawn.item);
    if (object && object->GetComponent<Control>()) {
        return PointOn(drawn, [&](Vec2 point) { return Pointer::TargetAt(point) == object; });
    }
    return PointOn(drawn, [&](Vec2 point) {
        const auto hit = Raycast(point);
        return hit && (IsPartOf(ItemVisual::Of(*hit)->Item(), drawn.item) || IsWithin(object, hit));
    });
}

// Front to back.
std::vector<DrawnItem> Matching(std::string_view query) {
    std::vector<DrawnItem> matches = DrawnItems();
    std::erase_if(matches, [&](const DrawnItem& drawn) {
        const auto object = OwnObject(drawn.item);
        const bool named = object && ("/" + object->Path()).ends_with("/" + std::string(query));
        return !named && TextOf(drawn.item) != query;
    });
    std::ranges::reverse(matches);
    return matches;
}

Vec2 ReachablePoint(const std::vector<DrawnItem>& candidates, std::string_view what) {
    for (const DrawnItem& drawn : candidates) {
        if (const auto point = UncoveredPoint(drawn)) {
            return *point;
        }
    }
    throw std::runtime_error(fmt::format("\"{}\" is {}.", what,
                                         candidates.empty() ? "not on screen" : "covered or takes no input"));
}

QPoint InWindow(Vec2 point) {
    return TheStage().FromWorld(point).toPoint();
}

} // namespace

void StartWindowSystem() {
    if (QCoreApplication::instance()) {
        return;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    static const TemporaryFolder RuntimeFolder;
    qputenv("XDG_RUNTIME_DIR", RuntimeFolder.Path().c_str());
    // It is never shut down: the order of static destruction would be against it.
    static std::optional<WindowSystem>& system = *std::make_unique<std::optional<WindowSystem>>().release();
    system.emplace();
}

TestWindow::TestWindow(TestApplication& application, Vec2 size) : _application(application), _size(size) {
    StartWindowSystem();
    Open();
}

void TestWindow::Open() {
    Window::Open("Test", _size);
    TheStage().View().requestActivate();
    QCoreApplication::processEvents();
}

void TestWindow::Resize(Vec2 size) {
    _size = size;
    Open();
}

Handle<SceneObject> TestWindow::Show(std::string_view key) {
    const auto found = Assets().LoadNow<Template>(key);
    const auto root = found ? found->Instantiate() : nullptr;
    _application.Step();
    return root;
}

Handle<SceneObject> TestWindow::ShowSource(std::string_view source) {
    const auto file = _sources.Path() / fmt::format("Source{}.qml", ++_sourceCount);
    std::ofstream(file) << "import QtQuick; import kit; " << source;
    Assets().Add("Test", Template::FromFile("Test", file));
    return Show("Test");
}

Handle<SceneObject> TestWindow::Find(std::string_view query) {
    const auto all = FindAll(query);
    return all.empty() ? nullptr : all.front();
}

std::vector<Handle<SceneObject>> TestWindow::FindAll(std::string_view query) {
    std::vector<Handle<SceneObject>> objects;
    for (const DrawnItem& drawn : Matching(query)) {
        objects.push_back(TheStage().ObjectOf(drawn.item));
    }
    return objects;
}

std::vector<std::string> TestWindow::Texts() {
    std::vector<std::string> texts;
    for (const DrawnItem& drawn : DrawnItems()) {
        texts.push_back(TextOf(drawn.item));
    }
    std::erase(texts, "");
    return texts;
}

bool TestWindow::Shows(std::string_view words) {
    return std::ranges::any_of(Texts(),
                               [&](const auto& text) { return text.find(words) != std::string::npos; });
}

std::vector<Handle<SceneObject>> TestWindow::Tappable() {
    std::vector<Handle<SceneObject>> objects;
    for (const DrawnItem& drawn : DrawnItems()) {
        const auto object = OwnObject(drawn.item);
        const auto control = object ? object->GetComponent<Control>() : nullptr;
        if (control && control->IsUsable() && UncoveredPoint(drawn)) {
            objects.insert(objects.begin(), object);
        }
    }
    return objects;
}

void TestWindow::Tap(std::string_view query) {
    TapAt(ReachablePoint(Matching(query), query));
}

void TestWindow::Tap(Handle<SceneObject> object) {
    std::vector<DrawnItem> own = DrawnItems();
    std::erase_if(own, [&](const DrawnItem& drawn) { return OwnObject(drawn.item) != object; });
    TapAt(ReachablePoint(own, object->Path()));
}

// Both in one frame, so that what was aimed at cannot move away in between.
void TestWindow::TapAt(Vec2 point) {
    QTest::mouseClick(&TheStage().View(), Qt::LeftButton, {}, InWindow(point));
    _application.Step(2);
}

void TestWindow::Press(Vec2 point) {
    QTest::mousePress(&TheStage().View(), Qt::LeftButton, {}, InWindow(_pointer = point));
    _application.Step();
}

void TestWindow::MoveTo(Vec2 point) {
    QTest::mouseMove(&TheStage().View(), InWindow(_pointer = point));
    _application.Step();
}

void TestWindow::Release() {
    QTest::mouseRelease(&TheStage().View(), Qt::LeftButton, {}, InWindow(_pointer));
    _application.Step();
}

void TestWindow::Drag(std::string_view query, Vec2 movement) {
    const Vec2 start = ReachablePoint(Matching(query), query);
    Press(start);
    for (int step = 1; step <= DragSteps; ++step) {
        MoveTo(start + movement * static_cast<float>(step) / DragSteps);
    }
    _application.Step(FramesToComeToRest);
    Release();
}

void TestWindow::Wheel(std::string_view query, int notchesDown) {
    const QPoint point = InWindow(ReachablePoint(Matching(query), query));
    QWheelEvent event(point, TheStage().View().mapToGlobal(point), {},
                      {0, -notchesDown * EighthDegreesPerNotch}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&TheStage().View(), &event);
    _application.Step();
}

void TestWindow::Type(std::string_view text) {
    QInputMethodEvent composing(QStringLiteral("pin"), {});
    QInputMethodEvent committing;
    committing.setCommitString(ToQString(text));
    for (QInputMethodEvent* event : {&composing, &committing}) {
        QCoreApplication::sendEvent(TheStage().View().focusObject(), event);
    }
    _application.Step();
}

void TestWindow::ReplaceText(std::string_view query, std::string_view text) {
    Tap(query);
    QTest::keyClick(&TheStage().View(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&TheStage().View(), Qt::Key_Backspace);
    Type(text);
    PressEnter();
}

void TestWindow::PressEnter() {
    QTest::keyClick(&TheStage().View(), Qt::Key_Return);
    _application.Step();
}

void TestWindow::SaveScreenshot(const std::filesystem::path& pngFile) {
    if (!TheStage().View().grabWindow().save(ToQString(pngFile.native()), "PNG")) {
        throw std::runtime_error(fmt::format("{} could not be written.", pngFile.native()));
    }
}

void TestWindow::Shot(const std::string& name) {
    if (const char* folder = std::getenv("QINGYA_SHOTS")) {
        std::filesystem::create_directories(folder);
        SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }
}

Color TestWindow::ColorAt(Vec2 point) {
    return ToColor(TheStage().View().grabWindow().pixelColor(InWindow(point)));
}

int TestWindow::FramesDrawnDuring(float seconds) {
    // The toolkit draws from its own timer, which only real time can fire.
    const auto letItDraw = [] { QTest::qWait(20); };
    letItDraw();
    int frames = 0;
    const QObject counter;
    QObject::connect(&TheStage().View(), &QQuickWindow::afterAnimating, &counter, [&] { ++frames; });
    _application.Advance(seconds);
    letItDraw();
    return frames;
}

} // namespace Qingya::Testing
