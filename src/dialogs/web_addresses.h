#pragma once
// Every web and e-mail address the program opens or shows, in one place.
// All of them are made up for this program: none is anybody's account.
#include <string_view>

namespace tolvaro::dialogs::address {

// The author's pages, from the credits dialog's menu.
inline constexpr std::wstring_view kAuthorBlog = L"https://ardeno-corvel.blogspot.com/";
inline constexpr std::wstring_view kAuthorFacebook = L"https://www.facebook.com/ardeno.corvel.maratine";
inline constexpr std::wstring_view kAuthorYoutube = L"https://www.youtube.com/@ardeno-corvel-maratine";
inline constexpr std::wstring_view kAuthorAboutMe = L"https://ardeno-corvel.blogspot.com/p/about-me.html";

// The author's e-mail, written with the at sign spelt out against address harvesters.
inline constexpr std::wstring_view kAuthorMail = L"ardeno.corvel [at] pellorin.example";
inline constexpr std::wstring_view kAuthorMailOther = L"ardeno.maratine [at] myvestmoor.example";

// The donation pages.
inline constexpr std::wstring_view kBuyMeACoffee = L"https://www.buymeacoffee.com/pellorin.enterprise";
inline constexpr std::wstring_view kPayPalDonation = L"https://www.paypal.com/donate/?hosted_button_id=PELLORIN-ZELQ";

}  // namespace tolvaro::dialogs::address
