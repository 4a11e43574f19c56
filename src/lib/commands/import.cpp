#include "base/files.h"
#include "import/blanks/example.h"
#include "import/blanks/template.h"
#include "import/job.h"
#include "lib/commands/commands.h"
#include "lib/state.h"

namespace ostrel {
namespace {

Result<ImportProgress> import_start(AppState& state, EventSink& events, ThreadPool& background,
                                    const std::string& path) {
    const ImportJob job{state.db,
                        events,
                        state.import_cancel_flag,
                        state.import_running_flag,
                        state.clean_running_flag,
                        state.last_import_result};
    return start_import(job, background, path_from_text(path));
}

Result<> import_result_save(AppState& state, const std::string& path) {
    return save_last_import_result(state.last_import_result, path_from_text(path));
}

/// The store lock is held only while the dictionaries are loaded.
auto with_dicts(Result<> (*save)(const Dicts&, const Path&)) {
    return [save](AppState& state, const std::string& path) -> Result<> {
        TRY_ASSIGN(const Dicts dicts, load_dicts(*state.db.lock()));
        return save(dicts, path_from_text(path));
    };
}

} // namespace

void add_import_commands(CommandTable& table) {
    const auto path = arg<std::string>("path");
    table.async("import_start", path, import_start);
    table.sync("import_template_save", path, with_dicts(save_import_template));
    table.sync("import_example_save", path, with_dicts(save_import_example));
    table.sync("import_result_save", path, import_result_save);
}

} // namespace ostrel
