/*
 * Plays music and effects through the audio manager while a test application moves time on, then
 * checks sources, volumes, callbacks and logged messages. The first test measures three tones in
 * the recorded mix; the others mostly read the state of the sources. The fixture has two long
 * clips for music and a bell of one second, so expected ends and positions can be worked out from
 * the times advanced.
 */
#include "framework/manager/audio/AudioManager.h"

#include "framework/manager/ResManager.h"
#include "platform/storage/Preferences.h"
#include "support/platform/TestAssets.h"
#include "support/platform/TestServer.h"

namespace Qingya::Testing {
namespace {

using namespace Velk;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

AudioManager& Audio() {
    return *AudioManager::Instance();
}

AudioClipPtr Silence(const std::string& name, float seconds) {
    return std::make_shared<AudioClip>(name, seconds);
}

class AudioPlay : public testing::Test {
protected:
    // During a cross-fade the incoming track has a second source, found at index 1; when the fade
    // is over one source is left.
    static std::vector<Handle<AudioSource>> MusicSources() {
        return Audio().Object().GetComponentsInChildren<AudioSource>();
    }
    static AudioSource& Music() { return *MusicSources().at(0); }

    // The callback owns a copy of the name and appends it to the fixture's list, so that list
    // shows which effects ended and in what order.
    EffectOptions Reporting(std::string name) {
        return {.Callback = [this, name] { _ended.push_back(name); }};
    }

