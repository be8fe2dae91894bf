/*
 * Covers the privacy texts from their download to their display, the check of a markdown address,
 * and the version label. Fetch serves both texts from a loopback server, sets their addresses
 * before the module starts, and counts the final states it reports. The popup is played with
 * driver steps, and simulated time decides when a fetch has stalled.
 */
#include "sdk/services/privacy/privacy_policy.h"

#include "engine/core/files.h"
#include "engine/core/scheduler.h"
#include "engine/render/screen.h"
#include "platform/local/journal.h"
#include "sdk/framework/managers/global_events_manager.h"
#include "sdk/services/privacy/privacy_policy_view.h"
#include "sdk/services/privacy/version_text_manager.h"
#include "tests/support/driver_test.h"
#include "tests/support/loopback.h"

namespace quorbit::OrteliaGames::PrivacyPolicyPopup {
namespace {

class PrivacyPolicyTest : public DriverTest {
 protected:
  void Fetch(LoopbackHttpServer::Reply policy, LoopbackHttpServer::Reply terms) {
    PrivacyPolicy::Config()->privacyPolicyTextFetchURL.url = server.Serve("/policy", policy);
    PrivacyPolicy::Config()->termsAndConditionsTextFetchURL.url = server.Serve("/terms", terms);
    // Counts final states only, so a test can tell that a late answer brings no second result.
    module.State().Subscribe([this](bool, InitializationResult state) { results += IsFinal(state); });
    module.Initialize();
  }

