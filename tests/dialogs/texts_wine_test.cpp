// Every window of the program read from outside as a screen reader reads it,
// by WM_GETTEXT on each control, and through the accessible object of the
// window or picture box that draws a label with no window: the captions of the design tables, the texts
// the windows set at load, the names of the pictures that act as buttons, and
// the status line's text. The windows are found by the captions they set at
// load, so those are checked on the way.
#include <gtest/gtest.h>
#include <oleacc.h>

#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include "about_fixture.h"
#include "controls/banner_design.h"
#include "controls/title_block.h"
#include "credits_fixture.h"
#include "donation_fixture.h"
#include "main_window/net_tweak_design.h"
#include "platform/product_identity.h"
#include "rig/drawn_parts.h"
#include "rig/rig.h"

namespace tolvaro::dialogs {
namespace {

using rig::TolvaroRun;

// The texts the window sets at load in place of the design's captions;
// nullopt where the text depends on the machine (a date), and only some text is known.
using LoadedTexts = std::map<int, std::optional<std::wstring>>;

// Each control of the table that has a caption, or gets a text at load,
// answers with that text, wherever it lies among the window's descendants.
void ExpectDesignedTexts(HWND top, const ui::WindowDesign& design, const LoadedTexts& loaded) {
    for (const ui::ControlDesign& control : design.controls) {
        const auto known = loaded.find(control.id);
        if (known == loaded.end() && control.caption.empty()) continue;
        const std::string name = rig::ToUtf8(std::wstring(control.name));
        // A label drawn by its container is read through the container's
        // accessible object, which gives what it shows: "&&" as "&".
        std::wstring text;
        if (control.windowless) {
            const auto label = rig::FindDrawnLabel(top, control.id);
            if (!label) {
                ADD_FAILURE() << "no drawn label " << name;
                continue;
            }
            text = label->name;
        } else if (HWND hwnd = TolvaroRun::Descendant(top, control.id)) {
            text = TolvaroRun::TextOf(hwnd);
        } else {
            ADD_FAILURE() << "no control " << name;
            continue;
        }
        const auto shown = [&](std::wstring_view caption) {
            return control.windowless && control.kind == ui::ControlKind::Label ? ui::CaptionAsRead(caption)
                                                                                 : std::wstring(caption);
        };
        if (known == loaded.end()) {
            EXPECT_EQ(text, shown(control.caption)) << name;
        } else if (known->second) {
            EXPECT_EQ(text, shown(*known->second)) << name;
        } else {
            EXPECT_FALSE(text.empty()) << name;
        }
    }
}

// Pictures draw no text, so their window text, or for one its window draws
// the name it gives it as a graphic, is all a screen reader has to name them
// by; these are the ones the window reacts to.
void ExpectNamed(HWND top, std::initializer_list<int> pictures) {
    for (int id : pictures) {
        if (HWND hwnd = TolvaroRun::Descendant(top, id)) {
            EXPECT_FALSE(TolvaroRun::TextOf(hwnd).empty()) << id;
            continue;
        }
        const auto drawn = rig::FindDrawnLabel(top, id);
        ASSERT_TRUE(drawn) << id;
        EXPECT_FALSE(drawn->name.empty()) << id;
        EXPECT_EQ(drawn->role, ROLE_SYSTEM_GRAPHIC) << id;
    }
}

using MainWindowRead = main_window::TolvaroTest;

TEST_F(MainWindowRead, ItsControlsTheBannersAndTheStatusLineAnswerWithWhatTheyShow) {
    using namespace main_window;
    HWND main = StartWithMainWindow();
    ASSERT_TRUE(main);
    // The status line draws its text itself and answers with it. Its saved
    // text shows only until the pointer passes over a button, which in a
    // shared session it may have done.
    HWND status = TolvaroRun::Descendant(main, kIdStatusLine);
    ASSERT_TRUE(status);
    EXPECT_TRUE(TolvaroRun::Descendants(status).empty());
    ExpectDesignedTexts(main, NetTweakDesign(), {{kIdStatusLine, std::nullopt}});
    run.PointAt(run.Button(pinned::kLogOff));
    EXPECT_TRUE(TolvaroRun::WaitForText(status, L" " + std::wstring(HelpText(kIdLogOff))));

    const ProductIdentity product = rig::ReadProductIdentity(exe);
    HWND banner = TolvaroRun::Descendant(main, kIdBanner);
    ASSERT_TRUE(banner);
    ExpectDesignedTexts(banner, controls::BannerDesign(),
                        {{controls::banner::kIdTitle, controls::TitleText(product)},
                         {controls::banner::kIdDescription, controls::DescriptionText(product)}});
    ExpectNamed(banner, {controls::banner::kIdPicture, controls::banner::kIdDonate});
}

using AboutRead = AboutTest;

// The terms panel is made when first shown: shown once, then hidden again,
// its controls answer all the same.
TEST_F(AboutRead, BothPanelsAnswerWithTheTextsTheDialogShowsAfterLoad) {
    ASSERT_TRUE(StartAbout());
    Activate(about::kIdTermsButton);
    ASSERT_TRUE(rig::TolvaroRun::WaitFor([&] { return Shown(about::kIdTermsText); }));
    Activate(about::kIdInfoButton);
    ASSERT_TRUE(rig::TolvaroRun::WaitFor([&] { return Shown(about::kIdInfoPanel) && !Shown(about::kIdTermsPanel); }));
    const AboutTexts texts = ComposeAboutTexts(rig::ReadProductIdentity(exe));
    ExpectDesignedTexts(about, AboutDesign(),
                        {{about::kIdName, texts.title},
                         {about::kIdDescription, texts.description},
                         {about::kIdProduct, texts.product},
                         {about::kIdVersion, texts.version},
                         {about::kIdBuildDate, std::nullopt},
                         {about::kIdCompany, texts.company},
                         {about::kIdComments, texts.comments},
                         {about::kIdDevCode, texts.devCode},
                         {about::kIdCopyTrade, texts.copyTrade},
                         {about::kIdProgramPath, texts.programPath}});
    ExpectNamed(about, {about::kIdProductPicture, about::kIdAccount});
}

using CreditsRead = CreditsDialog;

TEST_F(CreditsRead, ItsLabelsAnswerWithTheEnglishTextsAndItsPicturesWithTheirNames) {
    HWND credits = StartCredits();
    ASSERT_TRUE(credits);
    const CreditsTexts& english = EnglishCredits();
    ExpectDesignedTexts(credits, CreditsDesign(),
                        {{credits::kIdHeader, std::wstring(english.header)},
                         {credits::kIdMemory, std::nullopt},
                         {credits::kIdCredit, CreditText(english)},
                         {credits::kIdExit, std::wstring(english.exitCaption)}});
    ExpectNamed(credits, {credits::kIdFlagEnglish, credits::kIdFlagMalay, credits::kIdPhoto});
}

using DonationRead = DonationDialog;

TEST_F(DonationRead, ItsControlsAnswerWithTheirCaptions) {
    HWND donation = StartDonation();
    ASSERT_TRUE(donation);
    ExpectDesignedTexts(donation, DonationDesign(), {});
}

}  // namespace
}  // namespace tolvaro::dialogs
