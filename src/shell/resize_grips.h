#pragma once

#include <QWidget>
#include <vector>

namespace ostrel {

/// Invisible handles along the edges and corners of a frameless window. They leave the resizing
/// itself to the window manager, which keeps to the window's minimum size.
class ResizeGrips {
public:
    /// The grips lie above the children that the window has so far.
    explicit ResizeGrips(QWidget& window);

    /// Follows a change of the window's size or state.
    void lay_out();

private:
    class Grip;

    QWidget& window_;
    std::vector<Grip*> grips_; // owned by the window
};

} // namespace ostrel
