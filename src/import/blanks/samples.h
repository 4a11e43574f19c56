#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "db/customers/kinds.h"
#include "import/dict_options.h"

namespace ostrel {

/// By field key.
using SampleRow = std::map<std::string_view, std::string>;

/// One row for each of ten made-up persons. Four of them call for a to-do. Every row also names its
/// person as `applicant` and that person's policy as `polNo`.
std::vector<SampleRow> build_sample_rows(const ImportDictMap& dicts, const CustKind& kind);

} // namespace ostrel
