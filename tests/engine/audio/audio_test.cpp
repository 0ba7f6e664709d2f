/*
 * Checks that sources keep their own account of what is playing, with or without an audio device,
 * and that the mixer keeps decoded only the effects that are wanted. The tests choose an SDL
 * driver by hint and then compare the sources with what SDL_mixer reports. HeldSoundsTest adds two
 * scenes whose preloads overlap, and a kept source that can hold an effect across the change.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include <SDL_hints.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "support/engine_test.h"

namespace ember {
namespace {

class AudioTest : public EngineTest {
 protected:
  void SetUp() override { ASSERT_TRUE(effect != nullptr && music != nullptr); }
  // The hint belongs to the whole process and would reach later tests.
  ~AudioTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

  static void OpenSpeakers(const char* driver) {
    // Override priority wins over an SDL_AUDIODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    Mixer::Get().OpenSpeakers();
  }

  const AudioClip* effect = GetAudioClip("Sfx_Win");
  const AudioClip* music = GetAudioClip("SfxBG_Main");
  AudioSource& source = NewObject().Add<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceSoundsStillLastTheirLength) {
  OpenSpeakers("none");
  // Sounds run on real time, so a stopped game clock must not hold them.
  Time::SetScale(0);
  source.PlayOneShot(nullptr);
  source.PlayOneShot(effect);
  // Stops 0.1 seconds short of the end, then goes 0.1 past it.
  RunFor(effect->length - 0.1f);
  EXPECT_TRUE(source.IsPlaying());
  RunFor(0.2f);
  EXPECT_FALSE(source.IsPlaying());

  source.clip = effect;
  source.loop = true;
  source.Play();
  RunFor(effect->length * 3);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  // One PlayOneShot and one Play; loops and the resume after Pause count for nothing.
  EXPECT_EQ(Mixer::Get().TimesPlayed(effect->name), 2);
}

TEST_F(AudioTest, TheDeviceFollowsTheSourceAndIsSparedStackedCopies) {
  source.clip = music;
  // Music starts before the speakers open, and the device has to pick it up.
  source.Play();
  OpenSpeakers("dummy");
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_NEAR(music->length, Mix_MusicDuration(nullptr), 0.01);

  // Copies started in the same frame share one channel; with a frame between them they stack up to
  // kMaxCopies.
  for (int i = 0; i < 20; ++i) source.PlayOneShot(effect);
  EXPECT_EQ(Mix_Playing(-1), 1);
  source.volume = 0.5f;
  for (int i = 0; i < 20; ++i) {
    Step();
    source.PlayOneShot(effect);
  }
  EXPECT_EQ(Mix_Playing(-1), Mixer::kMaxCopies);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

  source.object->Destroy();
  Step();
  EXPECT_EQ(Mix_Playing(-1) + Mix_PlayingMusic(), 0);
}

// Two scenes that share one effect, and a source that the change of scene keeps.
class HeldSoundsTest : public AudioTest {
 protected:
  void SetUp() override {
    AudioTest::SetUp();
    engine->Catalog().AddScene("Menu", [](Object&) { PreloadSounds({"Sfx_Button", "Sfx_Win"}); });
    // Sfx_Win twice and an unknown name: neither may add an entry.
    engine->Catalog().AddScene("Battle", [](Object&) {
      PreloadSounds({"Sfx_Win", "Sfx_Fire", "Sfx_Win", "NoSuchSound"});
    });
    OpenSpeakers("dummy");
  }

  void Enter(std::string_view scene) {
    // The change of scene takes effect in the next step.
    World::Get().LoadScene(scene);
    Step();
  }

  static std::vector<std::string> Decoded() {
    std::vector<std::string> names;
    for (const AudioClip* clip : Mixer::Get().DecodedEffects()) names.push_back(clip->name);
    return names;
  }

  AudioSource& kept = World::Get().KeptRoot().AddChild("Kept").Add<AudioSource>();
};

TEST_F(HeldSoundsTest, AScenesFirstFrameEndsWithOnlyItsPreloadsDecoded) {
  using testing::UnorderedElementsAre;
  EXPECT_THAT(Decoded(), testing::IsEmpty());
  Enter("Menu");
  EXPECT_THAT(Decoded(), UnorderedElementsAre("Sfx_Button", "Sfx_Win"));
  // In the device's format: 16-bit stereo.
  const float seconds = GetAudioClip("Sfx_Button")->length + GetAudioClip("Sfx_Win")->length;
  // A second is 44100 frames of two 2-byte samples, 176400 bytes, with 1% to spare.
  EXPECT_NEAR(static_cast<double>(Mixer::Get().DecodedBytes()), seconds * 44100 * 4,
              seconds * 44100 * 4 * 0.01);

  Enter("Battle");
  EXPECT_THAT(Decoded(), UnorderedElementsAre("Sfx_Win", "Sfx_Fire"));
  Enter("Menu");
  EXPECT_THAT(Decoded(), UnorderedElementsAre("Sfx_Button", "Sfx_Win"));
}

TEST_F(HeldSoundsTest, AnEffectLetGoOfRingsOutBeforeItIsFreed) {
  Enter("Menu");
  kept.clip = GetAudioClip("Sfx_Button");
  kept.loop = true;
  kept.Play();
  Enter("Battle");
  // Battle does not preload it, but the kept source still loops it.
  EXPECT_THAT(Decoded(), testing::Contains("Sfx_Button"));
  EXPECT_EQ(Mix_Playing(-1), 1);

  kept.Stop();
  Step();
  EXPECT_THAT(Decoded(), testing::UnorderedElementsAre("Sfx_Win", "Sfx_Fire"));
}

// As for what a battle plays once it is decided.
TEST_F(HeldSoundsTest, APreloadAfterTheSceneIsBuiltIsHeldWithIt) {
  Enter("Menu");
  Mixer::Get().Preload(GetAudioClip("Sfx_Fire"));
  // Decoded on another thread, without holding up a frame.
  for (int frame = 0; frame < 100 && Decoded().size() < 3; ++frame) {
    // Up to 100 sleeps of 10 ms give the decoding thread a second before the check fails.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Step();
  }
  EXPECT_THAT(Decoded(), testing::UnorderedElementsAre("Sfx_Button", "Sfx_Win", "Sfx_Fire"));

  // The late preload belonged to the earlier visit, so entering Menu again drops it.
  Enter("Menu");
  EXPECT_THAT(Decoded(), testing::UnorderedElementsAre("Sfx_Button", "Sfx_Win"));
}

TEST_F(HeldSoundsTest, AnEffectThatWasNotPreloadedStillPlaysUntilTheSceneChanges) {
  Enter("Battle");
  kept.PlayOneShot(GetAudioClip("Sfx_Pick"));
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_THAT(Decoded(), testing::Contains("Sfx_Pick"));

  // Stopped first, or the sound would hold its effect past the change of scene.
  kept.Stop();
  Enter("Menu");
  EXPECT_THAT(Decoded(), testing::UnorderedElementsAre("Sfx_Button", "Sfx_Win"));
}

}  // namespace
}  // namespace ember
