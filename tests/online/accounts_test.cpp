/*
 * Checks the parts that sign-in rests on, then whole sign-ins against a backend run for the test.
 * The first group needs no server: the event bus, the settings helper, the address and picture
 * checks, and the rules that choose a sign-in way. The Accounts tests get their answers over the
 * network, so they wait with Await or WaitUntil before they compare anything. Ears is both the
 * singleton under test and the recorder that later tests attach to the bus to read what the
 * sign-in calls announce.
 */
#include <SDL_image.h>

#include "engine/host/screenshot.h"
#include "engine/render/picture.h"
#include "engine/render/sdl_handle.h"
#include "engine/ui/canvas.h"
#include "online/accounts/bk_authentication.h"
#include "online/accounts/sign_in_way.h"
#include "online/duels/leaderboard_popup.h"
#include "online/kit/data_wexan_controller.h"
#include "online/kit/event_manager.h"
#include "online/kit/utilities.h"
#include "online/online_test.h"
#include "online/player_looks.h"
#include "screens/pages/ui_server.h"
#include "services/social/social_client.h"
#include "support/engine_test.h"
#include "support/loopback_social_provider.h"

namespace ember {
namespace {

// Makes the encoded bytes of a square red picture by saving a surface to a file and reading it
// back. The temporary folder has to live until the read is done; the returned string no longer
// depends on it.
std::string RedPicture(int side, bool asJpeg = false) {
  const SurfaceHandle pixels(
      SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(pixels.get(), nullptr, SDL_MapRGB(pixels->format, 255, 0, 0));
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "picture";
  asJpeg ? IMG_SaveJPG(pixels.get(), file.c_str(), 90) : IMG_SavePNG(pixels.get(), file.c_str());
  return ReadFile(file).value();
}

// Hear ends each text with ";" and Echo with "!", so the one string records which listener was
// called, how often and in what order.
struct Ears : ATavrelSingleton<Ears> {
  static constexpr std::string_view kName = "Ears";
  void Hear(const std::string& text) { heard += text + ";"; }
  void Echo(const std::string& text) { heard += text + "!"; }
  std::string heard;
};

using SignInKit = EngineTest;

TEST_F(SignInKit, TheBusCallsEachListeningAndTheSingletonLastsUntilTheEnd) {
  Ears& ears = *Ears::Instance();
  EXPECT_EQ(ears.object->name, "[Singleton] Ears");
  // A listener added now is not kept for the bus made later: "x" is heard twice below, not three
  // times.
  EventManager::StartListening("A", ears, &Ears::Hear);  // There is no bus yet.

  NewObject().Add<EventManager>();
  // Adding the same listener twice makes it run twice per event, giving "x;x;". The number 7 does
  // not reach a listener that takes a string, and nobody listens to "B". One StopListening removes
  // both entries, so "z" is heard by Echo alone.
  for (int time = 0; time < 2; ++time) EventManager::StartListening("A", ears, &Ears::Hear);
  EventManager::TriggerEvent("A", std::string("x"));
  EventManager::TriggerEvent("A", 7);
  EventManager::TriggerEvent("B", std::string("y"));
  EventManager::StartListening("A", ears, &Ears::Echo);
  EventManager::StopListening("A", ears, &Ears::Hear);
  EventManager::TriggerEvent("A", std::string("z"));
  EXPECT_EQ(ears.heard, "x;x;z!");

  // Once the first instance is gone, one placed in the scene takes its place, and a second one
  // added later does not displace it. After the quit call Instance gives null instead of making a
  // new object, as it did at the start of this test.
  ears.object->Destroy();
  Ears& placed = NewObject().Add<Ears>();
  NewObject().Add<Ears>();
  EXPECT_EQ(Ears::Instance(), &placed);
  placed.OnApplicationQuit();
  EXPECT_EQ(Ears::Instance(), nullptr);
}

TEST_F(SignInKit, TheSettingsHelperWritesAtOnceAndReadsAsTheGameDoes) {
  DataWexanController::SaveValue("f", 2.5f);
  DataWexanController::SaveValue("i", 7);
  DataWexanController::SaveValue("s", std::string("seven"));
  // A second Settings object reads the file itself, with no save call in between, so a value still
  // waiting in memory would be missed.
  const Settings written(home.Path() / "settings.json");
  EXPECT_EQ(written.GetFloat("f"), 2.5f);
  EXPECT_EQ(written.GetInt("i"), 7);
  EXPECT_EQ(written.GetString("s"), "seven");

  EXPECT_EQ(DataWexanController::GetValue<float>("f"), 2.5f);
  EXPECT_EQ(DataWexanController::GetValue<int>("i"), 7);
  EXPECT_EQ(DataWexanController::GetValue<std::string>("s"), "seven");
  // A bool is not read even from a key that exists, and gives nullopt. A deleted string key, by
  // contrast, still yields a string.
  EXPECT_EQ(DataWexanController::GetValue<bool>("i"), std::nullopt);
  DataWexanController::DeleteValue("s");
  EXPECT_EQ(DataWexanController::GetValue<std::string>("s"), "");
}

TEST_F(SignInKit, TellsEmailAddresses) {
  // The accepted forms include a quoted name with a space, a bracketed IPv4 address and a domain
  // outside ASCII.
  for (const char* good : {"Ada@Example.ORG", "a.b+c_d@x-y.co.uk", "\"a b\"@example.org",
                           "a@[10.0.0.1]", "a@bücher.example"}) {
    EXPECT_TRUE(Utilities::IsValidEmail(good)) << good;
  }
  // Among the refused are a doubled dot, a plus sign right before the @, a domain without a dot, a
  // last label of one letter, a label that starts with a hyphen, and an address in brackets with a
  // number missing.
  for (const char* bad : {"", "@", "ada", "a@", "@x.org", "a..b@x.org", "a+@x.org", "a@org",
                          "a@x.o", "a@-x.org", "a@x.org.", "a@b@x.org", "a@[1.2.3]"}) {
    EXPECT_FALSE(Utilities::IsValidEmail(bad)) << bad;
  }
}

TEST_F(SignInKit, TakesOnlySoundPicturesOfModestSize) {
  for (const bool asJpeg : {false, true}) {
    const std::string good = RedPicture(200, asJpeg);
    EXPECT_NE(SpriteFromPicture(good), nullptr);
    // For a PNG, 40 bytes hold the signature and the whole header chunk, 8 + 25 = 33, so the size
    // can be read but the pixels are cut off. A check of the header alone would let this through.
    EXPECT_EQ(SpriteFromPicture(good.substr(0, 40)), nullptr);
    EXPECT_EQ(SpriteFromPicture(RedPicture(513, asJpeg)), nullptr);
  }
  for (const char* bad : {"", "<svg/>", "\xff\xd8\xff\xe0"})
    EXPECT_EQ(SpriteFromPicture(bad), nullptr);
}

TEST(SignInWay, ASocialWayLapsesWithItsProviderAndWaitsUntilItsLoginIsDone) {
  using sign_in::Way;
  struct Case {
    bool doneLogin, isLoginFacebook, hasProvider;
    Way way;
  };
  // An unfinished login counts as no way at all, even with the social flag set. A finished social
  // login without a provider also falls back to None, so the player is asked again.
  const Case cases[] = {
      {false, false, true, Way::None},  {false, true, true, Way::None},
      {true, false, false, Way::Guest}, {true, true, true, Way::Social},
      {true, true, false, Way::None},
  };
  for (const auto& [doneLogin, isLoginFacebook, hasProvider, way] : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", doneLogin, isLoginFacebook, hasProvider));
    EXPECT_EQ(sign_in::WayOf(doneLogin, isLoginFacebook, hasProvider), way);
  }

  for (const bool loggedIn : {false, true}) {
    // With no way chosen the game waits for the player even if logged in, a guest is never waited
    // for, and a social player is waited for until the login is done.
    EXPECT_TRUE(sign_in::WaitsForThePlayer(Way::None, loggedIn));
    EXPECT_FALSE(sign_in::WaitsForThePlayer(Way::Guest, loggedIn));
    EXPECT_EQ(sign_in::WaitsForThePlayer(Way::Social, loggedIn), !loggedIn);
  }
}

using Accounts = OnlineTest;

TEST_F(Accounts, AGuestIsSignedInAtEveryStartAndCanSignUp) {
  // Another player takes the name first, so that the first attempt to create an account below is
  // refused.
  TestPlayer(BackendAddress()).Ask(RegistrationRequest{"taken", "Bo", "long enough"});
  SignInAsGuest("Ada");
  // The id is compared after the restart and again after signing up, to show that the guest's own
  // account gained a password and no new one was made.
  const std::string id = Backend().PlayerId();

  // Signing in by itself leaves the player's open dialog alone.
  PLAY("restart\n tap Settings\n wait 2");
  WaitUntil([] { return BK_Authentication::IsUserLoggedIn; });
  PLAY("expect page == SettingPopup\n key Escape\n expect Settings.displayName == Ada");
  EXPECT_EQ(Backend().PlayerId(), id);

  // End and "!" turn the display name into "Ada!". The refused attempt must leave the saved name
  // at "Ada"; typing "2" then makes the user name "taken2", and just the accepted attempt saves
  // the new display name.
  PLAY(
      "tap Arena\n see Sign Up to build & make friends!\n wait 1\n lint\n tap Sign up\n"
      "tap User name\n type taken\n tap Display name\n key End\n type !\n"
      "tap Password\n type secret enough\n absent secret\n tap Create account");
  Await("That user name is taken.");
  PLAY(
      "wait 1\n lint\n expect Settings.displayName == Ada\n tap User name\n key End\n type 2\n"
      "tap Create account");
  Await("Done");
  PLAY("wait 1\n lint\n expect Settings.displayName == Ada!\n key Escape\n expect page == default");
  EXPECT_EQ(
      TestPlayer(BackendAddress()).Ask(PasswordSignInRequest{"taken2", "secret enough"}).userId,
      id);

  PLAY("restart\n tap Arena");
  Await("Online.");
  PLAY("see Ada!\n absent Sign Up");
}

// A zero byte in a saved name, which is valid UTF-8, is mended as the save loads: the player signs
// in as ever, and the log says what was mended.
TEST_F(Accounts, AZeroByteInASavedNameIsMendedAndSignsIn) {
  SignInAsGuest("Ada");
  // The length of 6 is needed: built from the literal alone, the string would end at the zero byte
  // and hold "Zq".
  Player().UserName = std::string("Zq\0jkv", 6);
  DataController::Instance->SaveLocal();
  // Capturing starts before the restart because the mending is logged while the save loads.
  testing::internal::CaptureStderr();
  PLAY("restart\n tap Arena");
  Await("Online.");
  const std::string logged = testing::internal::GetCapturedStderr();
  EXPECT_NE(logged.find("bs.gd: UserName held bytes that are not UTF-8, or control"),
            std::string::npos)
      << logged;
  EXPECT_EQ(Player().UserName, "Zq\uFFFDjkv");
}

TEST_F(Accounts, RegistersANewPlayerAndRefusesAWrongPassword) {
  Ears& ears = *Ears::Instance();
  EventManager::StartListening("Answer", ears, &Ears::Hear);
  // Each call answers on the same event with the display name, and the refused password with an
  // empty text, hence "Ada;;Ada;".
  BK_Authentication::SignUp({"ada", "Ada", "secret enough", "ada@example.org"}, "Answer");
  BK_Authentication::LoginDravik("ada", "a wrong guess", "Answer");
  BK_Authentication::LoginDravik("ada", "secret enough", "Answer");
  WaitUntil([] { return BK_Authentication::IsUserLoggedIn; });
  EXPECT_EQ(ears.heard, "Ada;;Ada;");
}

TEST_F(Accounts, WithTheBackendDownSinglePlayGoesOnAndTheSignInFollowsLater) {
  UseOwnServer();
  ChooseGuest("");
  server.reset();
  PLAY(
      "restart\n tap Arena\n see Cannot connect\n wait 3\n lint\n tap Find match\n tap "
      "Leaderboard");
  Await("cannot be reached");
  PLAY("battle campaign 1 easy\n wait 8\n expect state == IsPlaying");

  // The server returns in mid-battle. The sign-in must then finish by itself without opening a
  // page over the battle, which the next script checks first.
  StartServer();
  WaitUntil([] { return BK_Authentication::IsUserLoggedIn; });
  PLAY("expect page == default\n key Escape\n tap Leave\n until scene == MainScene 2\n tap Arena");
  PLAY("see Online.\n expect Settings.displayName == Pilot");

  // Nor does signing up without a name read as a failure.
  Ears& ears = *Ears::Instance();
  EventManager::StartListening("Answer", ears, &Ears::Hear);
  // The display name is left out on purpose; the answer must still carry a name, since a blank one
  // is how a failure reads.
  BK_Authentication::SignUp({.username = "ada", .password = "secret enough"}, "Answer");
  WaitUntil([&] { return !ears.heard.empty(); });
  EXPECT_EQ(ears.heard, "Pilot;");
}

TEST_F(Accounts, ABackendThatNeverAnswersCountsAsDown) {
  // The port is open but nothing here ever replies, so the game has to give up by itself rather
  // than be told of a refused connection.
  const Listener silent;
  UseSetting(kBackendUrlSetting, fmt::format("ws://127.0.0.1:{}", silent.Port()));
  PLAY(
      "tap Arena\n see Cannot connect\n battle campaign 1 easy\n wait 8\n expect state == "
      "IsPlaying");
}

TEST_F(Accounts, ASocialSignInBringsTheNameAndThePicture) {
  LoopbackSocialProvider provider(RedPicture(128));
  PLAY("tap Arena\n tap Sign in\n see Play as guest\n absent Social");
  // The social button was absent until now; setting the provider's address is what brings it when
  // the page is opened again.
  UseSetting(kSocialProviderSetting, provider.Address());

  bool asked = false;
  // The callback takes the place of the browser. The flag shows that the provider was really
  // asked, so the return to the default page comes from the denial.
  Social().openBrowser = [&](const std::string&) { provider.Deny(), asked = true; };
  PLAY("tap Arena\n tap Sign in\n wait 1\n lint\n tap Social sign-in");
  WaitUntil([] { return UIServer::main->currentPage == UIServer::kDefaultPage; });
  EXPECT_TRUE(asked);

  Social().openBrowser = [&](const std::string&) { provider.Approve(); };
  PLAY("tap Sign in");
  Await("Online.");
  Await(LoopbackSocialProvider::kUserName);
  EXPECT_EQ(Player().UserID, Backend().PlayerId());
  WaitUntil([] { return !Login::Instance->khung->object->ActiveSelf(); });

  PLAY("tap Leaderboard\n wait 1");
  const Image& avatar = *LeaderboardPopup::Instance->ListAvatarTopRank[0];
  // The picture can arrive after the name, so wait until the board's top place shares the
  // profile's sprite before looking at pixels.
  WaitUntil([&] { return avatar.sprite == Login::Instance->ProfilePicture->sprite; });
  const Vec2 middle = ScreenRect(*avatar.object).Centre();
  const Color drawn = Screenshot::Take().At(middle);
  // The picture is pure red, so red minus blue is close to 1 if it was really drawn.
  EXPECT_GT(drawn.r - drawn.b, 0.9f);

  // Places on the board are reused: when someone else takes the top, the player's own picture must
  // give way to the default portrait.
  LeaderboardPopup::Instance->ShowAnswer({.entries = {{1, "Usurper", 2000}}});
  EXPECT_EQ(avatar.sprite, GetSprite(kDefaultPortrait));
}

}  // namespace
}  // namespace ember
