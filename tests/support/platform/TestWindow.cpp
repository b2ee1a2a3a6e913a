/*
 * Shows single templates in a test's window and reads back what was drawn. Show and ShowSource put
 * a template on the stage and step one frame; the pixel methods then go through Stage::Current()
 * for the view and for the mapping from canvas to window. Two environment variables choose the
 * window's size and a folder for screenshots, and with no folder set Shot does nothing.
 */
#include "support/platform/TestWindow.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/canvas/Template.h"
#include "platform/canvas/quick/Stage.h"

#include <QScreen>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Qingya::Testing {

Vec2 TestWindow::DefaultSize() {
    const char* wanted = std::getenv("QINGYA_WINDOW");
    if (!wanted) {
        return {540, 1080};
    }
    Vec2 size;
    char times = 0;
    // The character between the numbers has to be an x: "608x1080" is accepted, while "608" and
    // "608*1080" throw. What follows the second number is not looked at.
    if (!(std::istringstream(wanted) >> size.x >> times >> size.y) || times != 'x') {
        throw std::runtime_error("QINGYA_WINDOW is not a size such as 608x1080.");
    }
    return size;
}

Handle<SceneObject> TestWindow::Show(std::string_view key) {
    const auto found = Assets().LoadNow<Template>(key);
    // A key that loads nothing gives a null root, which the caller gets after the same single
    // frame.
    const auto root = found ? found->Instantiate() : nullptr;
    _application.Step();
    return root;
}

Handle<SceneObject> TestWindow::ShowSource(std::string_view source) {
    const auto file = _sources.Path() / fmt::format("Source{}.qml", ++_sourceCount);
    // The temporary stream closes the file at the end of this statement, so the text is on disk
    // before FromFile is given the path. The running number keeps a second source from overwriting
    // the first one's file.
    std::ofstream(file) << "import QtQuick; import kit; " << source;
    Assets().Add("Test", Template::FromFile("Test", file));
    return Show("Test");
}

void TestWindow::Shot(const std::string& name) {
    if (const char* folder = std::getenv("QINGYA_SHOTS")) {
        std::filesystem::create_directories(folder);
        SaveScreenshot(std::filesystem::path(folder) / (name + ".png"));
    }
}

Color TestWindow::ColorAt(Vec2 point) {
    return ToColor(
        Stage::Current()->View().grabWindow().pixelColor(Stage::Current()->FromWorld(point).toPoint()));
}

std::vector<Color> TestWindow::ColumnOfPixels(float x) {
    // One grab serves the whole column; calling ColorAt for every row would render the window
    // again for each pixel.
    const QImage drawn = Stage::Current()->View().grabWindow();
    const int column = Stage::Current()->FromWorld({x, 0}).toPoint().x();
    std::vector<Color> colors;
    for (int row = 0; row < drawn.height(); ++row) {
        colors.push_back(ToColor(drawn.pixelColor(column, row)));
    }
    return colors;
}

int TestWindow::PixelsUnlikeAWholeDraw() {
    constexpr int Tolerance = 2; // of 255, for rounding
    QQuickWindow& view = Stage::Current()->View();
    // The screen's grab copies what the frames have left in the window, while the view's own grab
    // renders the scene anew. Both become RGB32, so that the two are read in one format.
    const QImage painted =
        view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage whole = view.grabWindow().convertToFormat(QImage::Format_RGB32);
    if (painted.size() != whole.size()) {
        // Images of different sizes have no matching pixels, so all of them count as unlike:
        // 583,200 for a whole draw of 540x1080.
        return whole.width() * whole.height();
    }
    int unlike = 0;
    for (int row = 0; row < whole.height(); ++row) {
        for (int column = 0; column < whole.width(); ++column) {
            const QRgb a = painted.pixel(column, row);
            const QRgb b = whole.pixel(column, row);
            // The channel that differs most decides. A red of 100 against 102 is alike, 100
            // against 103 adds one.
            unlike += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))}) > Tolerance;
        }
    }
    return unlike;
}

int TestWindow::FramesDrawnDuring(float seconds) {
    // The toolkit draws from its own timer, which only real time can fire.
    const auto letItDraw = [] { QTest::qWait(20); };
    letItDraw();
    int frames = 0;
    // The connection ends with this object. It is declared after the count, so it is destroyed
    // first and no frame can reach a dead variable.
    const QObject counter;
    QObject::connect(&Stage::Current()->View(), &QQuickWindow::afterAnimating, &counter, [&] { ++frames; });
    _application.Advance(seconds);
    letItDraw();
    return frames;
}

} // namespace Qingya::Testing
