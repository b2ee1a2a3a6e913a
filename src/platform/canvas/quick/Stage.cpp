#include "platform/canvas/quick/Stage.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/assets/ContentFolder.h"
#include "platform/canvas/Pointer.h"
#include "platform/canvas/Screen.h"
#include "platform/canvas/quick/Fade.h"
#include "platform/canvas/quick/PictureItem.h"
#include "platform/core/Application.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QSGTexture>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Qingya {
namespace {

// A window wider or narrower than these proportions gets bars, and the game stays portrait.
constexpr double WidestShape = 9.0 / 16;
constexpr double NarrowestShape = 9.0 / 21;
constexpr QSize SmallestWindow(240, 480);
constexpr QRgb BarColor = 0xFF10191D;

constexpr float WheelUnitsPerEighthDegree = 1.5F;
constexpr int DeepestLayoutNesting = 16;
constexpr QRgb NoTint = 0xFFFFFFFF;

struct OpenStage {
    std::unique_ptr<Stage> stage;
};

QQuickItem* FrontmostTarget(QQuickItem& item, QPointF scenePoint) {
    if (!item.isVisible() || item.property("blocksRaycasts") == QVariant(false)) {
        return nullptr;
    }
    bool hasArea = false;
    const QTransform toItem = item.itemTransform(nullptr, nullptr).inverted(&hasArea);
    const bool inside = item.contains(toItem.map(scenePoint));
    if (!hasArea || (item.clip() && !inside)) {
        return nullptr;
    }
    QList<QQuickItem*> children = item.childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* target = FrontmostTarget(**child, scenePoint)) {
            return target;
        }
    }
    return inside && item.property("raycastTarget").toBool() ? &item : nullptr;
}

bool TakesText(const QQuickItem* item) {
    return item && item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

// What the cache holds for the key while anyone else holds it, or else what make() gives, which it then holds
// in turn. Whatever its holders have let go of leaves the cache.
template <class Key, class T, class Make>
std::shared_ptr<T> Shared(std::map<Key, std::weak_ptr<T>>& cache, const std::type_identity_t<Key>& key,
                          const Make& make) {
    std::shared_ptr<T> value = cache[key].lock();
    if (!value) {
        value = make();
        cache[key] = value;
        std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    }
    return value;
}

// The software renderer has no shaders, so a tint is multiplied into a copy of the pixels. A tint that
// changes in every frame, as an effect's colour or a fighter's flash when hit does, makes a copy a frame,
// so four pixels' channels are multiplied at once. A channel comes out as value * tint / 255, rounded
// down, which (product + 1 + product / 256) / 256 is for every product of two bytes.
QImage TintedCopy(const QImage& pixels, QRgb tint) {
    using Bytes = std::uint8_t __attribute__((vector_size(16)));
    using Words = std::uint16_t __attribute__((vector_size(32)));
    constexpr int ChunkBytes = sizeof(Bytes);
    Words factors{}; // blue, green, red and alpha, as a pixel lies in memory
    for (int byte = 0; byte < ChunkBytes; byte += 4) {
        factors[byte] = static_cast<std::uint16_t>(qBlue(tint));
        factors[byte + 1] = static_cast<std::uint16_t>(qGreen(tint));
        factors[byte + 2] = static_cast<std::uint16_t>(qRed(tint));
        factors[byte + 3] = 255;
    }
    const QImage source = pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage image(source.size(), QImage::Format_ARGB32_Premultiplied);
    const int rowBytes = image.width() * 4;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* from = source.constScanLine(y);
        uchar* to = image.scanLine(y);
        int at = 0;
        for (; at + ChunkBytes <= rowBytes; at += ChunkBytes) {
            Bytes chunk;
            std::memcpy(&chunk, from + at, sizeof chunk);
            const Words products = __builtin_convertvector(chunk, Words) * factors;
            chunk = __builtin_convertvector((products + 1 + (products >> 8)) >> 8, Bytes);
            std::memcpy(to + at, &chunk, sizeof chunk);
        }
        for (; at < rowBytes; ++at) {
            const unsigned product = from[at] * unsigned{factors[at % ChunkBytes]};
            to[at] = static_cast<uchar>((product + 1 + (product >> 8)) >> 8);
        }
    }
    return image;
}

// Templates import the kit of whichever content is in force.
std::unique_ptr<QQmlComponent> CompileTemplate(QQmlEngine& engine, const std::filesystem::path& file) {
    engine.addImportPath(ToQString((Assets().Current().Root() / "screens").native()));
    return std::make_unique<QQmlComponent>(&engine, QUrl::fromLocalFile(ToQString(file.native())));
}

void ExpectReady(const QQmlComponent& component) {
    if (!component.isReady()) {
        throw std::runtime_error(component.errorString().trimmed().toStdString());
    }
}

} // namespace

