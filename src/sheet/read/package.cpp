/*
 * Opens the parts of a zip package by name and streams their XML to a handler. The constructor
 * maps a canonical form of each entry name to the real one, and lookups put the asked name through
 * the same form. What is unpacked is counted in the cell store before the XML parser gets it.
 * Relationship files go through the same path, and their targets come out as canonical names that
 * can be looked up in turn.
 */
#include "sheet/read/package.h"

#include <vector>

#include "base/text.h"

namespace ostrel {
namespace {

// Lower-cases the name, turns backslashes round and resolves the steps:
// "/xl/worksheets/..\Styles.xml" becomes "xl/styles.xml". The steps are views into `path`, which
// has to live until they are joined.
std::string canonical(std::string_view name) {
    const std::string path = replace_all(ascii_lower(name), "\\", "/");
    std::vector<std::string_view> steps;
    for (const std::string_view step : split(path, '/')) {
        if (step == ".." && !steps.empty()) {
            steps.pop_back();
        } else if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
    }
    return fmt::to_string(fmt::join(steps, "/"));
}

std::string_view last_step(std::string_view path) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is returned.
    return path.substr(path.rfind('/') + 1);
}

class ElementHandler final : public XmlHandler {
public:
    explicit ElementHandler(const Package::OnElement& on_element) : on_element_(on_element) {}

    Result<> open(std::string_view name, XmlAttributes attributes) override {
        return on_element_(name, attributes);
    }

private:
    // Only borrowed, which is enough because the handler lives no longer than the call that was
    // given the callback.
    const Package::OnElement& on_element_;
};

} // namespace

std::string part_of_type(const Relationships& relationships, std::string_view type) {
    for (const auto& [id, relationship] : relationships) {
        if (relationship.type == type) {
            return relationship.part;
        }
    }
    return {};
}

Package::Package(ZipReader archive, CellStore& store)
    : archive_(std::move(archive)), store_(store) {
    for (const std::string& name : archive_.names()) {
        // Of two names with the same canonical form the first is kept, as emplace does not
        // overwrite.
        entries_.emplace(canonical(name), name);
    }
}

bool Package::has(std::string_view part) const {
    return entries_.contains(canonical(part));
}

Result<> Package::parse(std::string_view part, XmlHandler& handler) {
    const auto entry = entries_.find(canonical(part));
    if (entry == entries_.end()) {
        return fail("文件缺少 {}", part);
    }
    const auto feed = [&](const TakePiece& take) {
        return archive_.read(entry->second, [&](std::string_view piece) -> Result<> {
            // Counted piece by piece as it is unpacked, so a failure from the store ends the
            // reading early, before the rest is unpacked.
            TRY(store_.count_scanned(piece.size()));
            return take(piece);
        });
    };
    return parse_xml(feed, handler);
}

Result<> Package::for_each_element(std::string_view part, const OnElement& on_element) {
    ElementHandler handler(on_element);
    return parse(part, handler);
}

Result<Relationships> Package::relationships_of(std::string_view part) {
    const std::string_view file = last_step(part);
    // Keeps its closing slash, or is empty for a part at the root, so that names can be put
    // straight behind it.
    const std::string_view folder = part.substr(0, part.size() - file.size());
    Relationships relationships;
    const auto on_element = [&](std::string_view name, XmlAttributes attributes) -> Result<> {
        if (name != "Relationship") {
            return {};
        }
        const std::string_view id = attributes["Id"];
        const std::string_view target = attributes["Target"];
        Relationship found{
            std::string(last_step(attributes["Type"])),
            canonical(fmt::format("{}{}", target.starts_with('/') ? "" : folder, target))};
        TRY(store_.count_entry(id.size() + found.type.size() + found.part.size()));
        relationships.emplace(id, std::move(found));
        return {};
    };
    // "xl/workbook.xml" has its relationships in "xl/_rels/workbook.xml.rels"; the empty name
    // gives "_rels/.rels".
    TRY(for_each_element(fmt::format("{}_rels/{}.rels", folder, file), on_element));
    return relationships;
}

} // namespace ostrel
