/*
 * Copies words from the current language into the texts once, at Start, so a later change of
 * language does not reach them. It also hands the boss panel its names.
 */
#include "screens/hub/main_scene_text.h"

#include "data/state/global.h"

namespace ember {

void MainSceneText::Start() {
  const LanguageKey& language = Global::Instance->currentLanguage;
  const std::pair<Text*, const std::string&> captions[] = {
      {Arena, language.mode_arena},
      {Campaign, language.mode_campaign},
      {Boss, language.mode_boss},
      {Endless, language.mode_endless},
      {Card, language.ui_card},
      {Gara, language.ui_upgrade},
      {Quest, language.ui_quest},
      {Shop, language.ui_shop},
      {GachaTxt, language.popup_luckybox},
      {DailyTxt, language.popup_dailyreward},
      {OnlineTxt, language.popup_onlinereward},
      {bossName, language.boss1_name},
      {easeTxt, language.Normal},
      {hardTxt, language.Hard},
      {hellTxt, language.Hell},
  };
  for (const auto& [caption, words] : captions) {
    // A caption that is not set is skipped, so a menu may lack some of them.
    if (caption != nullptr) caption->text = words;
  }
  if (bossMode) bossMode->bossNames = BossModeUI::NamesIn(language);
}

}  // namespace ember
