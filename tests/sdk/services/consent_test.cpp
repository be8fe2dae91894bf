/*
 * Plays the consent flow as a player would, from the first popup through refusals, category
 * choices, stalled lookups and a failing platform. Start launches a blank scene and initialises
 * the privacy policy and then consent. StartInGermany first restarts with the device in that
 * region, which normally brings the platform's question instead of the plain popup. Scripts do the
 * tapping and waiting, after which tests look at the flow's state and at the answers to three
 * kinds of query. Stored answers outlive a restart, which some tests rely on and others undo.
 */
#include "tests/support/consent.h"

#include "engine/core/preferences.h"
#include "engine/text/text.h"
#include "platform/deployment.h"
#include "platform/local/local_usercentrics.h"
#include "sdk/engagement/localization/lingova.h"
#include "sdk/framework/managers/global_events_manager.h"
#include "sdk/services/consent/consent_hooks.h"
#include "sdk/services/consent/usercentrics_service.h"
#include "sdk/services/privacy/privacy_policy.h"
#include "tests/support/driver_test.h"
#include "tests/support/loopback.h"

namespace quorbit::OrteliaGames::DataUsageConsent {
namespace {

using Consent = DataUsageConsentManager;
using Cmp = Services::Usercentrics::UsercentricsDataUsageConsentService;
using enum UserResponse;

constexpr int kGoogle = 755;
constexpr std::uint64_t kAppLovin = 1301;

class ConsentTest : public DriverTest {
 protected:
  void Start() {
    Localization::Lingova::InjectDefault();
    AddConsentLoadHooks(The<Application>());
    // Not the game's first scene, whose boot starts consent by itself.
    SetContent("scenes/Blank", "children: {Top: {tag: TopCanvas, Canvas: }}");
    The<Application>().Launch("Blank");
    PrivacyPolicyPopup::PrivacyPolicy::Instance().Initialize();
    Consent::Instance().Initialize();
  }

  // Doubled braces come out as single ones, so "usercentrics: fail" yields {device: {region: DE},
  // services: {usercentrics: fail}}. The services part makes chosen local services fail, hang or
  // answer late.
  void StartInGermany(std::string_view services = "") {
    Restart(Format("{{device: {{region: DE}}, services: {{{0}}}}}", services));
    Start();
  }

  static InitializationResult State() { return Consent::Instance().State(); }
  InitializationResult Result(double within = 1) {
    RunUntil([] { return IsFinal(State()); }, within);
    return State();
  }

  // One question of each kind, all about ads.
  static std::vector<UserResponse> Answers() {
    return {Consent::GetConsent("applovin"), Consent::GetConsent(kGoogle, {3, 4}), Consent::GetConsent(kAppLovin)};
  }

