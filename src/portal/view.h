#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace ostrel {

/// In logical pixels of the main window.
struct ViewRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ViewRect&) const = default;
};

struct Cookie {
    std::string name;
    std::string value;
    /// A host, or a dot and a domain.
    std::string domain;
};

struct ScriptAnswer {
    /// Of the document that ran the script, which that document cannot feign. The view's address
    /// cannot stand in for it: it may move on between a look at it and the run.
    std::string origin;
    /// The script's value as JSON text.
    std::string value;
};

/// The web view inside the main window in which the agent uses the portal. The shell provides it.
class PortalView {
public:
    virtual ~PortalView() = default;

    // On the window's thread only.

    /// The first call creates the view, on a blank page.
    virtual void show_at(ViewRect rect) = 0;
    /// Puts the view out of sight, if it exists.
    virtual void park() = 0;
    virtual void navigate(const std::string& url) = 0;
    /// Forgets the page, the cookies and all else that sites have stored, and loads `url`.
    virtual void reset(const std::string& url) = 0;

    // On any thread.

    /// None while the view does not exist.
    virtual std::optional<std::string> address() = 0;
    /// Of all sites, the HttpOnly ones included, oldest first.
    virtual std::vector<Cookie> cookies() = 0;
    /// Counts the resets, so that what was learnt before one can be told from what came after.
    virtual std::uint64_t generation() = 0;
    /// Runs an expression in the page. The promise is broken when the page goes away first.
    virtual std::future<ScriptAnswer> evaluate(std::string expression) = 0;
};

} // namespace ostrel
