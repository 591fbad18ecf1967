#pragma once
// Every web and e-mail address the program opens or shows, in one place.
// All of them are made up for this program, and every one that would name an
// account (a profile, a blog, a payment button) stands on a domain reserved
// for examples (RFC 2606: example.com, .org, .net and the .example names),
// which nobody can register: the real maker puts in the real ones. Only the
// encyclopedia article is a real page.
#include <string_view>

namespace tolvaro::dialogs::address {

// The author's pages, from the credits dialog's menu.
inline constexpr std::wstring_view kAuthorBlog = L"https://ardeno-corvel.example.org/";
inline constexpr std::wstring_view kAuthorFacebook = L"https://social.example.com/ardeno.corvel.maratine";
inline constexpr std::wstring_view kAuthorYoutube = L"https://video.example.com/@ardeno-corvel-maratine";
inline constexpr std::wstring_view kAuthorAboutMe = L"https://ardeno-corvel.example.org/p/about-me.html";

// The author's e-mail, written with the at sign spelt out against address harvesters.
inline constexpr std::wstring_view kAuthorMail = L"ardeno.corvel [at] pellorin.example";
inline constexpr std::wstring_view kAuthorMailOther = L"ardeno.maratine [at] myvestmoor.example";

// The donation pages.
inline constexpr std::wstring_view kBuyMeACoffee = L"https://coffee.example.net/pellorin.enterprise";
inline constexpr std::wstring_view kPayPalDonation = L"https://donate.example.net/?hosted_button_id=PELLORIN-ZELQ";

// The About dialog's links; each link label shows the address it opens.
inline constexpr std::wstring_view kMakerWebsite = L"https://vestmoor.example";
inline constexpr std::wstring_view kMakerBlog = L"https://myvestmoor-zelq.example.org/";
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
