#pragma once

#include <functional>
#include <string_view>

#include "base/result.h"
#include "sheet/zip_reader.h"

// Streams XML. Names come without their namespace prefix, which each writer picks as it likes.
namespace ostrel {

class XmlAttributes {
public:
    explicit XmlAttributes(const char** pairs) : pairs_(pairs) {}

    /// Empty for one that is absent.
    std::string_view operator[](std::string_view name) const;

private:
    const char** pairs_;
};

/// A failure ends the parse.
class XmlHandler {
public:
    virtual ~XmlHandler() = default;

    virtual Result<> open(std::string_view name, XmlAttributes attributes) = 0;
    virtual Result<> close(std::string_view /*name*/) { return {}; }
    virtual Result<> text(std::string_view /*piece*/) { return {}; }
};

/// Parses what `feed` hands over. A document type is refused, so no entity is ever expanded.
Result<> parse_xml(const std::function<Result<>(const TakePiece&)>& feed, XmlHandler& handler);

} // namespace ostrel
