#pragma once

#include <chrono>
#include <string>

#include "base/file.h"
#include "base/result.h"

namespace ostrel {

/// What the core starts outside the main window. To be called on the window's thread alone.
class Launcher {
public:
    virtual ~Launcher() = default;

    /// Opens a folder, or the folder that holds a file.
    virtual Result<> show_in_file_manager(const Path& path) = 0;

    /// The program runs on when ours ends.
    virtual Result<> start_program(const Path& path) = 0;

    /// Opens the window at this page, or brings it forward as it is.
    virtual void open_customer_service(const std::string& url) = 0;

    /// Ends our own program with status 0.
    virtual void exit_after(std::chrono::milliseconds delay) = 0;
};

} // namespace ostrel
