#pragma once

#include "engine/motion/animator.h"
#include "engine/text/markdown_view.h"
#include "engine/ui/button.h"

namespace quorbit::OrteliaGames::PrivacyPolicyPopup {

// The popup that shows the privacy policy or the terms. It owns the back key while it is open.
class PrivacyPolicyView : public Component {
 public:
  static void Describe(Type<PrivacyPolicyView>& type);

  // Raised whenever one of them starts to close.
  static Event<>& OnClosing();

  const std::string& Title() const { return title->text; }
  void SetTitle(std::string value) { title->text = std::move(value); }
  // In Markdown.
  const std::string& Text() const { return markdownRenderer->text; }
  void SetText(std::string value) { markdownRenderer->text = std::move(value); }

  void Close();
  // For the template to call at the end of its closing animation.
  void OnClosed();

 protected:
  void OnCreate() override;

 private:
  void OnBackKey(const std::string& activeUi);

  Handle<quorbit::Text> title;
  Handle<MarkdownView> markdownRenderer;
  Handle<Button> closeButton;
  Handle<Animator> animator;
};

// Lets any template lead to the two documents: `onTap: root.DisplayPrivacyPolicy`.
class PrivacyPolicyLinks : public Component {
 public:
  static void Describe(Type<PrivacyPolicyLinks>& type);

 private:
  void DisplayPrivacyPolicy();
  void DisplayTermsAndConditions();
};

}  // namespace quorbit::OrteliaGames::PrivacyPolicyPopup
