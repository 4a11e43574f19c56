/*
 * Feeds XML piece by piece to Expat and hands its events to an `XmlHandler`. Expat's callbacks
 * return nothing, so a handler's failure is stored and the parser stopped, and `take` returns the
 * stored failure once Expat gives up. Depth and the bytes since the last event are limited, which
 * bounds what Expat has to hold. The document counts as whole only after a last, empty piece.
 */
#include "sheet/read/xml.h"

#include <cstdint>
#include <memory>
#include <new>

#include <expat.h>

namespace ostrel {
namespace {

// Expat keeps every open element, and an unfinished tag, in memory.
constexpr int kDeepest = 128;
// In bytes, 4 MiB.
constexpr std::int64_t kLongestTag = 4 << 20;

// Moves the start behind each colon, so "x:row" gives "row". The result is a view into the given
// name, which `XmlAttributes` relies on to find the prefix in front of it.
std::string_view local_name(const char* name) {
    const char* end = name;
    for (; *end != '\0'; ++end) {
        name = *end == ':' ? end + 1 : name;
    }
    return {name, end};
}

class Parser {
public:
    explicit Parser(XmlHandler& handler) : handler_(handler) {
        if (!expat_) {
            throw std::bad_alloc();
        }
        // Expat keeps this address for its callbacks, so a parser must stay where it was made.
        XML_SetUserData(expat_.get(), this);
        XML_SetElementHandler(expat_.get(), relay<&Parser::open>, relay<&Parser::close>);
        XML_SetCharacterDataHandler(expat_.get(), relay<&Parser::text>);
        XML_SetStartDoctypeDeclHandler(expat_.get(), [](void* self, auto...) {
            static_cast<Parser*>(self)->stop_at(fail("XML 含有文档类型声明"));
        });
    }

    /// An empty piece is the end.
    Result<> take(std::string_view piece) {
        if (XML_Parse(expat_.get(), piece.data(), static_cast<int>(piece.size()),
                      piece.empty() ? XML_TRUE : XML_FALSE) != XML_STATUS_OK) {
            // A handler's failure comes first: Expat itself would only report that parsing was
            // aborted.
            TRY(outcome_);
            return fail("XML 格式错误：{}", XML_ErrorString(XML_GetErrorCode(expat_.get())));
        }
        // Added after the events of the piece, each of which sets the count to 0. The whole piece
        // counts even if an event came near its end, so the limit is exact only to within a piece.
        since_event_ += std::ssize(piece);
        return since_event_ > kLongestTag ? fail("XML 标记过长") : Result<>();
    }

private:
    // Makes a plain function of a method, as Expat takes no member pointers. One template serves
    // events with different arguments, and passes any failure to `stop_at`.
    template <auto Event, class... Arguments>
    static void relay(void* self, Arguments... arguments) {
        auto& parser = *static_cast<Parser*>(self);
        parser.since_event_ = 0;
        if (parser.outcome_) { // expat may finish an element after it was told to stop
            parser.stop_at((parser.*Event)(arguments...));
        }
    }

    Result<> open(const char* name, const char** attributes) {
        // Raised for each element, also for a refused one, and lowered again in `close`, so it is
        // the number of open elements.
        if (++depth_ > kDeepest) {
            return fail("XML 嵌套过深");
        }
        return handler_.open(local_name(name), XmlAttributes(attributes));
    }

    Result<> close(const char* name) {
        --depth_;
        return handler_.close(local_name(name));
    }

    Result<> text(const char* piece, int size) {
        return handler_.text({piece, static_cast<std::size_t>(size)});
    }

    void stop_at(Result<> step) {
        if (!step) {
            outcome_ = std::move(step);
            // XML_FALSE makes the stop final; with XML_TRUE the parser would only pause and could
            // be resumed.
            XML_StopParser(expat_.get(), XML_FALSE);
        }
    }

    XmlHandler& handler_;
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> expat_{XML_ParserCreate(nullptr),
                                                                        XML_ParserFree};
    Result<> outcome_;
    int depth_ = 0;
    std::int64_t since_event_ = 0;
};

} // namespace

std::string_view XmlAttributes::operator[](std::string_view name) const {
    // Expat gives names and values in turn, with a null pointer after the last pair.
    for (const char** pair = pairs_; *pair != nullptr; pair += 2) {
        const std::string_view local = local_name(pair[0]);
        // xmlns:r="…" declares a prefix, and is not the attribute r.
        if (local == name && std::string_view(pair[0], local.data()) != "xmlns:") {
            return pair[1];
        }
    }
    return {};
}

Result<> parse_xml(const std::function<Result<>(const TakePiece&)>& feed, XmlHandler& handler) {
    Parser parser(handler);
    TRY(feed([&](std::string_view piece) { return parser.take(piece); }));
    // Only this shows that the document is complete: an element still open is an error now. `feed`
    // must not hand over an empty piece itself, as that would end the document early.
    return parser.take("");
}

} // namespace ostrel
