#pragma once
// The program's own texts that the tests find windows by or check exactly,
// each written once: window captions, the application title of every message
// box, the main window's commands and their questions.
namespace pinned {

inline constexpr wchar_t kApplicationTitle[] = L"ZELQ - Tolvaro";

inline constexpr wchar_t kMainCaption[] = L"Tolvaro : Main Menu";
inline constexpr wchar_t kAboutCaption[] = L"About Tolvaro";
inline constexpr wchar_t kCreditsCaption[] = L"Hi.This is old credit about who is...";
inline constexpr wchar_t kCreditsCaptionMalay[] = L"Hai.Ini adalah sebuah kredit lama mengenai...";
inline constexpr wchar_t kDonationCaption[] = L"Donation";

inline constexpr wchar_t kResetCommands[] = L"Run Reset Command ONLY";
inline constexpr wchar_t kRestartServices[] = L"Restart Windows Services ONLY";
inline constexpr wchar_t kLogOff[] = L"Logoff Windows ONLY";
inline constexpr wchar_t kRunAll[] = L"Run All Command ";

inline constexpr wchar_t kResetCommandsQuestion[] = L"Are you sure to run all network reset tools";
inline constexpr wchar_t kRestartServicesQuestion[] = L"Are you sure to restart windows network services";
inline constexpr wchar_t kRunAllQuestion[] = L"Are you sure to excuted all network reset command and services ?";
inline constexpr wchar_t kLogOffQuestion[] =
    L"Would you like to log-off this user ?,please saved all document and close all application before proceed..";
inline constexpr wchar_t kAborted[] = L"Action aborted.";

}  // namespace pinned
