/*
 * Exercises geometry, projectiles, cameras, widgets, downloads and localisation with cases small
 * enough to work out by hand. Input goes straight into the shared RawInput, and Step or Advance
 * then lets the components react, so it must be set before the step meant to see it. The downloads
 * go through a running server, and the localisation test builds a content folder of its own.
 */
#include "framework/components/Cameras.h"
#include "framework/components/FPSDisplay.h"
#include "framework/components/Math3D.h"
#include "framework/components/MouseFinger.h"
#include "framework/components/Projectile.h"
#include "framework/download/DownloadManager.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationObject.h"
#include "framework/ui/components/RadarChart.h"
#include "platform/canvas/Screen.h"
#include "platform/core/Files.h"
#include "support/platform/TestServer.h"
#include "support/platform/TestWindow.h"

namespace Qingya::Velk {
namespace {

using testing::ElementsAre;

// The tolerance applies to the distance, so all three axes share it. The coordinates go to the
// listener so that a failure shows the point that was found.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vec3(x, y, z)) < 2e-3F;
}

TEST(Geometry3D, FindsWhereThingsMeet) {
    using namespace Math3D;
    // The line drops 8 for each 8 it goes forward, so from height 4 it meets the ground halfway
    // along its direction, at z 4.
    EXPECT_THAT(*LinePlaneIntersection({1, 4, 0}, {0, -8, 8}, WorldUp, {}), IsAt(1, 0, 4));
    // The planes y = 2 and x = 3 share a whole line; the test also pins which of its points is the
    // origin, the one with z 0.
    EXPECT_THAT(PlanePlaneIntersection(WorldUp, {0, 2, 0}, WorldRight, {3, 0, 0})->Origin, IsAt(3, 2, 0));
    // The first line counts as a segment as long as its direction, and the hit lies a quarter of
    // the way along it. The second is met one length behind its start, so it is not bounded that
    // way.
    EXPECT_THAT(*LineLineIntersection({}, {4, 0, 0}, {1, 1, 0}, WorldUp), IsAt(1, 0, 0));
    // The line passes 3 from the centre of a sphere of radius 5, so half the chord is sqrt(25 - 9)
    // = 4, and the hits lie at 10 - 4 and 10 + 4.
    EXPECT_EQ(LineSphereIntersection({}, {0, 3, 10}, 5), std::pair(6.0F, 14.0F));
    // None of these meet: a line parallel to its plane, two parallel planes, a segment of length 1
    // whose crossing would be at x 2, and a line passing 6 from the centre of a sphere of radius
    // 5.
    EXPECT_FALSE(LinePlaneIntersection({}, WorldRight, WorldUp, {}) ||
                 PlanePlaneIntersection(WorldUp, {}, WorldUp, {}) ||
                 LineLineIntersection({}, WorldRight, {2, 1, 0}, WorldUp) ||
                 LineSphereIntersection({}, {0, 6, 10}, 5));

    const Vec3 a{}, b{4, 0, 0}, c{4, 2, 0}, d{0, 2, 0};
    EXPECT_TRUE(IsLineInRectangle({-1, 1, 0}, {5, 1, 0}, a, b, c, d) &&
                !IsLineInRectangle({-1, 3, 0}, {5, 3, 0}, a, b, c, d));
    // The three points fall to different parts of the triangle: the first projects onto its face,
    // the second is nearest to the edge from a to b, and the third to the corner b.
    EXPECT_THAT(ClosestPointOnTriangleToPoint(a, b, d, {1, 1, 5}), IsAt(1, 1, 0));
    EXPECT_THAT(ClosestPointOnTriangleToPoint(a, b, d, {2, -3, 1}), IsAt(2, 0, 0));
    EXPECT_THAT(ClosestPointOnTriangleToPoint(a, b, d, {9, -1, 0}), IsAt(4, 0, 0));
    EXPECT_FLOAT_EQ(SignedVectorAngle(WorldRight, WorldForward, WorldUp), -90);
}

TEST(Geometry3D, AlignsAnObjectAndMeasuresOnScreen) {
    Testing::TestApplication app;
    const auto pose = SceneObject::Create()->AddComponent<Pose>();
    // The object's own point (0, 0, 1), one unit ahead of it, must land on (5, 0, 0). Once it
    // faces along x, its origin therefore sits one unit short, at x 4.
    Math3D::PreciseAlign(*pose, WorldRight, WorldUp, {5, 0, 0}, WorldForward, WorldUp, {0, 0, 1});
    EXPECT_THAT(pose->Forward(), IsAt(1, 0, 0));
    EXPECT_THAT(pose->Position, IsAt(4, 0, 0));

    SceneObject::Create()->AddComponent<Camera>()->FieldOfView = 90;
    Global<RawInput>().MousePosition = {540, 1000};
    // With a 90 degree view, half the screen's height covers 2 units at depth 2, so y 1 is drawn
    // 540 pixels above the centre at 1080. That is 1620, and the mouse at 1000 is 620 below it.
    EXPECT_NEAR(Math3D::MouseDistanceToLine({-1, 1, 2}, {1, 1, 2}), 620, 0.01);
}

TEST(Projectiles, LandOnTheirTargetEitherWay) {
    Testing::TestApplication app;
    // At speed 1 the furthest reach on level ground is 1 / 9.81, about 0.1, so no angle covers a
    // distance of 100.
    EXPECT_FALSE(ProjectileMath::LaunchAngle(1, 100, 0, 9.81F));
    for (const auto type : {Projectile::GravityType::Simulate, Projectile::GravityType::Physics}) {
        const auto object = SceneObject::Create();
        const auto projectile = object->AddComponent<Projectile>();
        projectile->gravityType = type;
        projectile->is2D = true;
        projectile->target = SceneObject::Create()->AddComponent<Pose>();
        projectile->target->Position = {20, 3, 0};
        projectile->arcRenderer = SceneObject::Create()->AddComponent<ProjectileArcRenderer>();
        // The projectile is turned to the same 45 degrees that the flight time below is computed
        // for; with another angle it would not be at the target when that time is up.
        object->Get<Pose>()->Rotation = EulerRotation({0, 0, 45});
        app.Advance(ProjectileMath::SetTargetWithAngle({}, {20, 3, 0}, 45).TimeOfFlight);
        EXPECT_LT(glm::distance(object->Get<Pose>()->Position, {20, 3, 0}), 0.5F);

        const auto line = projectile->arcRenderer->Object().Get<LineRenderer>();
        ASSERT_EQ(line->Points.size(), 21U);
        // The arc's points are in a frame of their own, with distance along z and height along y,
        // although the projectile itself flies along x.
        EXPECT_THAT(line->Points.back(), IsAt(0, 3, 20));
        // A target 900 away is out of reach at speed 5, so the angle passed in, 1, comes back
        // unchanged and the arc takes its error colour.
        EXPECT_EQ(
            ProjectileMath::SetTargetWithSpeed({}, {900, 0, 0}, 5, true, 1, projectile->arcRenderer).Angle,
            1);
        EXPECT_EQ(line->LineColor, projectile->arcRenderer->ErrorColor);
    }
}

TEST(Cameras, FlyGrabAndFollow) {
    Testing::TestApplication app;
    RawInput& input = Global<RawInput>();
    const auto flying = SceneObject::Create()->AddComponent<FreeCamera>()->Object().Get<Pose>();
    const auto follower = SceneObject::Create()->AddComponent<SmoothThirdPersonCamera>();
    follower->Target = flying;
    follower->CameraOffset = {0, 2, 0};
    input.Buttons[1].Held = true;
    // With button 1 held, this movement turns the camera to face along x, which is why W then
    // carries it 5 units that way in a second.
    input.MouseDelta = {450, 0};
    input.HeldKeys = {Key::W};
    app.Advance(1);
    EXPECT_THAT(flying->Position, IsAt(5, 0, 0));
    input.HeldKeys.clear();
    // The target stands still once the key is up, and three seconds let the smoothing settle. The
    // follower then hangs 2 above the target and has to look straight down.
    app.Advance(3);
    EXPECT_THAT(follower->Object().Get<Pose>()->Forward(), IsAt(0, -1, 0));

    const auto camera =
        SceneObject::Create()->AddComponent<CustomComponent::FreeCamera>()->Object().Get<Camera>();
    Global<Physics>().Raycast = [](const Ray& ray) { return Plane{WorldForward, {0, 0, 4}}.Raycast(ray); };
    input.MousePosition = Screen::Size() / 2;
    input.Buttons[2] = {.Held = true, .WentDown = true};
    // The first step grabs the point under the middle of the screen, (0, 0, 4). The second must
    // move the camera so that this same point lies under the new mouse position.
    app.Step();
    input.MousePosition = {700, 900};
    app.Step();
    EXPECT_THAT(camera->ScreenToWorldPoint(input.MousePosition, 4), IsAt(0, 0, 4));
    // Whole turns come off before the limits apply: 370 becomes 10 and stays, where clamping first
    // would give 70. Only 100 is really cut.
    for (const auto& [angle, clamped] : {std::pair(370.0F, 10.0F), {-400.0F, -40.0F}, {100.0F, 70.0F}}) {
        EXPECT_EQ(CustomComponent::FreeCamera::ClampAngle(angle, -70, 70), clamped) << angle;
    }
}

TEST(Cameras, PinchToZoomAndFitANarrowScreen) {
    Testing::TestApplication app;
    const auto strategy = SceneObject::Create()->AddComponent<StrategyCamera>();
    strategy->CanCameraZoom = true;
    strategy->Camera = SceneObject::Create()->AddComponent<Camera>();
    Math3D::VectorsToTransform(*strategy->Camera->View, {0, 10, 0}, -WorldUp, WorldForward);
    for (const float spread : {100.0F, 190.0F}) { // Twice as far apart, then an unbelievable twenty times.
        // The fingers are now 200 apart. A movement of 100 means they were 100 apart, so the
        // height halves from 10 to 5. A movement of 190 means they were 10 apart, and that jump is
        // ignored, so the height stays 5.
        Global<RawInput>().Touches = {{{540, 1080}, {}, TouchPhase::Stationary},
                                      {{740, 1080}, {spread, 0}, TouchPhase::Moved}};
        app.Step();
        EXPECT_THAT(strategy->Camera->View->Position, IsAt(0, 5, 0));
    }
    // The reference is square but the screen is twice as high as it is wide, so keeping the
    // reference width in view takes a larger orthographic size.
    strategy->Camera->Object().AddComponent<CameraAdjustment>()->referenceResolution = {1000, 1000};
    app.Step();
    EXPECT_EQ(strategy->Camera->OrthographicSize, 10);
}

TEST(SpareWidgets, ReportTheWindowsMouseAndFrameRate) {
    Testing::TestApplication app;
    Testing::TestWindow window(app);
    window.ShowSource("View {}");
    SceneObject::Create()->AddComponent<FPSDisplay>();
    const auto finger = SceneObject::Create()->AddComponent<MouseFinger>();
    std::vector<Vec2> heard;
    finger->onInputBegin.Add([&](MouseFingerEvent event) { heard.push_back(event.position); });
    finger->onInputEnd.Add([&](MouseFingerEvent event) { heard.push_back(event.position); });
    app.Advance(2);
    window.TapAt({200, 400});
    // The finger reports half the tapped coordinates, once for the press and once for the release.
    EXPECT_THAT(heard, ElementsAre(Vec2{100, 200}, Vec2{100, 200}));
    EXPECT_TRUE(window.Shows("16.7 ms (60 fps)"));
}

TEST(SpareWidgets, TheRadarChartDrawsItsValuesAndMovesToNewOnes) {
    Testing::TestApplication app;
    Testing::TestWindow window(app);
    const auto root = window.ShowSource(
        R"(View { Picture { objectName: "Chart"; anchors.centerIn: parent; width: 800; height: 800; widgets: "RadarChart"
        Attach { type: "RadarChart"; property real radius: 400; property real lineWidth: 3 } } })");
    const auto chart = root->Get<RadarChart>("Chart");
    chart->SetColor({0, 1, 0, 1});
    chart->SetData({1, 0, 0.5F, 0.8F, 0.3F, 0.6F}, false);
    app.Step();
    window.Shot("RadarChart");
    // The first value, 1, reaches the full radius of 400 on this side, so 330 is inside the filled
    // shape. The fourth, opposite, reaches 320, so 380 is beyond it. The second is 0, which pulls
    // the shape away from the third point.
    EXPECT_GT(window.ColorAt({530, 1080 + 330}).g, 0.9F);
    EXPECT_GT(window.ColorAt({540, 1080 - 380}).r, 0.9F);
    EXPECT_LT(window.ColorAt({540 + 200, 1080 + 60}).g, 0.5F);

    // Four values in place of six are reported as an error but still taken. The move needs 50
    // steps, so after 25 the first value is halfway from 1 to 0.
    chart->SetData({0, 0, 0, 0}, true);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("数据应尽量和雷达图边数保持一致"));
    app.Step(25);
    EXPECT_FLOAT_EQ(chart->Values()[0], 0.5F);
    app.Step(25);
    EXPECT_THAT(chart->Values(), ElementsAre(0, 0, 0, 0));
    // The mesh follows the four values now held and not the earlier six: 4 * 10 + 1 = 41 vertices.
    EXPECT_EQ(chart->BuildMesh().Vertices.size(), 4U * (3 * 2 + 3 + 1) + 1);
}

