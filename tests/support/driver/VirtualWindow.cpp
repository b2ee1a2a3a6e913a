/*
 * Finds what is drawn in the offscreen window and plays on it with Qt events. For a query,
 * Matching lists the drawn items that fit, ReachablePoint picks a point where a press would land
 * on one of them, and the action sends its event there and steps the application so that the game
 * responds. Every look walks the item tree again after settling the layouts, so nothing found is
 * kept between calls. Only the window's size and the last place of the pointer are remembered, and
 * a window must be open before anything else is called.
 */
#include "support/driver/VirtualWindow.h"

#include "platform/canvas/RichText.h"
#include "platform/canvas/Window.h"
#include "platform/canvas/quick/ItemVisual.h"
#include "platform/canvas/quick/Stage.h"
#include "platform/widgets/Widgets.h"

#include <QTest>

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

// Lists a parent before its children and siblings by rising z, those with equal z in their own
// order, which gives back to front. A hidden or wholly transparent item drops out with everything
// below it.
void CollectDrawn(QQuickItem& item, QRectF clip, std::vector<DrawnItem>& drawn) {
    if (!item.isVisible() || item.opacity() == 0) {
        return;
    }
    // The margin keeps an item without a size, such as a mere holder of others.
    const QRectF area = item.mapRectToScene({{}, item.size()}).adjusted(0, 0, 0.01, 0.01) & clip;
    if (!area.isEmpty()) {
        drawn.push_back({&item, area});
    }
    // The children are visited even if the item itself lies outside the clip, as they may reach
    // into view. Only an item that clips narrows the area for them.
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children) {
        CollectDrawn(*child, item.clip() ? area : clip, drawn);
    }
}

// The same for one item, without a walk through all the others.
std::optional<DrawnItem> Drawn(QQuickItem& item) {
    TheStage().SettleLayouts();
    QRectF area = item.mapRectToScene({{}, item.size()});
    for (const QQuickItem* above = &item; above; above = above->parentItem()) {
        if (!above->isVisible() || above->opacity() == 0) {
            return {};
        }
        if (above->clip()) {
            area &= above->mapRectToScene({{}, above->size()});
        }
    }
    // There is no margin here, so an item without a size gives nothing.
    return area.isEmpty() ? std::nullopt : std::optional(DrawnItem{&item, area});
}

// Back to front.
std::vector<DrawnItem> DrawnItems() {
    TheStage().SettleLayouts();
    std::vector<DrawnItem> drawn;
    CollectDrawn(TheStage().CanvasItem(), {{}, TheStage().View().size()}, drawn);
    return drawn;
}

// ObjectOf can also answer for an inner item of an object's visual. Comparing the items leaves
// just the one that stands for the object itself, so that an object isn't taken for each of its
// parts.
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

// An object counts as within itself. The climb ends at null when the ancestor isn't met, so a null
// object is within nothing.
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
    // The middle comes first, then points further out, the edges last, 25 at most. An area of 100
    // by 50 is tried at (50, 25), then at (20, 25). Each is rounded to a whole pixel before the
    // test, since the events are sent to whole pixels too.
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
    // A widget must be the pointer's target itself. For anything else it is enough to hit a part
    // of the item, or an object around it: a label on a button counts as reached when the button
    // takes the press.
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
        // The slashes make the query match whole names: "BtnClose" fits "Panel/BtnClose" but not
        // "Panel/MyBtnClose". The one before the path lets a full path match as well.
        const bool named = object && ("/" + object->Path()).ends_with("/" + std::string(query));
        return !named && TextOf(drawn.item) != query;
    });
    std::ranges::reverse(matches);
    return matches;
}

Vec2 ReachablePoint(const std::vector<DrawnItem>& candidates, std::string_view what) {
    // A covered match gives way to the next one behind it, and only when none can be reached does
    // this throw.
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
    // Qt reads these when the application object is created, so they must be set before the system
    // is emplaced.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    static const TemporaryFolder RuntimeFolder;
    qputenv("XDG_RUNTIME_DIR", RuntimeFolder.Path().c_str());
    // It is never shut down: the order of static destruction would be against it.
    static std::optional<WindowSystem>& system = *std::make_unique<std::optional<WindowSystem>>().release();
    system.emplace();
}

VirtualWindow::VirtualWindow(VirtualApplication& application, Vec2 size)
    : _application(application), _size(size) {
    StartWindowSystem();
    Open();
}

void VirtualWindow::Open() {
    Window::Open("Test", _size);
    // Typed text goes to the focus object, so the window asks to be active, and the events that
    // follow from it are handled at once.
    TheStage().View().requestActivate();
    QCoreApplication::processEvents();
}

void VirtualWindow::Resize(Vec2 size) {
    _size = size;
    Open();
}

Handle<SceneObject> VirtualWindow::Find(std::string_view query) {
    const auto all = FindAll(query);
    return all.empty() ? nullptr : all.front();
}

std::vector<Handle<SceneObject>> VirtualWindow::FindAll(std::string_view query) {
    std::vector<Handle<SceneObject>> objects;
    for (const DrawnItem& drawn : Matching(query)) {
        // A text may be drawn by an inner item, so this takes the object that the item belongs to.
        // Duplicates aren't removed.
        objects.push_back(TheStage().ObjectOf(drawn.item));
    }
    return objects;
}

std::vector<std::string> VirtualWindow::Texts() {
    std::vector<std::string> texts;
    for (const DrawnItem& drawn : DrawnItems()) {
        texts.push_back(TextOf(drawn.item));
    }
    std::erase(texts, "");
    return texts;
}

