/*
 * Shows a fixed-size dialog, painted by hand, with a message and a button that closes it. Show is
 * the way in for a process without a window system: it prints the message, checks for a display,
 * starts the toolkit and waits. Surface does the rest in two stages: its constructor lays out the
 * texts and derives the button's place and the window's height from them, and Paint then draws
 * from those stored results. The same Paint serves the screen and the screenshot, so both show the
 * same picture.
 */
#include "platform/canvas/RefusalWindow.h"

#include "platform/canvas/quick/Conversions.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRasterWindow>
#include <QTextLayout>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

namespace Qingya {
namespace {

// The window is a dialog of the game's on a strip of paper, measured in the desktop's own pixels.
constexpr double Width = 580;
constexpr double Paper = 12;    // paper around the panel
constexpr double Hairline = 13; // from the panel's edge to its gold line
constexpr double Margin = 46;   // from the window's edge to the text
constexpr double FretScale = 0.55;
// The ornament is drawn 44 units wide and high, which comes to 24.2 pixels. The gold lines stop
// this far short of each corner.
constexpr double FretSize = 44 * FretScale;
constexpr QSizeF ButtonSize(180, 58);

const QColor PaperColor("#EFE6D0");
const QColor InkColor("#1B2A30");
const QColor GoldColor("#C9A45C");
const QColor TextColor("#F4E9CF");

// Sized in pixels rather than points, so that the text keeps its proportion to the measures above
// whatever the screen's resolution setting.
QFont GameFont(double pixels) {
    QFont font("LXGW WenKai");
    font.setPixelSize(qRound(pixels));
    return font;
}

// The corner ornament of the game's panels, from its upper left corner.
QPainterPath Fret() {
    QPainterPath fret;
    fret.moveTo(0, 44);
    fret.lineTo(0, 12);
    fret.lineTo(24, 12);
    fret.lineTo(24, 24);
    fret.lineTo(12, 24);
    fret.lineTo(12, 0);
    fret.lineTo(44, 0);
    fret.addRect(0, 0, 5, 5);
    return QTransform::fromScale(FretScale, FretScale).map(fret);
}

// Where the toolkit can only abort, the reason has been printed already.
void QuietUnlessFatal(QtMsgType type, const QMessageLogContext&, const QString&) {
    // Other messages are dropped. On a fatal one the toolkit would abort as soon as this returned,
    // so the process leaves here with an ordinary failure code, running no destructors.
    if (type == QtFatalMsg) {
        std::_Exit(EXIT_FAILURE);
    }
}

// Asked before the toolkit is made, since that cannot report a missing display and go on. A
// variable that is set but empty counts as absent.
bool HasDisplay() {
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        if (const char* value = std::getenv(variable); value != nullptr && value[0] != '\0') {
            return true;
        }
    }
    return false;
}

} // namespace

class RefusalWindow::Surface final : public QRasterWindow {
public:
    explicit Surface(std::string_view message) : _message(Lines(message), GameFont(22)) {
        _title.setFont(GameFont(30));
        _title.setText("青崖岁时记");
        QTextOption option(Qt::AlignHCenter);
        // Breaks even inside a word if it must, so that a long path in the message stays within
        // the panel.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        _message.setTextOption(option);
        _title.setTextOption(QTextOption(Qt::AlignHCenter));

        const double textWidth = Width - 2 * Margin;
        // The height runs down the window: the title starts at 12 + 40 = 52, the message 44 below
        // the title's end and the button 34 below the message. The window ends 38 + 12 = 50 below
        // the button, so a longer message makes it taller.
        double y = Paper + 40;
        y = Lay(_title, textWidth, y) + 44;
        y = Lay(_message, textWidth, y) + 34;
        _button = QRectF(QPointF((Width - ButtonSize.width()) / 2, y), ButtonSize);
        const double height = _button.bottom() + 38 + Paper;

        setTitle("青崖岁时记");
        setFlag(Qt::Dialog);
        setMinimumSize(QSize(qRound(Width), qRound(height)));
        // Equal limits keep the player from resizing the window, for which the layout is never
        // done again.
        setMaximumSize(minimumSize());
        resize(minimumSize());
    }

    const QRectF& Button() const { return _button; }

