// Adds the build's throwaway signing authority to the trusted roots of the
// machine (of the Wine prefix it runs in), as an administrator would with
// certlm.msc, so that the signature tests' chains end at a trusted root.
#include <windows.h>
#include <wincrypt.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "rig/rig_paths.h"

int wmain() {
    const wchar_t* const path = TOLVARO_BUILD_DIR L"\\tests\\release\\signing\\keys\\ca.der";
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> der{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (der.empty()) {
        std::fprintf(stderr, "trust_root: cannot read %ls\n", path);
        return 1;
    }
    const HCERTSTORE root = ::CertOpenStore(CERT_STORE_PROV_SYSTEM_W, 0, 0, CERT_SYSTEM_STORE_LOCAL_MACHINE, L"Root");
    if (!root) {
        std::fprintf(stderr, "trust_root: the machine's Root store does not open (%lu)\n", ::GetLastError());
        return 1;
    }
    const BOOL added = ::CertAddEncodedCertificateToStore(root, X509_ASN_ENCODING,
                                                          reinterpret_cast<const BYTE*>(der.data()),
                                                          static_cast<DWORD>(der.size()),
                                                          CERT_STORE_ADD_REPLACE_EXISTING, nullptr);
    const DWORD error = ::GetLastError();
    ::CertCloseStore(root, 0);
    if (!added) {
        std::fprintf(stderr, "trust_root: the authority was not added (%lu)\n", error);
        return 1;
    }
    // Its test passes on this word alone, not on an exit code a lost session can fake.
    std::printf("trust_root: the authority is trusted\n");
    return 0;
}
