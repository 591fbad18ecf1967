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

// The About dialog's links; each link label shows the address it opens.
inline constexpr std::wstring_view kMakerWebsite = L"https://vestmoor.example";
inline constexpr std::wstring_view kMakerBlog = L"https://myvestmoor-zelq.blogspot.com/";
inline constexpr std::wstring_view kMalaysiaArticle = L"https://en.wikipedia.org/wiki/Malaysia";

// The maker's contacts, at the end of the terms.
inline constexpr std::wstring_view kMakerMail = L"support@myvestmoor.example";
inline constexpr std::wstring_view kMakerMailOther = L"pellorin.enterprise@pellorin.example";

// Where the separate updater program would be downloaded from. Kept as
// chosen and never used: the program downloads nothing.
inline constexpr std::wstring_view kUpdaterDefaultServer = L"http://www.myvestmoor.example/download/PIVLET.EXE";
inline constexpr std::wstring_view kUpdaterMirrorServer =
    L"http://ardeno-corvel.freehost.example/download/PIVLET.EXE";

}  // namespace tolvaro::dialogs::address
