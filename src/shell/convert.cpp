#include "shell/convert.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>

namespace ostrel {

std::string origin_of(const QUrl& url) {
    return (url.scheme() + "://" + url.authority()).toStdString();
}

QIcon to_icon(const std::string& ico_file) {
    QBuffer buffer;
    buffer.setData(QByteArray::fromStdString(ico_file));
    QImageReader reader(&buffer, "ico");
    QIcon icon;
    for (int index = 0; index < reader.imageCount() && reader.jumpToImage(index); ++index) {
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace ostrel