void Stage::RegisterTypes() {
    qmlRegisterType<PictureItem>("Qingya", 1, 0, "PictureItem");
    qmlRegisterUncreatableType<Fade>("Qingya", 1, 0, "Fade", "Fade is attached: Fade.strength.");
}

Stage& Stage::Open() {
    auto& stage = Global<OpenStage>().stage;
    if (!stage) {
        stage = std::make_unique<Stage>();
    }
    return *stage;
}

Stage* Stage::Current() {
    return Global<OpenStage>().stage.get();
}

Stage::Stage() {
    _window.setColor(BarColor);
    _window.setMinimumSize(SmallestWindow);
    _window.installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
    _canvas.setParentItem(_window.contentItem());
    _canvas.setTransformOrigin(QQuickItem::TopLeft);
    _canvas.setClip(true);
    // Late updates, such as a scroll view's, see this frame's layout whether or not it is going to be drawn.
    App().OnFrame(FramePhase::Animation).Add({this, &Stage::SettleLayouts});
    connect(&_window, &QQuickWindow::beforeSynchronizing, this, &Stage::ForgetUndrawn, Qt::DirectConnection);
}

Stage::~Stage() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    _window.removeEventFilter(this);
}

void Stage::FitCanvas() {
    const QSizeF window = _window.size();
    const QSizeF used(std::round(std::min(window.width(), window.height() * WidestShape)),
                      std::round(std::min(window.height(), window.width() / NarrowestShape)));
    if (ToVec2(used) != Screen::Size()) {
        Screen::Resize(ToVec2(used));
    }
    _canvas.setPosition(QPointF(std::floor((window.width() - used.width()) / 2),
                                std::floor((window.height() - used.height()) / 2)));
    const float before = PixelsPerUnit();
    _canvas.setScale(Screen::ScaleFactor());
    _canvas.setSize({Screen::CanvasSize().x, Screen::CanvasSize().y});
    if (PixelsPerUnit() != before) {
        Q_EMIT pixelsPerUnitChanged();
    }
}

float Stage::PixelsPerUnit() const {
    return static_cast<float>(_canvas.scale() * _window.effectiveDevicePixelRatio());
}

Vec2 Stage::ToWorld(QPointF windowPoint) const {
    const QPointF point = _canvas.mapFromScene(windowPoint);
    return ToVec2(QPointF(point.x(), _canvas.height() - point.y()));
}

QPointF Stage::FromWorld(Vec2 worldPoint) const {
    return _canvas.mapToScene({worldPoint.x, _canvas.height() - worldPoint.y});
}

QQmlComponent& Stage::Compile(const std::filesystem::path& file) {
    auto& component = _templates[file];
    if (!component) {
        component = CompileTemplate(_engine, file);
    }
    ExpectReady(*component);
    return *component;
}

void Stage::Compile(QQmlEngine& engine, const std::filesystem::path& file) {
    ExpectReady(*CompileTemplate(engine, file));
}

void Stage::Unlink(const QQuickItem* item) {
    if (const auto link = _objects.find(item); link != _objects.end() && !link->second) {
        _objects.erase(link);
    }
}

Handle<SceneObject> Stage::ObjectOf(const QQuickItem* item) const {
    for (; item; item = item->parentItem()) {
        if (const auto link = _objects.find(item); link != _objects.end()) {
            return link->second;
        }
    }
    return {};
}

Handle<SceneObject> Stage::ObjectAt(Vec2 worldPoint) {
    return ObjectOf(ItemAt(worldPoint));
}

void Stage::TrackLayout(QQuickItem& layout) {
    std::erase(_layouts, nullptr);
    _layouts.emplace_back(&layout);
    connect(&layout, SIGNAL(positioningComplete()), SLOT(OnLaidOut()));
}

void Stage::SettleLayouts() {
    if (std::exchange(_settling, true)) {
        return;
    }
    _layoutChanged = true;
    for (int pass = 0; pass < DeepestLayoutNesting && std::exchange(_layoutChanged, false); ++pass) {
        // Newest first: what was added later tends to lie inside what was there.
        for (std::size_t index = _layouts.size(); index-- > 0;) {
            if (QQuickItem* layout = _layouts[index]) {
                layout->ensurePolished();
            }
        }
    }
    _settling = false;
}

std::shared_ptr<QSGTexture> Stage::Texture(const QImage& pixels, QRgb tint, bool mipmapped) {
    return Shared(_textures, std::tuple(pixels.cacheKey(), tint, mipmapped), [&] {
        return std::shared_ptr<QSGTexture>(_window.createTextureFromImage(
            tint == NoTint ? pixels : TintedCopy(pixels, tint),
            mipmapped ? QQuickWindow::TextureHasMipmaps : QQuickWindow::CreateTextureOptions()));
    });
}

