// The page part of the cosmetics panel: its tabs, its Tovan and its sounds.
#include "engine/core/random.h"
#include "game/features/cosmetics/cosmetic_option_list.h"
#include "game/features/cosmetics/cosmetic_panel_controls.h"
#include "game/screens/home/fixed_scroll_rect.h"
#include "game/screens/vibration/vibration.h"
#include "game/startup/audio/audio_manager.h"

namespace quorbit {
namespace {

constexpr Color kTabAsleep{1, 1, 1, 0.5f};
constexpr Color kTabChosen{1, 1, 1, 1};
// The panel's own picture that lights when it is chosen: its tab's icon, second in its tree.
constexpr std::size_t kChosenImage = 1;
constexpr float kWalkSpeed = 2;
constexpr std::string_view kWalkClip = "walk";
constexpr std::string_view kRestClip = "idle";
// The preview cues take places 1 to 3 of soundTransitions, right before kFirstEquipSound at 4, so
// raising this count alone would run into the equip cues.
constexpr int kPreviewSounds = 3;
constexpr std::string_view kCard = "Card";

}  // namespace

void CosmeticPanelControls::DescribePage(Type<CosmeticPanelControls>& type) {
  type.Field("tovanOpenAnimator", &CosmeticPanelControls::tovanOpenAnimator)
      .Field("soundTransitions", &CosmeticPanelControls::soundTransitions)
      .Field("hairPanel", &CosmeticPanelControls::hairPanel)
      .Field("eyesPanel", &CosmeticPanelControls::eyesPanel)
      .Field("mouthPanel", &CosmeticPanelControls::mouthPanel)
      .Field("panelTabImages", &CosmeticPanelControls::panelTabImages)
      .Handler("OpenHairPanel", &CosmeticPanelControls::OpenHairPanel)
      .Handler("OpenEyesPanel", &CosmeticPanelControls::OpenEyesPanel)
      .Handler("OpenMouthPanel", &CosmeticPanelControls::OpenMouthPanel);
}

void CosmeticPanelControls::WakePage() {
  // OnDestroy must undo this with the same method.
  FixedScrollRect::OnPageChange().Subscribe(this, &CosmeticPanelControls::PlayTovanOpenAnimation);
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  OpenPanel(hairPanel.Get());
}

void CosmeticPanelControls::OnDestroy() {
  // The pager's event does not belong to this page and can outlive it, so the page takes itself
  // off before the base class tears down.
  FixedScrollRect::OnPageChange().Unsubscribe(this, &CosmeticPanelControls::PlayTovanOpenAnimation);
  SingletonBehaviour::OnDestroy();
}

void CosmeticPanelControls::PopulateLists() {
  for (const Handle<SceneObject>& panel : {hairPanel, eyesPanel, mouthPanel}) {
    // A panel that is not set, or that has no option list, is passed over and the others are still
    // filled.
    if (!panel) continue;
    if (CosmeticOptionList* list = panel->Find<CosmeticOptionList>()) list->Populate();
  }
}

void CosmeticPanelControls::OpenHairPanel() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  OpenPanel(hairPanel.Get());
}

void CosmeticPanelControls::OpenEyesPanel() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  OpenPanel(eyesPanel.Get());
}

void CosmeticPanelControls::OpenMouthPanel() {
  Vibration::Vibrate(VibrationTypes::ImpactLight);
  OpenPanel(mouthPanel.Get());
}

// The panels themselves stay as they are and only their cards are switched: with the eyes chosen,
// the eyes' card is active and the cards of hair and mouth are not. A null panel leaves the page
// unchanged.
void CosmeticPanelControls::OpenPanel(SceneObject* panel) {
  if (!panel) return;
  panel->SetAsLastSibling();
  // The chosen card hides the others whole, so theirs need not be laid out or drawn.
  for (const Handle<SceneObject>& each : {hairPanel, eyesPanel, mouthPanel}) {
    if (SceneObject* card = each ? each->FindChild(kCard) : nullptr) card->SetActive(each.Get() == panel);
  }
  // Every tab is dimmed first, so the chosen one has to be lit after this loop.
  for (const Handle<Graphic>& tab : panelTabImages) {
    if (tab) tab->tint = kTabAsleep;
  }
  // The picture is found by its place in the search, so inactive graphics are counted too;
  // otherwise a hidden one would shift the index. A graphic added ahead of the icon in the panel's
  // tree would be lit in its stead.
  const std::vector<Graphic*> graphics = panel->FindAllInChildren<Graphic>(Search::IncludeInactive);
  if (graphics.size() > kChosenImage) graphics[kChosenImage]->tint = kTabChosen;
}

void CosmeticPanelControls::PlayTovanOpenAnimation(int /*fromPage*/, int toPage, int soundNumb) {
  // A nonzero soundNumb marks a preview and plays one of its cues each time. A plain page change
  // plays its cue once, then stays silent until OnEnable sets vuzedSFXControl again.
  if (soundNumb) {
    PlaySoundTransition(kFirstPreviewSound + The<Random>().Range(0, kPreviewSounds));
  } else if (vuzedSFXControl) {
    vuzedSFXControl = false;
    PlaySoundTransition(kFirstPageSound);
  }
  // The page is noted for every change, while the walk below is only for arriving at the cosmetics
  // page.
  currentPageIndex = toPage;
  if (toPage != FixedScrollRect::kCosmeticsPage || !tovanOpenAnimator) return;
  tovanOpenAnimator->SetTimeScale(kWalkSpeed);
  tovanOpenAnimator->Play(std::string(kWalkClip));
  // One stroll, then back to standing.
  tovanOpenAnimator->Queue(std::string(kRestClip));
}

void CosmeticPanelControls::PlaySoundTransition(int cue) {
  // An empty name is a silent cue, so a place can be left blank without moving the ones after it.
  if (cue < 0 || cue >= std::ssize(soundTransitions) || soundTransitions[cue].empty()) return;
  // Without an audio manager the cue is dropped, not kept for later.
  if (!AudioManager::IsCreated()) return;
  if (const Handle<AudioManager> audio = AudioManager::Instance()) audio->PlaySFX(soundTransitions[cue]);
}

}  // namespace quorbit