    // Paints from back to front, each step over the last. The texts are drawn at the origin
    // because their lines already hold window positions.
    void Paint(QPainter& painter) const {
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF window({0, 0}, QSizeF(size()));
        painter.fillRect(window, PaperColor);
        PaintPanel(painter, window.adjusted(Paper, Paper, -Paper, -Paper));
        painter.setPen(GoldColor);
        _title.draw(&painter, {});
        painter.setPen(TextColor);
        _message.draw(&painter, {});
        PaintButton(painter);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        Paint(painter);
    }

    void mousePressEvent(QMouseEvent* event) override { Press(_button.contains(event->position())); }
    // While the left button is held, the look follows the pointer: sliding off lifts the button
    // and coming back presses it again.
    void mouseMoveEvent(QMouseEvent* event) override {
        if (event->buttons() & Qt::LeftButton) {
            Press(_button.contains(event->position()));
        }
    }
    // Where the pointer is let go decides: on the button the window closes, elsewhere the button
    // only returns to its raised look.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (_button.contains(event->position())) {
            close();
        } else {
            Press(false);
        }
    }

    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Space:
            close();
            break;
        default:
            QRasterWindow::keyPressEvent(event);
        }
    }

private:
    // A layout breaks a line only where it is told to, and takes a line feed for a space.
    static QString Lines(std::string_view message) {
        return ToQString(message).replace(QChar::LineFeed, QChar::LineSeparator);
    }

    // Lines the text up across the panel from a height, and gives the height below it.
    static double Lay(QTextLayout& layout, double width, double top) {
        layout.beginLayout();
        const double leading = QFontMetricsF(layout.font()).height() * 0.3;
        double y = top;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width comes first, as it is what fills the line with text and so settles its
            // height.
            line.setLineWidth(width);
            line.setPosition(QPointF(Margin, y));
            y += line.height() + leading;
        }
        layout.endLayout();
        return y - leading;
    }

    void Press(bool pressed) {
        // Mouse moves come in great numbers, so a repaint is asked for only when the look changes.
        if (pressed != _pressed) {
            _pressed = pressed;
            update();
        }
    }

    static void PaintPanel(QPainter& painter, const QRectF& panel) {
        QLinearGradient ground(panel.topLeft(), panel.bottomLeft());
        ground.setColorAt(0, QColor("#22343B"));
        ground.setColorAt(1, QColor("#16232A"));
        painter.setPen(QPen(QColor("#0E171B"), 2));
        painter.setBrush(ground);
        painter.drawRoundedRect(panel, 9, 9);
        // A little light in the middle, as where the ink lies thinner.
        QRadialGradient wash(panel.center(), panel.width() * 0.6);
        wash.setColorAt(0, QColor(0x9D, 0xB3, 0xAE, 22));
        wash.setColorAt(1, QColor(0x9D, 0xB3, 0xAE, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(wash);
        painter.drawRoundedRect(panel, 9, 9);

        const QRectF line = panel.adjusted(Hairline, Hairline, -Hairline, -Hairline);
        painter.setPen(QPen(GoldColor, 1.2));
        painter.setBrush(Qt::NoBrush);
        // The four edges start and end at FretSize from the corners, where the arms of the
        // ornaments take over.
        painter.drawLine(QPointF(line.left() + FretSize, line.top()),
                         QPointF(line.right() - FretSize, line.top()));
        painter.drawLine(QPointF(line.left() + FretSize, line.bottom()),
                         QPointF(line.right() - FretSize, line.bottom()));
        painter.drawLine(QPointF(line.left(), line.top() + FretSize),
                         QPointF(line.left(), line.bottom() - FretSize));
        painter.drawLine(QPointF(line.right(), line.top() + FretSize),
                         QPointF(line.right(), line.bottom() - FretSize));
        painter.setPen(QPen(GoldColor, 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        const QPainterPath fret = Fret();
        for (const auto& [corner, x, y] : {std::tuple{line.topLeft(), 1, 1},
                                           {line.topRight(), -1, 1},
                                           {line.bottomLeft(), 1, -1},
                                           {line.bottomRight(), -1, -1}}) {
            // Scaling by -1 mirrors the ornament about its corner before it is moved there. At the
            // top right, the arm's end at (24.2, 0) lands 24.2 to the left of the corner.
            QTransform place;
            place.translate(corner.x(), corner.y());
            place.scale(x, y);
            painter.drawPath(place.map(fret));
        }

        // Beneath the title, as in the game's dialogs.
        const double y = panel.top() + 84;
        QLinearGradient fade(QPointF(panel.center().x() - 120, y), QPointF(panel.center().x() + 120, y));
        fade.setColorAt(0, Qt::transparent);
        fade.setColorAt(0.5, GoldColor);
        fade.setColorAt(1, Qt::transparent);
        painter.setPen(QPen(QBrush(fade), 1.2));
        painter.drawLine(QPointF(panel.center().x() - 120, y), QPointF(panel.center().x() + 120, y));
    }

    // The shadow goes first, 4 pixels lower, so that only its bottom edge shows beneath the face.
    // Pressing changes the two gold tones and nothing else.
    void PaintButton(QPainter& painter) const {
        const QRectF face = _button;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x0B, 0x14, 0x18, 90));
        painter.drawRoundedRect(face.translated(0, 4), 10, 10);

        QLinearGradient gold(face.topLeft(), face.bottomLeft());
        gold.setColorAt(0, _pressed ? QColor("#D2BB82") : QColor("#F0D796"));
        gold.setColorAt(1, _pressed ? QColor("#9F7836") : QColor("#BE9042"));
        painter.setPen(QPen(InkColor, 2.5));
        painter.setBrush(gold);
        painter.drawRoundedRect(face, 10, 10);
        painter.setPen(QPen(QColor(0xFF, 0xF5, 0xD6, 200), 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(face.adjusted(6, 6, -6, -6), 6, 6);

        painter.setPen(InkColor);
        painter.setFont(GameFont(26));
        painter.drawText(face.translated(0, -1), Qt::AlignCenter, "关闭");
    }

    QTextLayout _message;
    QTextLayout _title;
    QRectF _button;
    bool _pressed = false;
};

void RefusalWindow::Show(std::string_view message) {
    // Printed before anything that can fail, so the reason is known even if no window appears.
    fmt::print(stderr, "{}\n", message);
    if (!HasDisplay()) {
        return;
    }
    // Must be in place before the application object, whose constructor can already raise the
    // fatal message.
    qInstallMessageHandler(QuietUnlessFatal);
    // The toolkit keeps referring to its arguments.
    static int argumentCount = 1;
    static char programName[] = "qingya";
    static char* arguments[] = {programName, nullptr};
    const QGuiApplication toolkit(argumentCount, arguments);
    // Nobody would see it there, nor ever close it.
    if (const QString platform = QGuiApplication::platformName();
        platform == "offscreen" || platform == "minimal") {
        return;
    }
    RefusalWindow(message).Wait();
}

RefusalWindow::RefusalWindow(std::string_view message) : _surface(std::make_unique<Surface>(message)) {
    _surface->show();
    _surface->requestActivate();
}

// Defined here, where Surface is a complete type, as the unique_ptr needs to delete it.
RefusalWindow::~RefusalWindow() = default;

void RefusalWindow::Wait() {
    QEventLoop loop;
    // Closing hides the window, and that ends the loop, whichever way the player closed it.
    QObject::connect(_surface.get(), &QWindow::visibleChanged, &loop, [&loop](bool visible) {
        if (!visible) {
            loop.quit();
        }
    });
    // A window closed earlier sends no further change, so entering the loop then would wait for
    // ever.
    if (IsOpen()) {
        loop.exec();
    }
}

bool RefusalWindow::IsOpen() const {
    return _surface->isVisible();
}

Vec2 RefusalWindow::ButtonCentre() const {
    return ToVec2(_surface->Button().center());
}

void RefusalWindow::SaveScreenshot(const std::filesystem::path& pngFile) const {
    constexpr int Density = 2;
    // With the ratio set to 2, Paint still works in window units: a width of 580 fills 1160
    // pixels. The image starts with undefined contents, which is fine because Paint first fills
    // the whole area.
    QImage picture(_surface->size() * Density, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(Density);
    {
        // The inner block ends the painter before the picture is saved.
        QPainter painter(&picture);
        _surface->Paint(painter);
    }
    picture.save(QString::fromStdString(pngFile.string()));
}

} // namespace Qingya
