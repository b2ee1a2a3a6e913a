#include "support/platform/TestWindow.h"

#include "platform/assets/AssetCatalog.h"
#include "platform/canvas/Template.h"
#include "platform/canvas/quick/Stage.h"

#include <QTest>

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
    if (!(std::istringstream(wanted) >> size.x >> times >> size.y) || times != 'x') {
        throw std::runtime_error("QINGYA_WINDOW is not a size such as 608x1080.");
    }
    return size;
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

int TestWindow::FramesDrawnDuring(float seconds) {
    // The toolkit draws from its own timer, which only real time can fire.
    const auto letItDraw = [] { QTest::qWait(20); };
    letItDraw();
    int frames = 0;
    const QObject counter;
    QObject::connect(&Stage::Current()->View(), &QQuickWindow::afterAnimating, &counter, [&] { ++frames; });
    _application.Advance(seconds);
    letItDraw();
    return frames;
}

} // namespace Qingya::Testing
