// The interface texts of one language: a resource of the folder "Stats/Languages".
#pragma once

#include <string>
#include <string_view>

#include "engine/storage/fields.h"

namespace ember {

// The member names double as the lookup keys, so renaming a member also changes what Text must be
// asked for. Callers build the numbered keys from an id, and the number does not sit in the same
// place in every group: weapon_3 and quest_name_3 end with it, while drone3_name and boss3_name
// carry it in the middle. A number past the end of a group gives an empty text and no error:
// weapons and armour stop at 15, achievements at 9, drones and technologies at 8, ships at 6,
// quests at 5 and bosses at 4, so boss5_name is empty.
struct LanguageKey {
  // For the numbered texts: Text(fmt::format("weapon_{}", id)). Empty for an unknown key.
  std::string Text(std::string_view key) const;

  // Modes, tabs and dialogs.
  std::string mode_boss, mode_endless, mode_arena, mode_campaign, ui_card, ui_score, ui_upgrade,
      ui_quest, ui_shop, popup_luckybox, popup_dailyreward, popup_onlinereward, popup_setting,
      setting_1, setting_2, setting_3, Pause, Pause_resume, Pause_quit, on, off;

  // The technology cards.
  std::string technology1_name, technology1_des, technology2_name, technology2_des,
      technology3_name, technology3_des, technology4_name, technology4_des, technology5_name,
      technology5_des, technology6_name, technology6_des, technology7_name, technology7_des,
      technology8_name, technology8_des;

  // The loading screen and the hangar.
  std::string loading_text, selectship_title, unlock_ship, buy_button, try_button, character1_name,
      character2_name, character3_name, character4_name, character5_name, character6_name,
      evolution_title, atk_text, Hp_text, Max_level, evolve_button, skilll, selectdrone_title,
      drone1_name, drone1_des, drone2_name, drone2_des, drone3_name, drone3_des, drone4_name,
      drone4_des, drone5_name, drone5_des, drone6_name, drone6_des, drone7_name, drone7_des,
      drone8_name, drone8_des, info, Level, Back, Select, left, right;

  // Equipment.
  std::string weapon_title, weapon_1, weapon_2, weapon_3, weapon_4, weapon_5, weapon_6, weapon_7,
      weapon_8, weapon_9, weapon_10, weapon_11, weapon_12, weapon_13, weapon_14, weapon_15,
      armor_title, armor_1, armor_2, armor_3, armor_4, armor_5, armor_6, armor_7, armor_8, armor_9,
      armor_10, armor_11, armor_12, armor_13, armor_14, armor_15;

  // Daily quests and achievements.
  std::string quest_name_1, quest_name_2, quest_name_3, quest_name_4, quest_name_5, quest_des_1,
      quest_des_2, quest_des_3, quest_des_4, quest_des_5, achievement_name_1, achievement_name_2,
      achievement_name_3, achievement_name_4, achievement_name_5, achievement_name_6,
      achievement_name_7, achievement_name_8, achievement_name_9, achievement_des_1,
      achievement_des_2, achievement_des_3, achievement_des_4, achievement_des_5, achievement_des_6,
      achievement_des_7, achievement_des_8, achievement_des_9;

  // Bosses and difficulties.
  std::string boss1_name, boss2_name, boss3_name, boss4_name, Normal, Hard, Hell;

  // Notices.
  std::string key_notice_ads_not_init, key_notice_ads_loading, key_notice_quit, key_notice_save_me,
      key_purchase_success, key_purchase_failed, key_notice_buy_confirm, key_button_buynow,
      key_button_owned, key_button_watch_ads, key_notice_defeated, Key_notice_not_enough,
      key_go_shop, key_rate;

  // This list is what makes a member reachable by name. A member that is declared above but left
  // out here still compiles, and code can still use it directly, yet Text finds no field for it
  // and returns an empty string. A new text therefore needs its declaration, its entry here and
  // its line in the language resources. The entries keep the order of the declarations, group by
  // group, which makes a forgotten one easier to spot. Keep unusual spellings such as skilll,
  // Hp_text and Key_notice_not_enough the same in both places.
  EMBER_FIELDS(LanguageKey, mode_boss, mode_endless, mode_arena, mode_campaign, ui_card, ui_score,
               ui_upgrade, ui_quest, ui_shop, popup_luckybox, popup_dailyreward, popup_onlinereward,
               popup_setting, setting_1, setting_2, setting_3, Pause, Pause_resume, Pause_quit, on,
               off, technology1_name, technology1_des, technology2_name, technology2_des,
               technology3_name, technology3_des, technology4_name, technology4_des,
               technology5_name, technology5_des, technology6_name, technology6_des,
               technology7_name, technology7_des, technology8_name, technology8_des, loading_text,
               selectship_title, unlock_ship, buy_button, try_button, character1_name,
               character2_name, character3_name, character4_name, character5_name, character6_name,
               evolution_title, atk_text, Hp_text, Max_level, evolve_button, skilll,
               selectdrone_title, drone1_name, drone1_des, drone2_name, drone2_des, drone3_name,
               drone3_des, drone4_name, drone4_des, drone5_name, drone5_des, drone6_name,
               drone6_des, drone7_name, drone7_des, drone8_name, drone8_des, info, Level, Back,
               Select, left, right, weapon_title, weapon_1, weapon_2, weapon_3, weapon_4, weapon_5,
               weapon_6, weapon_7, weapon_8, weapon_9, weapon_10, weapon_11, weapon_12, weapon_13,
               weapon_14, weapon_15, armor_title, armor_1, armor_2, armor_3, armor_4, armor_5,
               armor_6, armor_7, armor_8, armor_9, armor_10, armor_11, armor_12, armor_13, armor_14,
               armor_15, quest_name_1, quest_name_2, quest_name_3, quest_name_4, quest_name_5,
               quest_des_1, quest_des_2, quest_des_3, quest_des_4, quest_des_5, achievement_name_1,
               achievement_name_2, achievement_name_3, achievement_name_4, achievement_name_5,
               achievement_name_6, achievement_name_7, achievement_name_8, achievement_name_9,
               achievement_des_1, achievement_des_2, achievement_des_3, achievement_des_4,
               achievement_des_5, achievement_des_6, achievement_des_7, achievement_des_8,
               achievement_des_9, boss1_name, boss2_name, boss3_name, boss4_name, Normal, Hard,
               Hell, key_notice_ads_not_init, key_notice_ads_loading, key_notice_quit,
               key_notice_save_me, key_purchase_success, key_purchase_failed,
               key_notice_buy_confirm, key_button_buynow, key_button_owned, key_button_watch_ads,
               key_notice_defeated, Key_notice_not_enough, key_go_shop, key_rate)
};

}  // namespace ember