TEST(Downloads, AreServedInTheirQueuesOrderFromARealServer) {
    const Testing::TestServer server([](const WebRequest& request) {
        // The body repeats the requested path, so the collected results show the order in which
        // requests were served.
        return Testing::ServerReply{request.Url == "/gone" ? 404 : 200, request.Url};
    });
    Testing::TestApplication app(Testing::TestServer::ClientSettings());
    const auto served = [&](AbstractDownloader& downloader) {
        std::vector<std::string> results;
        // One request at a time makes the order of results the order of the queue; side by side, a
        // later request could overtake an earlier one.
        downloader.MaxConcurrentRequests = 1;
        for (const std::string& url : {server.Address() + "/a", server.Address() + "/gone",
                                       std::string("file:///etc/hostname"), server.Address() + "/b"}) {
            downloader.Enqueue({url,
                                [&](const auto& result) { results.push_back(result.GetUsedRequest().Body); },
                                [&] { results.emplace_back("!"); }});
        }
        // The list comes in as a parameter because a coroutine keeps its parameters in its own
        // frame, while captures stay in the lambda object, here a temporary.
        Testing::TestServer::Await(app, [](std::vector<std::string>* all) -> Task<> {
            co_await WaitUntil([all] { return all->size() == 4; });
        }(&results));
        return Join(results, " ");
    };
    EXPECT_EQ(served(DownloadManager::Instance()->FIFODownloader()), "/a ! ! /b");
    // The entry queued last is served first even though it was added after the others, so nothing
    // may start before all four are queued.
    EXPECT_EQ(served(DownloadManager::Instance()->LIFODownloader()), "/b ! ! /a");
}

