#pragma once

#include <QPointer>
#include <QWidget>

#include "base/launcher.h"

namespace ostrel {

class DesktopLauncher final : public Launcher {
public:
    ~DesktopLauncher() override { delete customer_service_; }

    Result<> show_in_file_manager(const Path& path) override;
    Result<> start_program(const Path& path) override;
    void open_customer_service(const std::string& url) override;
    void exit_after(std::chrono::milliseconds delay) override;

private:
    /// It deletes itself when it is closed, and its page with it.
    QPointer<QWidget> customer_service_;
};

} // namespace ostrel
