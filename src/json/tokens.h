#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "json/value.h"

namespace ostrel::json {

/// One step through a document. Values and texts both become tokens, so one reader serves both.
struct Token {
    enum class Kind {
        Null,
        Boolean,
        Integer,
        Float,
        /// A string value or an object's key.
        String,
        ArrayStart,
        ObjectStart,
        /// Closes an array or an object, and follows the document.
        End,
        /// Stands where the text stopped being JSON; `text` says why.
        Malformed,
    };

    Kind kind = Kind::End;
    /// A string's content, or any other scalar as JSON writes it.
    std::string text;
    /// The bytes of the source text read so far.
    std::size_t offset = 0;
};

/// Keys come in ascending byte order. The last token is `End`.
std::vector<Token> tokenize_value(const Json& value);

/// Keys come in the order of the text, repeats included. The last token is `End` or `Malformed`.
std::vector<Token> tokenize_text(std::string_view text, std::size_t max_depth);

} // namespace ostrel::json