  void TapLink(std::string_view id) {
    Text& text = Named("Paragraph").Get<Text>();
    const Rect rect = text.Owner().LocalRect();
    // Probes the text on a grid of 20 units. The second probe, 10 units back on both axes, must
    // hit the same link, which keeps the tap away from the link's lower edges on each axis.
    for (Vec2 point = rect.min; point.y < rect.max.y; point.y += 20) {
      for (point.x = rect.min.x; point.x < rect.max.x; point.x += 20) {
        if (text.LinkAt(point) != id || text.LinkAt(point - Vec2(10)) != id) continue;
        const Vec2 onScreen = text.Owner().WorldPosition() + point;
        return Play(Format("tap {0} {1}", onScreen.x, onScreen.y));
      }
    }
    FAIL() << "no link to " << id;
  }
};

TEST_F(ConsentTest, ANewPlayerInASafeAreaAcceptsOnceAndThePlatformNeverStarts) {
  Start();
  Play("until Ok\nexpect text Title Thanks for downloading Quorbit!\nback\nwait 30");
  EXPECT_EQ(State(), InitializationResult::Initializing);
  Play("tap Ok");
  EXPECT_EQ(Result(), InitializationResult::Initialized);
  Play("expect hidden Ok");
  // The popup stood for the 30 seconds of the wait and a little around it; the back key before
  // them did not dismiss it.
  EXPECT_NEAR(Consent::Instance().UserResponseDuration(), 31, 1);
  EXPECT_EQ(Cmp::Instance().State(), InitializationResult::NotInitialized);
  EXPECT_THAT(Answers(), ElementsAre(Yes, Yes, Yes));

  Restart();
  Start();
  // The tenth of a second leaves no room for a dialogue, so the stored answer alone must settle
  // the flow.
  EXPECT_EQ(Result(0.1), InitializationResult::Initialized);
}

TEST_F(ConsentTest, TheLinksOfThePopupOpenTheirDocuments) {
  Start();
  Play("until Ok\ntap Title\nwait 1\nexpect hidden Document");
  TapLink("terms");
  Play("until \"Terms & Conditions\"\nuntil Close\ntap Close\nuntil Ok");
  TapLink("privacy");
  Play("until \"Privacy Policy\"");
  // Opening the documents does not count as an answer.
  EXPECT_EQ(Consent::UserConsent(), Unknown);
}

TEST_F(ConsentTest, TheLongWordingFollowsTheLanguageAndSurvivesABadTranslation) {
  Consent::Config()->UseNativeTexts = false;
  auto& texts = The<Resources>().Load<Localization::BaseDataStore>("Config/ConsentTexts")->Data;
  // The translation asks for an argument the text is not given, so formatting fails and the
  // paragraph stays English while the title still turns German.
  texts["DataConsentCheck"]["de"] = "Ich bin {4}";
  Start();
  Play("until Ok\nexpect text Ok Confirm and play");
  const std::string english = Named("Paragraph").Get<Text>().PlainText();
  EXPECT_THAT(english, testing::StartsWith("Ortelia Games keeps your progress on this device.\n\nI am 16 or older"));

  Localization::Lingova::Instance()->ChangeLanguageByCode("de");
  Play("expect text Title Danke, dass du Quorbit geladen hast!");
  EXPECT_EQ(Named("Paragraph").Get<Text>().PlainText(), english);
  EXPECT_THAT(log, Contains(HasSubstr("Format error in: Ich bin {4}")));
}

TEST_F(ConsentTest, EveryScreenFitsInEveryLanguage) {
  const auto expectAllFit = [this](std::string_view screen) {
    auto& lingova = *Localization::Lingova::Instance();
    for (const Localization::Locale& locale : lingova.ActiveLocales()) {
      ASSERT_TRUE(lingova.ChangeLanguageByCode(locale.Code));
      // Gives the texts time to follow the new language before they are measured.
      RunFor(0.5);
      for (Text* text : The<World>().FindAll<Text>()) {
        EXPECT_FALSE(text->IsClipped() || text->MissingGlyphs() > 0) << screen << ": " << text->PlainText();
      }
    }
  };
  Start();
  Play("until Ok");
  expectAllFit("popup");
  StartInGermany();
  Play("until Details");
  expectAllFit("question");
  Play("tap Details\nuntil Save");
  expectAllFit("choices");
}

// A stall is a failed lookup: after seven seconds the device's region decides, unless the device is what stalls.
TEST_F(ConsentTest, AStalledLookupGivesWayToTheDeviceAfterSevenSeconds) {
  LoopbackHttpServer server;
  // When the server holds its reply, the device's region decides after 7 seconds and Germany gets
  // the question. If the device's lookup is silent as well, that takes one second more, and the
  // flow settles for Area::Safe and the plain popup.
  const struct {
    bool overHttp;
    std::string services;
    double seconds;
    std::string_view button;
    Area area;
  } cases[] = {
      {true, "", 7, "DenyAll", Area::EuropeEconomicArea},
      {false, "regulationLookup: silent", 7, "Ok", Area::Safe},
      {true, "regulationLookup: silent", 8, "Ok", Area::Safe},
  };
  for (const auto& [overHttp, services, seconds, button, area] : cases) {
    SCOPED_TRACE(Format("{0} {1}", overHttp, services));
    Restart(Format("{{device: {{region: DE}}, services: {{{0}}}}}", services));
    // An Ok tapped in an earlier round is still stored, so it is cleared to have the player asked
    // again.
    Consent::SetUserConsent(Unknown);
    if (overHttp) Deployment::Current().engineRegulationLookupUrl = server.Serve("/", {.held = true});
    Start();
    // Looks 0.1 seconds before the limit and then 0.05 after it, so the switch has to fall in
    // between.
    Play(Format("wait {0}\nexpect hidden {1}", seconds - 0.1, button));
    EXPECT_FALSE(Consent::GeoLocationFetchingFailed());
    RunFor(0.15);
    EXPECT_TRUE(Consent::GeoLocationFetchingFailed());
    Play(Format("until {0}", button));
    EXPECT_EQ(Consent::CurrentArea(), area);
    if (area == Area::Safe) {
      Play("tap Ok");
      EXPECT_EQ(The<Preferences>().GetInt("userConsent"), 1);
      // The player's answer is stored even though the flow itself ends as failed.
      EXPECT_EQ(Result(), InitializationResult::FailedToInitialize);
    }
  }
}

TEST_F(ConsentTest, APlayerInGermanyWhoseLookupFailsIsStillAsked) {
  LoopbackHttpServer server;
  const LoopbackHttpsServer untrusted(LoopbackHttpsServer::Certificate::SelfSigned);
  // Three ways for the lookup to fail: a port with nobody listening, a self-signed certificate,
  // and an error status that comes with a well-formed body.
  for (const std::string& url :
       {std::string("http://127.0.0.1:1/"), untrusted.Url("/"), server.Serve("/", {"{}", 500})}) {
    SCOPED_TRACE(url);
    Restart("device: {region: DE}");
    Deployment::Current().engineRegulationLookupUrl = url;
    Start();
    Play("until DenyAll\nexpect hidden Ok");
    EXPECT_TRUE(Consent::GeoLocationFetchingFailed());
    EXPECT_EQ(Consent::CurrentArea(), Area::EuropeEconomicArea);
    EXPECT_THAT(log, Contains(HasSubstr("GDPR fetching failed")));
  }
}

TEST_F(ConsentTest, ATappedRefusalReachesTheQueriesAndSurvivesARestart) {
  StartInGermany();
  Play("until DenyAll\nback\nwait 30");
  EXPECT_THAT(Answers(), ElementsAre(Unknown, Unknown, Unknown));
  Play("tap DenyAll");
  EXPECT_EQ(Result(), InitializationResult::Initialized);
  EXPECT_THAT(Answers(), ElementsAre(No, No, No));
  // UserConsent is Yes although the three queries were refused, so it must not be read as
  // permission for a service; GetConsent gives that.
  EXPECT_EQ(Consent::UserConsent(), Yes);
  EXPECT_GT(Consent::Instance().UserResponseDuration(), 30);

  StartInGermany();
  int updates = 0;
  Consent::ConsentUpdated().Subscribe([&] { ++updates; });
  EXPECT_EQ(Result(), InitializationResult::Initialized);
  // The stored choice is announced once in the new run, without the question being asked again.
  EXPECT_EQ(updates, 1);
  EXPECT_THAT(Answers(), ElementsAre(No, No, No));
  EXPECT_EQ(Consent::GetConsent("unheard-of"), Unknown);
}

TEST_F(ConsentTest, TheSecondLayerChoosesByCategory) {
  StartInGermany();
  // Leaving by Close throws the Ads switch away. Had it been kept, the Save below would have
  // allowed ads along with statistics.
  Play("until Details\ntap Details\nuntil Close\ntap Ads/Switch\ntap Close\nuntil Details");
  EXPECT_EQ(State(), InitializationResult::Initializing);
  Play("tap Details\nuntil Save\ntap Statistics/Switch\ntap Save");
  EXPECT_EQ(Result(), InitializationResult::Initialized);
  EXPECT_EQ(Consent::GetConsent("firebase-analytics"), Yes);
  EXPECT_THAT(Answers(), ElementsAre(No, No, No));

  int closings = 0;
  Consent::AdvancedConsentFormClosed().Subscribe([&] { ++closings; });
  Consent::ShowAdvancedConsentForm();
  Play("until Save\ntap Ads/Switch\ntap Save\nwait 1");
  EXPECT_THAT(Answers(), ElementsAre(Yes, Yes, Yes));
  EXPECT_EQ(Consent::GetConsent(kGoogle, {9, 10}), Yes);
  // Allowing ads does not open up every purpose, and a question that names no purpose gets No
  // rather than a vacuous Yes.
  EXPECT_EQ(Consent::GetConsent(kGoogle, {1, 7}), No);
  EXPECT_EQ(Consent::GetConsent(kGoogle, {}), No);

  Consent::ShowAdvancedConsentForm();
  // Backing out discards the switch but still counts as a closing, hence two in the end.
  Play("until Save\ntap Ads/Switch\nback\nwait 1\nexpect hidden Save");
  EXPECT_THAT(Answers(), ElementsAre(Yes, Yes, Yes));
  EXPECT_EQ(closings, 2);
}

TEST_F(ConsentTest, APlatformThatHangsOrFailsGivesWayToThePopup) {
  // An answer that takes 12 seconds counts as a timeout just like none at all, while an outright
  // failure has its own reason. In each case the plain popup steps in, and its Ok then speaks for
  // all three queries.
  const std::pair<std::string, FailureReason> cases[] = {
      {"usercentrics: silent", FailureReason::Timeout},
      {"usercentrics: 12", FailureReason::Timeout},
      {"usercentricsTcf: 12", FailureReason::Timeout},
      {"usercentrics: fail", FailureReason::ThirdParty},
  };
  for (const auto& [services, reason] : cases) {
    SCOPED_TRACE(services);
    StartInGermany(services);
    Consent::SetUserConsent(Unknown);
    Play("wait 14\nexpect hidden DenyAll\ntap Ok");
    EXPECT_EQ(Result(), InitializationResult::Initialized);
    EXPECT_EQ(Cmp::Instance().State(), InitializationResult::FailedToInitialize);
    EXPECT_EQ(Cmp::Instance().FailureReason(), reason);
    EXPECT_THAT(Answers(), ElementsAre(Yes, Yes, Yes));
  }
}

TEST_F(ConsentTest, AStoredRefusalHoldsWhenThePlatformFails) {
  SettleConsent(Area::EuropeEconomicArea, Yes);
  // Only statistics is allowed, though the general answer was settled as Yes. A Yes to ads after
  // the failure would mean that the finer choice was lost.
  LocalUsercentrics::Current().Choose({"statistics"});
  // The platform fails in the next run, so the stored choice is all that run has to answer from.
  GlobalEventsManager::Save().Raise();
  Step();

  StartInGermany("usercentrics: fail");
  EXPECT_EQ(Result(), InitializationResult::Initialized);
  EXPECT_THAT(Answers(), ElementsAre(No, No, No));
  EXPECT_EQ(Consent::GetConsent("firebase-analytics"), Yes);
  // An unknown service comes out Yes here, while the same question gives Unknown after a refusal
  // with the platform running.
  EXPECT_EQ(Consent::GetConsent("unheard-of"), Yes);
  EXPECT_EQ(Consent::GetConsent(kGoogle, {9, 10}), Yes);
}

TEST_F(ConsentTest, ABrokenUpdateIsLoggedAndStillAnnounced) {
  SettleConsent(Area::California, Yes);
  EXPECT_EQ(Consent::CurrentArea(), Area::California);
  int updates = 0;
  Consent::ConsentUpdated().Subscribe([&] { ++updates; });
  // Neither string can be read: the first is not Base64 and the second has a part too many. The
  // update names no services, so the question by name gives Unknown while the two by id come out
  // Yes.
  The<IUsercentricsSdk>().consentUpdated.Raise({.tcString = "garbage!", .acString = "2~1~2~3"});
  EXPECT_EQ(updates, 1);
  EXPECT_THAT(Answers(), ElementsAre(Unknown, Yes, Yes));
  EXPECT_THAT(log, Contains(HasSubstr("TCString could not be decoded")));
}

TEST_F(ConsentTest, TheDebugPageShowsWhatWasDecoded) {
  SettleConsent(Area::EuropeEconomicArea, Yes);
  std::map<std::string, std::string> shown;
  for (const DebugRow& row : DataUsageConsentDebugger::Instance().Rows()) {
    // Rows without a getter have no value to compare and are passed over.
    if (row.getter) shown[row.name] = ToNode(row.getter()).text;
  }
  // Further rows may exist without breaking the test. A list prints with a semicolon after each
  // entry, and an empty one prints as nothing.
  EXPECT_THAT(shown, testing::IsSupersetOf(std::map<std::string, std::string>{
                         {"UsercentricsDataUsageConsentService", "true"},
                         {"DataRegulationLookupService", "EngineRegulationLookupService"},
                         {"CountryCode", "DE"},
                         {"admost", "true"},
                         {"VendorLegitimateInterests", ""},
                         {"ATPs", "89;1301;2822;"}}));
}

}  // namespace
}  // namespace quorbit::OrteliaGames::DataUsageConsent