std::shared_ptr<const QImage> Stage::Tinted(std::shared_ptr<const QImage> pixels, QRgb tint) {
    if (tint == NoTint || !pixels) {
        return pixels;
    }
    return Shared(_tinted, std::pair(pixels->cacheKey(), tint), [&] {
        auto copy = std::make_shared<const QImage>(TintedCopy(*pixels, tint));
        KeepTinted(copy);
        return copy;
    });
}

// Up to a budget, so that a tint that changes in every frame cannot hold a copy of every frame.
void Stage::KeepTinted(std::shared_ptr<const QImage> copy) {
    constexpr qsizetype MostBytes = 8 << 20;
    _tintedLatelyBytes += copy->sizeInBytes();
    _tintedLately.emplace_back(std::move(copy), App().Time().RealNow);
    while (_tintedLatelyBytes > MostBytes) {
        ForgetOldestTinted();
    }
}

void Stage::ForgetOldestTinted() {
    _tintedLatelyBytes -= _tintedLately.front().first->sizeInBytes();
    _tintedLately.pop_front();
}

void Stage::KeepDrawn(const std::shared_ptr<const QImage>& pixels) {
    _drawnLately[pixels.get()] = {pixels, App().Time().RealNow};
}

// By the frame clock, not by draws: a screen where little moves draws seldom, and what a battle kept should
// not stay for however long the next screens take to draw as often as the battle did.
void Stage::ForgetUndrawn() {
    constexpr double KeptSeconds = 3;
    const double before = App().Time().RealNow - KeptSeconds;
    std::erase_if(_drawnLately, [before](const auto& entry) { return entry.second.second < before; });
    while (!_tintedLately.empty() && _tintedLately.front().second < before) {
        ForgetOldestTinted();
    }
}

// The scene, not the toolkit, decides what a press hits; only a text field gets the toolkit's own handling.
bool Stage::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return HandleMouse(*static_cast<QMouseEvent*>(event));
    case QEvent::Wheel:
        HandleWheel(*static_cast<QWheelEvent*>(event));
        return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        event->ignore(); // It comes back as mouse input.
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        return (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) && EndTyping();
    }
    case QEvent::FocusOut:
        Global<Pointer>().Cancel();
        return false;
    case QEvent::Resize:
        FitCanvas();
        return false;
    case QEvent::Close:
        App().Quit();
        return false;
    default:
        return false;
    }
}

// A window that is destroyed rather than asked to close, as a window manager or a tool may do, tells the
// toolkit nothing but that it is no longer exposed, and the game would run on unseen. The display's own
// notice of the destruction quits it as a close does.
bool Stage::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    constexpr std::uint8_t SentByAnotherClient = 0x80;
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~SentByAnotherClient) == XCB_DESTROY_NOTIFY && _window.handle() &&
        static_cast<const xcb_destroy_notify_event_t*>(message)->window == _window.winId()) {
        App().Quit();
    }
    return false;
}

bool Stage::HandleMouse(const QMouseEvent& event) {
    const Vec2 position = ToWorld(event.position());
    const bool isLeft = event.button() == Qt::LeftButton;
    if (event.type() == QEvent::MouseButtonPress && isLeft) {
        const QQuickItem* hit = ItemAt(position);
        _textTakesMouse = TakesText(hit);
        if (hit != _window.activeFocusItem()) {
            EndTyping();
        }
        Global<Pointer>().Press(position);
    } else if (event.type() == QEvent::MouseMove) {
        Global<Pointer>().Move(position);
    } else if (event.type() == QEvent::MouseButtonRelease && isLeft) {
        Global<Pointer>().Release(position);
        return !std::exchange(_textTakesMouse, false);
    }
    return !_textTakesMouse;
}

void Stage::HandleWheel(const QWheelEvent& event) {
    const Vec2 movement = event.pixelDelta().isNull() ? ToVec2(event.angleDelta()) * WheelUnitsPerEighthDegree
                                                      : Screen::ToWorld(ToVec2(event.pixelDelta()));
    Pointer::Wheel(ToWorld(event.position()), {movement.x, -movement.y});
}

bool Stage::EndTyping() {
    const QPointer<QQuickItem> field = _window.activeFocusItem();
    if (!TakesText(field)) {
        return false;
    }
    QGuiApplication::inputMethod()->commit();
    if (field) {
        field->setFocus(false);
    }
    return true;
}

QQuickItem* Stage::ItemAt(Vec2 worldPoint) {
    SettleLayouts();
    return FrontmostTarget(_canvas, FromWorld(worldPoint));
}

} // namespace Qingya
