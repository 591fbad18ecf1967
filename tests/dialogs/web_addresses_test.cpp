// Every address the program opens or shows names a host that nobody can
// register (RFC 2606), but the encyclopedia article.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "dialogs/web_addresses.h"

namespace tolvaro::dialogs {
namespace {

// The host of a web address, or the domain of a mail address ("[at]" spelt out or not).
std::wstring HostOf(std::wstring_view address) {
    if (const auto scheme = address.find(L"://"); scheme != std::wstring_view::npos) {
        address.remove_prefix(scheme + 3);
        return std::wstring(address.substr(0, address.find_first_of(L"/?")));
    }
    for (std::wstring_view at : {L"@", L" [at] "})
        if (const auto place = address.find(at); place != std::wstring_view::npos)
            return std::wstring(address.substr(place + at.size()));
    return {};
}

bool Reserved(const std::wstring& host) {
    const auto is = [&](std::wstring_view domain) {
        return host == domain || (host.size() > domain.size() && host.ends_with(domain) &&
                                  host[host.size() - domain.size() - 1] == L'.');
    };
    return is(L"example.com") || is(L"example.org") || is(L"example.net") || host.ends_with(L".example");
}

TEST(WebAddresses, EveryOneOnAReservedDomainButTheEncyclopediaArticle) {
    using namespace address;
    for (std::wstring_view page :
         {kAuthorBlog, kAuthorFacebook, kAuthorYoutube, kAuthorAboutMe, kAuthorMail, kAuthorMailOther, kBuyMeACoffee,
          kPayPalDonation, kMakerWebsite, kMakerBlog, kMakerMail, kMakerMailOther, kUpdaterDefaultServer,
          kUpdaterMirrorServer}) {
        const std::wstring host = HostOf(page);
        EXPECT_TRUE(Reserved(host)) << std::string(page.begin(), page.end());
    }
    EXPECT_EQ(kMalaysiaArticle, L"https://en.wikipedia.org/wiki/Malaysia");
    // The rule itself.
    EXPECT_FALSE(Reserved(L"www.paypal.com"));
    EXPECT_FALSE(Reserved(L"notexample.com"));
    EXPECT_TRUE(Reserved(L"donate.example.net"));
}

}  // namespace
}  // namespace tolvaro::dialogs
