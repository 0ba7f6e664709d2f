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
  ~AudioTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

  static void OpenSpeakers(const char* driver) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    Mixer::Get().OpenSpeakers();
  }

  const AudioClip* effect = GetAudioClip("Sfx_Win");
  const AudioClip* music = GetAudioClip("SfxBG_Main");
  AudioSource& source = NewObject().Add<AudioSource>();
};

TEST_F(AudioTest, WithoutADeviceSoundsStillLastTheirLength) {
  OpenSpeakers("none");
  Time::SetScale(0);
  source.PlayOneShot(nullptr);
  source.PlayOneShot(effect);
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
  EXPECT_EQ(Mixer::Get().TimesPlayed(effect->name), 2);
}

TEST_F(AudioTest, TheDeviceFollowsTheSourceAndIsSparedStackedCopies) {
  source.clip = music;
  source.Play();
  OpenSpeakers("dummy");
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_NEAR(music->length, Mix_MusicDuration(nullptr), 0.01);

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

}  // namespace
}  // namespace ember
