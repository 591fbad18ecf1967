#pragma once
#include <windows.h>

#include "platform/product_identity.h"

namespace tolvaro::win32 {

// Read once from the running file's version block and path.
const ProductIdentity& CurrentProduct();
// The same, read from the version block and path of any program file.
ProductIdentity ReadProductIdentity(const std::wstring& path);
// The module the resources are loaded from.
HINSTANCE ModuleInstance();
std::wstring ModulePath();

}  // namespace tolvaro::win32