    TestApplication _app;
    AudioClipPtr _home = Silence("Home", 30);
    AudioClipPtr _battle = Silence("Battle", 30);
    AudioClipPtr _bell = Silence("Bell", 1);
    std::vector<std::string> _ended;
};

TEST(AudioOutput, ACrossFadeAndAnEffectReachTheMix) {
    constexpr float Home = 440;
    constexpr float Battle = 1000;
    constexpr float Bell = 3000;
    const std::shared_ptr device = OpenRecordingDevice();
    ASSERT_TRUE(device);
    TestApplication app({.Sound = device});
    Assets().Add("BGM/Home.mp3", Tone("Home", Home, 1));
    Assets().Add("BGM/Battle.mp3", Tone("Battle", Battle, 5));
    Assets().Add("SFX/Bell.mp3", Tone("Bell", Bell, 0.5F));

    // The last tenth of a second of what is played.
    const auto listen = [&](float seconds) {
        std::vector<float> mix;
        // Each frame is stepped and then recorded for the same length of time, which keeps the
        // game and the sound device together. The result needs at least a tenth of a second of
        // sound, or the start of the returned range would lie before the mix.
        for (int frame = 0; frame < std::lround(seconds / TestApplication::FrameSeconds); ++frame) {
            app.Step();
            std::ranges::copy(device->Record(TestApplication::FrameSeconds), std::back_inserter(mix));
        }
        return std::vector(mix.end() - RecordingDevice::SampleRate / 10, mix.end());
    };

    Audio().PlayBGM("BGM/Home.mp3");
    // Home lasts one second but is still heard after 3.5, so music has to loop. Its level becomes
    // the unit for later measurements, and the check that follows keeps them from being divided by
    // near silence.
    const float full = LevelOf(Home, listen(3.5F));
    ASSERT_GT(full, 0.25F);
    const auto expectMix = [&](const std::vector<float>& mix, float home, float battle, float bell) {
        EXPECT_NEAR(LevelOf(Home, mix) / full, home, 0.06);
        EXPECT_NEAR(LevelOf(Battle, mix) / full, battle, 0.06);
        EXPECT_NEAR(LevelOf(Bell, mix) / full, bell, 0.06);
    };

    Audio().PlayBGM("BGM/Battle.mp3", {MusicTransition::CrossFade, 2});
    // The tenth of a second measured here is centred on 0.5 seconds, a quarter of the way through
    // the two-second fade, hence 0.75 and 0.25.
    expectMix(listen(0.55F), 0.75F, 0.25F, 0);
    expectMix(listen(2), 0, 1, 0);
    Audio().PlayOneShot("SFX/Bell.mp3");
    expectMix(listen(0.3F), 0, 1, 1);
    // The argument says whether music is on, so false silences it. The bell, half a second long,
    // has run out by the time this is measured, and nothing is left in the mix.
    Audio().ToggleBGMMute(false);
    expectMix(listen(0.5F), 0, 0, 0);
}

TEST_F(AudioPlay, TheVeryFirstRequestPlaysAtOnceAndIsNotRepeated) {
    // With nothing playing there is nothing to fade from, so the track starts at once at its own
    // volume. The pitch of 9 is cut to 3.
    Audio().PlayBGM(_home, {MusicTransition::CrossFade, 2, 0.5F, 9, 10});
    EXPECT_TRUE(Audio().IsMusicPlaying());
    EXPECT_EQ(Audio().MusicVolume(), 0.5F);
    EXPECT_EQ(Music().Pitch, 3);

    Audio().PauseBGM();
    // Asking for the current track again must neither restart it nor lift the pause.
    Audio().PlayBGM(_home);
    _app.Advance(1);
    EXPECT_FALSE(Audio().IsMusicPlaying());
    Audio().ResumeBGM();
    _app.Advance(1);
    // The track began at 10 and has played for one second at pitch 3, which makes 13; the paused
    // second adds nothing.
    EXPECT_NEAR(Music().Time(), 13, 0.1);
}

TEST_F(AudioPlay, ATrackThatCouldNotStartCanBeAskedForAgain) {
    Audio().SetActive(false);
    // The failed request must not leave the clip noted as current, or the second one would be
    // taken for a repeat and ignored.
    Audio().PlayBGM(_home);
    EXPECT_THAT(_app.TakeErrors(), SizeIs(1));
    Audio().SetActive(true);
    Audio().PlayBGM(_home);
    EXPECT_TRUE(Audio().IsMusicPlaying());
}

TEST_F(AudioPlay, ACrossFadeHandsItsTrackOverWithoutRestartingIt) {
    Audio().PlayBGM(_home);
    Audio().PlayBGM(_battle, {.Transition = MusicTransition::CrossFade, .TransitionDuration = 2, .Pitch = 2});
    // A request with a transition is refused with a warning while another is under way, so the
    // fade goes on towards the battle track.
    Audio().PlayBGM(_bell, {MusicTransition::LinearFade});
    EXPECT_THAT(_app.TakeWarnings(), ElementsAre("尝试在背景音乐仍处于活动状态时对背景音乐执行过渡效果"));
    // Settings changed in mid-fade: the mute must reach the incoming source too, while the volume
    // of 0.1 gives way to the track's own volume of 1 when the fade ends.
    Audio().ToggleBGMMute(false);
    Audio().SetBGMVolume(0.1F);
    _app.Advance(1.9F);
    EXPECT_TRUE(MusicSources().at(1)->Mute);
    EXPECT_EQ(Audio().CurrentBGMClip(), _home);

    _app.Advance(0.2F);
    EXPECT_EQ(Audio().CurrentBGMClip(), _battle);
    EXPECT_THAT(MusicSources(), SizeIs(1));
    // After 2.1 seconds at pitch 2 the track is at 4.2. Starting it afresh at the handover would
    // put it near 0.
    EXPECT_NEAR(Music().Time(), 4.2, 0.1);
    EXPECT_EQ(Audio().MusicVolume(), 1);
}

TEST_F(AudioPlay, ALinearFadeGoesOutAndThenInByGameTime) {
    App().SetTimeScale(2);
    Audio().PlayBGM(_home, {.Volume = 0.8F, .Pitch = 2});
    // The fade out and the fade in each take the full two seconds of game time, which is one real
    // second at double speed.
    Audio().PlayBGM(_battle, {MusicTransition::LinearFade, 2});
    _app.Advance(0.5F);
    EXPECT_EQ(Music().Clip(), _home);
    // Half a real second is halfway out, so 0.8 has fallen to 0.4. One second later the new clip
    // is halfway in, still at the old pitch, which changes when the fade ends.
    EXPECT_NEAR(Music().Volume, 0.4, 0.03);
    _app.Advance(1);
    EXPECT_EQ(Music().Clip(), _battle);
    EXPECT_NEAR(Music().Volume, 0.4, 0.03);
    EXPECT_EQ(Music().Pitch, 2);
    _app.Advance(0.6F);
    EXPECT_EQ(Audio().CurrentBGMClip(), _battle);
    EXPECT_EQ(Music().Volume, 0.8F);
    EXPECT_EQ(Music().Pitch, 1);
}

TEST_F(AudioPlay, ASwiftRequestEndsATransition) {
    Audio().PlayBGM(_home);
    Audio().PlayBGM(_battle, {MusicTransition::CrossFade, 2});
    _app.Advance(1);
    // A request without a transition is not refused during a fade: it removes the second source
    // and brings the volume back to full instead of leaving it half faded.
    Audio().PlayBGM(_bell);
    _app.Advance(3);
    EXPECT_THAT(MusicSources(), SizeIs(1));
    EXPECT_EQ(Music().Clip(), _bell);
    EXPECT_EQ(Music().Volume, 1);
}

TEST_F(AudioPlay, EffectsLastAsLongAsTheyWereAskedTo) {
    // A clip shorter than the time asked for is repeated and a longer one is cut off. A repeat
    // count of 0 still plays the clip once.
    const struct {
        Action<EffectOptions> Play;
        float Seconds;
    } cases[] = {
        {[this](auto options) { Audio().PlayOneShot(_bell, options); }, 1},
        {[this](auto options) { Audio().PlaySFX(_bell, 3, options); }, 3},
        {[this](auto options) { Audio().PlaySFX(_home, 2, options); }, 2},
        {[this](auto options) { Audio().RepeatSFX(_bell, 0, options); }, 1},
        {[this](auto options) { Audio().RepeatSFX(_bell, 3, options); }, 3},
    };
    for (const auto& [play, seconds] : cases) {
        play(Reporting("effect"));
        // Checking a tenth of a second before and after the expected end catches effects that stop
        // early as well as late.
        _app.Advance(seconds - 0.1F);
        EXPECT_THAT(_ended, IsEmpty()) << seconds;
        _app.Advance(0.2F);
        // Taking the list and leaving it empty lets the next case start without this one's entry.
        EXPECT_THAT(std::exchange(_ended, {}), SizeIs(1)) << seconds;
    }
    // The template, and no copy: the one pooled object has gone back each time.
    EXPECT_EQ(Audio().Object().ChildCount(), 1);
    EXPECT_FALSE(Audio().PlaySFX(_bell, 0));
}

TEST_F(AudioPlay, ASingletonEffectIsProlongedRatherThanDoubled) {
    const auto source = Audio().PlaySFX(_bell, 2, {.Singleton = true});
    _app.Advance(1.5F);
    // The running effect is a singleton, so this call extends it and returns the same source, even
    // without asking for a singleton itself. PlayOneShot still makes a new one.
    EXPECT_EQ(Audio().PlaySFX(_bell, 2), source);
    EXPECT_NE(Audio().PlayOneShot(_bell), source);
    _app.Advance(1.5F);
    // Three seconds have passed, one more than the effect was first given, while the separate
    // one-shot ended at 2.5 and has left the pool.
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_THAT(Audio().SFXPool(), SizeIs(1));
}

TEST_F(AudioPlay, EffectsThatFinishTogetherEndOneAFrameNewestFirst) {
    for (const char* name : {"a", "b", "c"}) {
        Audio().PlayOneShot(_bell, Reporting(name));
    }
    // Stopping at the first frame with an ending shows that just one effect ends there; the other
    // two need a frame each.
    _app.StepUntil([this] { return !_ended.empty(); });
    EXPECT_THAT(_ended, ElementsAre("c"));
    _app.Step(2);
    EXPECT_THAT(_ended, ElementsAre("c", "b", "a"));
}

TEST_F(AudioPlay, AnEffectWhoseClipStopsEarlyEndsButAPausedOneWaits) {
    Audio().PlayOneShot(_bell, Reporting("paused"));
    Audio().PauseAllSFX();
    // Game time now stands still, so an effect can only end because its clip is no longer playing.
    // The stopped one goes first, the other after its second of sound, and the paused one has to
    // stay.
    App().SetTimeScale(0);
    Audio().PlayOneShot(_bell, Reporting("ran out"));
    Audio().PlayOneShot(_home, Reporting("stopped"))->Stop();
    _app.Advance(3);
    EXPECT_THAT(_ended, ElementsAre("stopped", "ran out"));
    Audio().ResumeAllSFX();
    _app.Advance(1.1F);
    EXPECT_THAT(_ended, SizeIs(3));
}

TEST_F(AudioPlay, StoppingAllEffectsCallsNobodyEvenFromACallback) {
    const auto endless = Audio().RepeatSFX(_bell, -1, Reporting("endless"));
    _app.Advance(5);
    EXPECT_TRUE(endless->IsPlaying());
    // The callback empties the pool while the manager is still dealing with the effect that ended.
    // The endless effect must go without its own callback being called.
    Audio().PlayOneShot(_bell, {.Callback = [] { Audio().StopAllSFX(); }});
    _app.Advance(2);
    EXPECT_FALSE(endless);
    EXPECT_THAT(Audio().SFXPool(), IsEmpty());
    EXPECT_THAT(_ended, IsEmpty());
}

TEST_F(AudioPlay, AnEffectWithoutAVolumeTakesTheEffectsVolumeTwice) {
    Audio().SetSFXVolume(0.5F);
    const auto source = Audio().PlayOneShot(_bell);
    // The effects volume serves once as the effect's own volume and once as the common factor: 0.5
    // * 0.5 = 0.25.
    EXPECT_EQ(source->Volume, 0.25F);
    Audio().SetSFXVolume(7);
    // The 7 is cut to 1, but the effect keeps the 0.5 it started with, so 1 * 0.5 is left.
    EXPECT_EQ(source->Volume, 0.5F);

    Audio().SetIsMasterMute(true);
    // The master mute reaches effects already playing, the music, and effects started afterwards.
    EXPECT_TRUE(source->Mute && Music().Mute && Audio().PlayOneShot(_bell)->Mute && Audio().IsMasterMute());
}

TEST_F(AudioPlay, SettingsAreReadAtOnceAndStoredOnQuitting) {
    // These values have to be stored before the manager is first used in this test, which is when
    // it reads them. Despite the key's name, 0 means the music is off and any other number, such
    // as 2, that the sound is on; a volume of 1.5 is cut to 1.
    Prefs().SetInt("BGMMute", 0);
    Prefs().SetInt("SFXMute", 2);
    Prefs().SetFloat("BGMVol", 1.5F);
    EXPECT_TRUE(!Audio().IsMusicOn() && Music().Mute && Audio().IsSoundOn());
    EXPECT_EQ(Audio().MusicVolume(), 1);

    Audio().ToggleBGMMute(true);
    Audio().SetSFXVolume(0.25F);
    Audio().PlayOneShot(_bell);
    // Restarting quits and starts again, so the values checked next have been through storage. An
    // effect is still playing when that happens.
    _app.Restart();
    EXPECT_EQ(Prefs().GetInt("BGMMute"), 1);
    EXPECT_EQ(Audio().SoundVolume(), 0.25F);
    Audio().ClearAllPreferences();
    EXPECT_FALSE(Prefs().HasKey("SFXVol"));
}

TEST_F(AudioPlay, ThePlaylistListsAClipOnceAndReleasesIt) {
    for (const auto& clip : {_home, _bell, _battle}) {
        Assets().Add("BGM/" + clip->Name(), clip);
        // Both ways of loading reach the same clip, which is listed once, yet removing it must
        // release all that was loaded for it.
        _app.Await(Audio().LoadClip(AudioLoadType::Catalog, "BGM/" + clip->Name()));
        _app.Await(Audio().LoadClip(AudioLoadType::Res, "BGM/" + clip->Name()));
    }
    Audio().RemoveFromPlaylist(_bell);
    EXPECT_FALSE(ResManager::IsLoaded("BGM/Bell"));
    ASSERT_THAT(Audio().Playlist(), SizeIs(2));
    // Battle was loaded last and stands first.
    EXPECT_EQ(Audio().Playlist()[0].clip, _battle);
    EXPECT_FALSE(Audio().GetClipFromPlaylist("Bell"));
    EXPECT_THAT(_app.TakeWarnings(), ElementsAre("Bell does not exist in the playlist."));

    Audio().EmptyPlaylist();
    EXPECT_EQ(ResManager::LoadedAssetsCount(), 0);
    for (const auto& clip : {_home, _bell}) {
        Assets().Add("Loops/" + clip->Name(), clip);
    }
    Audio().LoadPlaylistFromRes("Loops", false);
    // Adding a folder a second time does list its clips again, so two and two make 4. An unknown
    // folder leaves the list alone even when asked to replace it; a known one replaces it and
    // leaves 2.
    Audio().LoadPlaylistFromRes("Loops", false);
    Audio().LoadPlaylistFromRes("Nowhere", true);
    EXPECT_THAT(Audio().Playlist(), SizeIs(4));
    Audio().LoadPlaylistFromRes("Loops", true);
    EXPECT_THAT(Audio().Playlist(), SizeIs(2));
}

TEST_F(AudioPlay, AClipThatCannotBeHadIsReportedAndChangesNothing) {
    Audio().PlayBGM(_home);
    Audio().PlayBGM("BGM/None.mp3");
    Audio().PlaySFX({"None", AudioLoadType::Res}, 1);
    Audio().RepeatSFX({"https://sound.invalid/a.ogg", AudioLoadType::Url}, 2);
    // No load type has the value 7. This request too must leave both the music and the pool as
    // they were.
    Audio().PlayOneShot({"Odd", static_cast<AudioLoadType>(7)});
    _app.Step(3);
    EXPECT_THAT(_app.TakeErrors(),
                testing::UnorderedElementsAre(
                    HasSubstr("cannot be loaded"), "AudioClip 'BGM/None.mp3' not found",
                    HasSubstr("AudioClip 'None' not found at location "),
                    HasSubstr("Error downloading audio clip at https://sound.invalid/a.ogg : ")));
    EXPECT_EQ(Audio().CurrentBGMClip(), _home);
    EXPECT_THAT(Audio().SFXPool(), IsEmpty());
}

TEST(AudioDownload, AClipComesFromTheWeb) {
    const TestServer server([](const WebRequest&) { return ServerReply{.Body = ToneFile(440, 0.5F)}; });
    TestApplication app(TestServer::ClientSettings());
    const auto clip =
        TestServer::Await(app, Audio().LoadClip(AudioLoadType::Url, server.Address() + "/Gong.wav"));
    // The clip is listed under the last part of its address without the extension.
    EXPECT_EQ(Audio().GetClipFromPlaylist("Gong"), clip);
    EXPECT_EQ(clip->Length(), 0.5F);
}

} // namespace
} // namespace Qingya::Testing
