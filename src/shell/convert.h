#pragma once

#include <QIcon>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QUrl>
#include <string>
#include <string_view>

#include "json/record.h"
#include "shell/context/size.h"

// Between Qt's types and the core's.
namespace ostrel {

/// In logical pixels, as every position and size that the page sees.
struct Position {
    int x = 0;
    int y = 0;
};
JSON_RECORD(Position, JSON_FIELD(x), JSON_FIELD(y))

inline Position to_record(QPoint point) {
    return {point.x(), point.y()};
}

inline Size to_record(QSize size) {
    return {size.width(), size.height()};
}

inline QString to_qt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// "scheme://host", with the user and the port when the address has them.
std::string origin_of(const QUrl& url);

/// Every image of an .ico file; no icon when it cannot be read.
QIcon to_icon(const std::string& ico_file);

} // namespace ostrel
