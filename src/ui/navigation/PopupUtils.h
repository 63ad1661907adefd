#pragma once

namespace Duskmere::PopupUtils {

// Priorities of overall popups: a lower one lies in front.
inline constexpr int LOADING_POPUP_PRIORITY = -400;
inline constexpr int ON_SCREEN_MESSAGE_POPUP_PRIORITY = -300;
inline constexpr int GAME_CONSOLE_POPUP_PRIORITY = -200;
inline constexpr int TUTORIALPOPUP_PRIORITY = -100;

// Priorities of reward screens in the hub's queue: the highest is claimed first.
inline constexpr int FULL_REWARD_LIST_POPUP_CLAIM_SIMACTION = 0;
inline constexpr int FULL_REWARD_LIST_POPUP_CLAIM_MISSION = -1;
inline constexpr int FULL_REWARD_LIST_POPUP_CLAIM_CHAPTER = -2;
inline constexpr int FULL_REWARD_LIST_POPUP_CLAIM_BOOK = -3;

} // namespace Duskmere::PopupUtils
