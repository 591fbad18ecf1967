#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "platform/product_identity.h"

namespace tolvaro::win32 {

// Read once from the running file's version block and path.
const ProductIdentity& CurrentProduct();
// The identity in a version block, as GetFileVersionInfoW gives it, of the file at `path`.
ProductIdentity IdentityFromVersionBlock(const std::vector<BYTE>& block, const std::wstring& path);
// The module the resources are loaded from.
HINSTANCE ModuleInstance();
std::wstring ModulePath();

}  // namespace tolvaro::win32