bool VirtualWindow::Shows(std::string_view words) {
    return std::ranges::any_of(Texts(),
                               [&](const auto& text) { return text.find(words) != std::string::npos; });
}

std::vector<Handle<SceneObject>> VirtualWindow::Controls() {
    std::vector<Handle<SceneObject>> objects;
    for (const DrawnItem& drawn : DrawnItems()) {
        const auto object = OwnObject(drawn.item);
        if (const auto control = object ? object->GetComponent<Control>() : nullptr;
            control && control->IsUsable()) {
            objects.push_back(object);
        }
    }
    std::ranges::reverse(objects);
    return objects;
}

std::vector<Handle<SceneObject>> VirtualWindow::Tappable() {
    std::vector<Handle<SceneObject>> objects = Controls();
    std::erase_if(objects, [&](const auto& object) { return !Aim(*object); });
    return objects;
}

std::optional<Vec2> VirtualWindow::Aim(SceneObject& object) {
    const auto drawn = Drawn(*ItemVisual::Of(object)->Item());
    return drawn ? UncoveredPoint(*drawn) : std::nullopt;
}

void VirtualWindow::Tap(std::string_view query) {
    TapAt(ReachablePoint(Matching(query), query));
}

void VirtualWindow::Tap(Handle<SceneObject> object) {
    std::vector<DrawnItem> own = DrawnItems();
    // If nothing is left, the object isn't drawn, and the error says that it is not on screen.
    std::erase_if(own, [&](const DrawnItem& drawn) { return OwnObject(drawn.item) != object; });
    TapAt(ReachablePoint(own, object->Path()));
}

// Both in one frame, so that what was aimed at cannot move away in between.
void VirtualWindow::TapAt(Vec2 point) {
    QTest::mouseClick(&TheStage().View(), Qt::LeftButton, {}, InWindow(point));
    _application.Step(2);
}

void VirtualWindow::Click(Vec2 point) {
    QWindow& window = TheStage().View();
    const QPointF place = InWindow(point);
    QMouseEvent press(QEvent::MouseButtonPress, place, place, Qt::LeftButton, Qt::LeftButton, {});
    // A release reports the buttons still held after it, hence none. Sending both events directly
    // delivers them before the call returns, without running the event loop.
    QMouseEvent release(QEvent::MouseButtonRelease, place, place, Qt::LeftButton, Qt::NoButton, {});
    for (QMouseEvent* event : {&press, &release}) {
        QCoreApplication::sendEvent(&window, event);
    }
}

void VirtualWindow::Press(Vec2 point) {
    // The place is kept because Release lets go wherever the last Press or MoveTo left the
    // pointer.
    QTest::mousePress(&TheStage().View(), Qt::LeftButton, {}, InWindow(_pointer = point));
    _application.Step();
}

void VirtualWindow::MoveTo(Vec2 point) {
    QTest::mouseMove(&TheStage().View(), InWindow(_pointer = point));
    _application.Step();
}

void VirtualWindow::Release() {
    QTest::mouseRelease(&TheStage().View(), Qt::LeftButton, {}, InWindow(_pointer));
    _application.Step();
}

void VirtualWindow::Drag(std::string_view query, Vec2 movement) {
    const Vec2 start = ReachablePoint(Matching(query), query);
    Press(start);
    // The way is covered in ten equal moves of a frame each: a movement of 100 passes 10, 20 and
    // so on up to 100. The 30 still frames after it are half a second.
    for (int step = 1; step <= DragSteps; ++step) {
        MoveTo(start + movement * static_cast<float>(step) / DragSteps);
    }
    _application.Step(FramesToComeToRest);
    Release();
}

void VirtualWindow::Wheel(std::string_view query, int notchesDown) {
    WheelAt(ReachablePoint(Matching(query), query), notchesDown);
}

void VirtualWindow::WheelAt(Vec2 point, int notchesDown, int notchesRight) {
    const QPoint place = InWindow(point);
    QWheelEvent event(place, TheStage().View().mapToGlobal(place), {},
                      -QPoint(notchesRight, notchesDown) * EighthDegreesPerNotch, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&TheStage().View(), &event);
    _application.Step();
}

void VirtualWindow::Type(std::string_view text) {
    // The unfinished "pin" is replaced by the commit and never stays in the field. Both events go
    // to the focus object, so a field must have the focus first.
    QInputMethodEvent composing(QStringLiteral("pin"), {});
    QInputMethodEvent committing;
    committing.setCommitString(ToQString(text));
    for (QInputMethodEvent* event : {&composing, &committing}) {
        QCoreApplication::sendEvent(TheStage().View().focusObject(), event);
    }
    _application.Step();
}

void VirtualWindow::ReplaceText(std::string_view query, std::string_view text) {
    // The tap gives the field the focus that the keys and Type rely on. Selecting all and deleting
    // empties it first, as typing would otherwise add to the old text.
    Tap(query);
    QTest::keyClick(&TheStage().View(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&TheStage().View(), Qt::Key_Backspace);
    Type(text);
    PressEnter();
}

void VirtualWindow::PressEnter() {
    QTest::keyClick(&TheStage().View(), Qt::Key_Return);
    _application.Step();
}

void VirtualWindow::Draw() {
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&TheStage().View(), &request);
    QCoreApplication::processEvents();
    // Objects given to deleteLater would otherwise stay alive, since processEvents leaves deferred
    // deletions alone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void VirtualWindow::SaveScreenshot(const std::filesystem::path& pngFile) {
    if (!TheStage().View().grabWindow().save(ToQString(pngFile.native()), "PNG")) {
        throw std::runtime_error(fmt::format("{} could not be written.", pngFile.native()));
    }
}

} // namespace Qingya::Testing