// A desktop in the language that comes first, which is also the one that stands in for any other. The toolkit
// reads the desktop's language once a process, so it is set before any test of the program can read it.
[[maybe_unused]] const int englishDesktop = setenv("LC_ALL", "en_GB.UTF-8", 1);

TEST(Localization, LoadsAtTheFirstCallAndKeepsBoundTextsInStep) {
    namespace fs = std::filesystem;
    const Testing::TemporaryFolder content;
    // The application takes a single content folder, so the shipped entries are linked in beside
    // the tables written below.
    for (const auto& shipped :
         fs::directory_iterator(fs::read_symlink("/proc/self/exe").parent_path() / "content")) {
        fs::create_symlink(shipped, content.Path() / shipped.path().filename());
    }
    const fs::path tables = content.Path() / "Velk/Localization/Resources";
    CreatePrivateFolder(tables);
    // The tables mix line endings and hold a spare column, a line without a comma, an empty value
    // and, in the Chinese one, a byte order mark that must not become part of the key "hill".
    WriteFile(tables / "English.csv", "hill,Green Cliff,ignored\r\nno comma\nblank,\n");
    WriteFile(tables / "ChineseSimplified.csv", "\uFEFFhill,青崖");
    // Only "hill" may come out of this file: "cut" has no value and the last entry is commented
    // out.
    WriteFile(tables / "a.strings", "\"hill\" = \"崖\";\n\"cut\" = \n// \"no\" = \"no\"");
    WriteFile(tables / "a.json", R"({"items":[{"key":"hill","value":"崖"}]})");

    Testing::TestApplication app({.ContentFolder = content.Path()});
    Testing::TestWindow window(app);
    ASSERT_EQ(DeviceLanguage(), SystemLanguage::English);
    LocalizationManager& manager = *LocalizationManager::Instance();
    manager.languages = {SystemLanguage::ChineseSimplified, SystemLanguage::English};
    window.ShowSource(R"(View { Label { objectName: "Name" } })")->Get<LocalizationObject>("Name")->key =
        "hill";
    app.Step();
    EXPECT_THAT(window.Texts(), ElementsAre("Green Cliff"));
    EXPECT_EQ(manager.GetLocalizationValue("blank"), "<Missing>");
    // English is the last of the two languages, so switching wraps round to Chinese, and the bound
    // label follows without another step. Korean is not in the list, so English stands in for it.
    manager.SwitchLanguage();
    EXPECT_THAT(window.Texts(), ElementsAre("青崖"));
    manager.ChangeLanguage(SystemLanguage::Korean);
    EXPECT_EQ(manager.CurrentLanguage(), SystemLanguage::English);

    const LocalizationManager::Table hill{{"hill", "崖"}};
    EXPECT_EQ(LocalizationManager::LoadStringsFile(tables / "a.strings"), hill);
    EXPECT_EQ(LocalizationManager::LoadJsonFile(tables / "a.json"), hill);
    // A missing file gives an empty table and one logged error, not an exception.
    EXPECT_TRUE(LocalizationManager::LoadCSVFile("/none.csv").empty());
    EXPECT_THAT(app.TakeErrors(), ElementsAre("File not found: /none.csv"));
}

} // namespace
} // namespace Qingya::Velk