  LoopbackHttpServer server;
  PrivacyPolicy& module = PrivacyPolicy::Instance();
  // Both packaged texts are copied while the fixture is built, before a fetch can replace what the
  // module returns.
  const std::string packagedPolicy = PrivacyPolicy::PrivacyPolicyText();
  const std::string packagedTerms = PrivacyPolicy::TermsAndConditionsText();
  int results = 0;
};

TEST_F(PrivacyPolicyTest, WithoutAddressesItIsReadyAtOnce) {
  module.Initialize();
  EXPECT_TRUE(module.Ready());
  // One message for each of the two texts, and no frame has to pass before the module is ready.
  EXPECT_THAT(log, Contains(HasSubstr("URL is invalid, using default text")).Times(2));
}

TEST_F(PrivacyPolicyTest, AFailedFetchKeepsThePackagedTextAndGarbageCanBeShown) {
  // The explicit length of 12 keeps the bytes after the embedded null; without it the string would
  // end after 8. The content is invalid UTF-8 with an unfinished link and bold mark, and the popup
  // must still open with it.
  const std::string garbage("\xff\xfe<link=\0**[", 12);
  Fetch({"Oops", 500}, {garbage});
  RunFor(5);
  EXPECT_TRUE(module.Ready());
  EXPECT_EQ(results, 1);
  EXPECT_EQ(PrivacyPolicy::PrivacyPolicyText(), packagedPolicy);
  EXPECT_EQ(PrivacyPolicy::TermsAndConditionsText(), garbage);
  EXPECT_THAT(log, Contains(HasSubstr("couldn't be fetched")).Times(1));
  PrivacyPolicy::DisplayTermsAndConditions();
  Play("until Close");
}

TEST_F(PrivacyPolicyTest, AStallTimesOutOnce) {
  Fetch({.body = "Late", .held = true}, {"New terms"});
  // The two waits bracket the time limit: no result at 2.45 seconds, a timeout by 2.55.
  RunFor(2.45);
  EXPECT_EQ(results, 0);
  RunFor(0.1);
  EXPECT_EQ(module.FailureReason(), FailureReason::Timeout);
  server.Release();
  RunFor(15);
  EXPECT_EQ(results, 1);
  EXPECT_EQ(module.State(), InitializationResult::FailedToInitialize);
  EXPECT_EQ(PrivacyPolicy::PrivacyPolicyText(), packagedPolicy);
  // The terms were answered at once, but a timeout of the policy discards them too: both texts
  // stay as packaged, even after the held reply is released.
  EXPECT_EQ(PrivacyPolicy::TermsAndConditionsText(), packagedTerms);
}

TEST_F(PrivacyPolicyTest, ThePopupScrollsAndClosesByTheBackKeyOnlyWhileItOwnsIt) {
  GlobalEventsManager::Inject();
  int closings = 0;
  PrivacyPolicyView::OnClosing().Subscribe([&] { ++closings; });
  PrivacyPolicy::DisplayPrivacyPolicy();
  Play("until Close");
  const float top = Named("Document").WorldPosition().y;
  Play("drag Page by 0 400");
  EXPECT_GT(Named("Document").WorldPosition().y, top + 300);

  // With another UI active, the back key must leave the popup open; once the popup's own name is
  // active again, the same key closes it.
  GlobalEventsManager::SetActiveUI("Settings");
  Play("back\nwait 1\nexpect Close");
  GlobalEventsManager::SetActiveUI("PrivacyPolicyView");
  // The second press and the later CloseActivePopup find nothing left to close, so OnClosing is
  // raised once.
  Play("back\nback\nwait 1\nexpect hidden Close");
  EXPECT_EQ(GlobalEventsManager::ActiveUI(), "");
  PrivacyPolicy::CloseActivePopup();
  EXPECT_EQ(closings, 1);
}

TEST_F(PrivacyPolicyTest, InWebPageModeItOpensTheBrowser) {
  PrivacyPolicy::Config()->Mode = RedirectMode::OpenWebpage;
  PrivacyPolicy::Config()->termsAndConditionsURL.url = "https://example.org/terms";
  PrivacyPolicy::DisplayTermsAndConditions();
  EXPECT_EQ(The<Journal>().Read("browser").at(0).params.Find("url")->text, "https://example.org/terms");
  Play("wait 1\nexpect hidden Close");
}

TEST_F(PrivacyPolicyTest, OnlyASuccessOfTheRightTypeMakesAnAddressValid) {
  MarkdownUrl address;
  const std::pair<std::string, std::string> addresses[] = {
      {"  ", "cannot be empty"},
      {"http://a/?https://b", "must start with 'https://'"},
      {" https://127.0.0.1:1/ ", "Exception: "},
  };
  for (const auto& [url, message] : addresses) {
    address.url = url;
    const TaskHandle check = The<Scheduler>().Start(address.Validate());
    RunUntil([&] { return !check.IsRunning(); });
    EXPECT_THAT(address.message, HasSubstr(message));
    EXPECT_FALSE(address.valid);
  }

  // The content type is judged before the status: a 404 with HTML is reported as the wrong type,
  // while a 404 with markdown is reported by its status.
  const std::pair<HttpResponse, std::string> responses[] = {
      {{200, "text/markdown"}, "Valid URL!"},
      {{404, "text/markdown"}, "status code: NotFound"},
      {{404, "text/html"}, "must return a markdown file!"},
  };
  for (const auto& [response, message] : responses) {
    const Promise<HttpResponse> answer;
    answer.Resolve(response);
    address.Judge(answer.GetFuture());
    EXPECT_THAT(address.message, HasSubstr(message));
    EXPECT_EQ(address.valid, response.IsSuccess());
  }
}

using VersionTextTest = RuntimeTest;

TEST_F(VersionTextTest, ShowsTheStartOfTheRevisionWhenThereIsOne) {
  const TemporaryFolder assets;
  options.assetFolder = assets.Path();
  options.version = "1.0.4";
  Restart();
  const auto shown = [] {
    SceneObject& label = The<World>().Create("Version");
    const Text& text = label.Add<Text>();
    label.Add<VersionTextManager>();
    return text.text;
  };
  EXPECT_EQ(shown(), "v1.0.4");
  WriteFileAtomically(assets.Path() / "commit_hash", "0123456789abcdef");
  // Only the first 7 of the 16 characters are shown. The file is read when the component is added,
  // so a second label sees it without a restart.
  EXPECT_EQ(shown(), "v1.0.4-0123456");
}

}  // namespace
}  // namespace quorbit::OrteliaGames::PrivacyPolicyPopup
