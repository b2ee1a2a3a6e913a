#pragma once

#ifndef Q_MOC_RUN // It cannot read C++20.
#include "platform/canvas/quick/Conversions.h"
#include "platform/scene/SceneObject.h"
#endif

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <deque>
#include <filesystem>
#include <map>
#include <tuple>
#include <unordered_map>

class QSGTexture;

namespace Qingya {

// The open window: the item that canvases lie on, the compiled templates, and the way from the window's input
// to the scene. This folder is the canvas's private side.
class Stage final : public QObject, private QAbstractNativeEventFilter {
    Q_OBJECT

public:
    static void RegisterTypes();
    static Stage& Open();
    static Stage* Current(); // null without a window

    Stage();
    ~Stage() override;

    QQuickWindow& View() { return _window; }
    QQuickItem& CanvasItem() { return _canvas; }
    void FitCanvas();
    // Of the window's device for each canvas unit, at the canvas's own size.
    float PixelsPerUnit() const;
    Vec2 ToWorld(QPointF windowPoint) const;
    QPointF FromWorld(Vec2 worldPoint) const;

    // Throws std::runtime_error when the file is malformed. What the window compiles is kept for building.
    QQmlComponent& Compile(const std::filesystem::path& file);
    // The same in an engine of the caller's, which keeps nothing for the window.
    static void Compile(QQmlEngine& engine, const std::filesystem::path& file);
    void CollectGarbage() { _engine.collectGarbage(); }

    // The objects behind items. An unnamed item counts as part of the nearest named one above it.
    void Link(const QQuickItem* item, SceneObject& object) { _objects[item] = &object; }
    void Unlink(const QQuickItem* item);
    Handle<SceneObject> ObjectOf(const QQuickItem* item) const;
    Handle<SceneObject> ObjectAt(Vec2 worldPoint);

    // Rows, columns and grids lay themselves out only just before a draw; this makes them do it now.
    void TrackLayout(QQuickItem& layout);
    void SettleLayouts();

    // Shared by everything that draws these pixels in this tint, with or without smaller levels for
    // drawing them reduced, and freed with the last of them.
    std::shared_ptr<QSGTexture> Texture(const QImage& pixels, QRgb tint, bool mipmapped);
    // The same for the software renderer, which paints the pixels themselves. The latest copies stay for a
    // few seconds after they were made, up to a budget: a battle plays the same effects in the same tints
    // again and again, and each copy is fresh memory, which the system maps and clears.
    std::shared_ptr<const QImage> Tinted(std::shared_ptr<const QImage> pixels, QRgb tint);
    // Pixels stay for a few seconds after they were last drawn. A battle plays the same effects again and
    // again, and each fighter swells as it acts, which draws its pictures finer for a moment; decoding them
    // anew would stall the frame that each starts in.
    void KeepDrawn(const std::shared_ptr<const QImage>& pixels);

Q_SIGNALS:
    void pixelsPerUnitChanged();

private Q_SLOTS:
    void OnLaidOut() { _layoutChanged = true; }
    void ForgetUndrawn();

private:
    void KeepTinted(std::shared_ptr<const QImage> copy);
    void ForgetOldestTinted();
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    bool HandleMouse(const QMouseEvent& event);
    void HandleWheel(const QWheelEvent& event);
    bool EndTyping();
    QQuickItem* ItemAt(Vec2 worldPoint);

    std::map<std::tuple<qint64, QRgb, bool>, std::weak_ptr<QSGTexture>> _textures;
    std::map<std::pair<qint64, QRgb>, std::weak_ptr<const QImage>> _tinted;
    // With the real time of the frame when each was last drawn, or made.
    std::unordered_map<const QImage*, std::pair<std::shared_ptr<const QImage>, double>> _drawnLately;
    std::deque<std::pair<std::shared_ptr<const QImage>, double>> _tintedLately;
    qsizetype _tintedLatelyBytes = 0;
    std::unordered_map<const QQuickItem*, Handle<SceneObject>> _objects;
    std::vector<QPointer<QQuickItem>> _layouts;
    bool _layoutChanged = false;
    bool _settling = false;
    bool _textTakesMouse = false;

    QQmlEngine _engine;
    std::map<std::filesystem::path, std::unique_ptr<QQmlComponent>> _templates;
    QQuickWindow _window;
    QQuickItem _canvas;
};

} // namespace Qingya
