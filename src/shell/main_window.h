#pragma once

#include <QWebEngineProfile>
#include <QWidget>

#include "shell/app_page.h"
#include "shell/app_view.h"
#include "shell/asset_handler.h"
#include "shell/context/shell_context.h"
#include "shell/portal_frame.h"
#include "shell/resize_grips.h"

namespace ostrel {

class Bridge;

/// The frameless window whose whole surface is the program's page.
class MainWindow final : public QWidget {
public:
    MainWindow(const ShellContext& context, Bridge& bridge);

    QUrl page_url() const { return page_.url(); }
    PortalFrame& portal() { return portal_; }

    /// Brings the window to the user, from wherever it is.
    void focus_main_window();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    EventSink& events_;
    // Each of these must outlive those below it.
    AssetHandler assets_;
    QWebEngineProfile profile_;
    AppPage page_;
    AppView view_;
    PortalFrame portal_;
    ResizeGrips grips_;
};

} // namespace ostrel
