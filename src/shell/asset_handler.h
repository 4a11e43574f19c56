#pragma once

#include <QWebEngineUrlSchemeHandler>

#include "shell/context/shell_context.h"

namespace ostrel {

/// Serves the embedded page at the program's own origin.
class AssetHandler final : public QWebEngineUrlSchemeHandler {
public:
    /// Must run before the application object exists.
    static void register_scheme();

    explicit AssetHandler(const ShellContext& context) : context_(context) {}

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    const ShellContext& context_;
};

} // namespace ostrel
