#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "sheet/read/cell_store.h"
#include "sheet/read/xml.h"
#include "sheet/zip_reader.h"

namespace ostrel {

struct Relationship {
    /// The last word of the type's address, which the strict and the usual format have in common.
    std::string type;
    /// The part's name from the package's root.
    std::string part;
};

/// By their ids.
using Relationships = std::map<std::string, Relationship, std::less<>>;

/// Empty when there is none of that type.
std::string part_of_type(const Relationships& relationships, std::string_view type);

/// The XML parts of an xlsx file, whose names are matched without regard to case or kind of slash.
class Package {
public:
    using OnElement = std::function<Result<>(std::string_view name, XmlAttributes)>;

    Package(ZipReader archive, CellStore& store);

    bool has(std::string_view part) const;

    Result<> parse(std::string_view part, XmlHandler& handler);
    Result<> for_each_element(std::string_view part, const OnElement& on_element);

    /// The empty name stands for the package itself.
    Result<Relationships> relationships_of(std::string_view part);

private:
    ZipReader archive_;
    CellStore& store_;
    std::map<std::string, std::string> entries_;
};

} // namespace ostrel
