#pragma once
// A small red picture as the bytes of a PNG file, as a database keeps a logo.

#include <QBuffer>
#include <QByteArray>
#include <QImage>

namespace korva::test {

inline QByteArray pngBytes(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace korva::test
