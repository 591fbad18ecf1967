// The signed exe as Windows checks it, in the prefix copy whose trusted roots
// hold the throwaway authority the build signed it with (trust_root.exe put
// it there first): WinVerifyTrust accepts it, with its chain ending at that
// trusted root, rejects the copy with one changed byte and the unsigned exe,
// and the signed exe still starts and shows its main window.
#include <windows.h>
#include <wincrypt.h>
#include <wintrust.h>
#include <softpub.h>

#include <gtest/gtest.h>

#include <string>

#include "rig/driver.h"
#include "rig/rig.h"
#include "rig/rig_paths.h"

namespace {

const std::wstring kSigning = TOLVARO_BUILD_DIR L"\\tests\\release\\signing";
const std::wstring kSigned = kSigning + L"\\Tolvaro.exe";

struct Verdict {
    LONG result = 0;
    // The errors of the chain WinVerifyTrust built for the signer, or all bits
    // when it built none.
    DWORD chainErrors = ~0u;
};

// As Explorer's Digital Signatures page and SmartScreen ask: the Authenticode
// policy, no window, no revocation lists (nothing is on line here).
Verdict Verify(const std::wstring& path) {
    WINTRUST_FILE_INFO file{};
    file.cbStruct = sizeof file;
    file.pcwszFilePath = path.c_str();
    WINTRUST_DATA data{};
    data.cbStruct = sizeof data;
    data.dwUIChoice = WTD_UI_NONE;
    data.fdwRevocationChecks = WTD_REVOKE_NONE;
    data.dwUnionChoice = WTD_CHOICE_FILE;
    data.pFile = &file;
    data.dwStateAction = WTD_STATEACTION_VERIFY;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    Verdict verdict;
    verdict.result = ::WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    if (CRYPT_PROVIDER_DATA* provider = ::WTHelperProvDataFromStateData(data.hWVTStateData)) {
        const CRYPT_PROVIDER_SGNR* signer = ::WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0);
        if (signer && signer->pChainContext) verdict.chainErrors = signer->pChainContext->TrustStatus.dwErrorStatus;
    }
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    ::WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
    return verdict;
}

TEST(Signature, TheSignedExeIsTrusted) {
    const Verdict verdict = Verify(kSigned);
    EXPECT_EQ(verdict.result, ERROR_SUCCESS) << std::hex << verdict.result;
    // Wine's Authenticode policy passes an untrusted root too; the chain tells.
    EXPECT_EQ(verdict.chainErrors, 0u) << std::hex << verdict.chainErrors;
}

TEST(Signature, AChangedOrUnsignedExeIsRejected) {
    EXPECT_EQ(Verify(kSigning + L"\\changed.exe").result, TRUST_E_BAD_DIGEST);
    EXPECT_EQ(Verify(TOLVARO_EXE_PATH).result, TRUST_E_NOSIGNATURE);
}

TEST(Signature, TheSignedExeShowsItsMainWindow) {
    ASSERT_TRUE(rig::MovePointerAway());
    rig::TolvaroRun run;
    ASSERT_TRUE(run.Start(kSigned, L"\"" + kSigned + L"\""));
    EXPECT_NE(run.WaitForMainWindow(), nullptr);
}

}  // namespace
