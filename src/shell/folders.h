#pragma once

#include "base/app_folders.h"
#include "shell/context/file_scope.h"

// The platform's folders. Both need the application object.
namespace ostrel {

AppFolders app_folders();

FileScope page_file_scope();

} // namespace ostrel
