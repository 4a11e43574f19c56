#include "base/identity.h"
#include "shell/operations/operations.h"

namespace ostrel {

void add_app_operations(CommandTable& table) {
    table.sync("app:name", [] { return kProductName; });
    table.sync("app:version", [] { return kVersion; });
    table.sync("app:identifier", [] { return kIdentifier; });
    table.sync("app:shell_version", [] { return qVersion(); });
    table.sync("app:supports_multiple_windows", [] { return true; });
    table.sync("app:bundle_type", [] {}); // null: the program is one file, not a bundle
}

} // namespace ostrel
