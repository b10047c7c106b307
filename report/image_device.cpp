#include "report/image_device.h"

#include "report/display_list.h"
#include "report/page_painter.h"

#include <QPainter>

#include <cmath>
#include <stdexcept>

namespace korva::report {

QImage renderPage(const Document& document, int index, int dpi)
{
    if (index < 0 || index >= document.pageCount())
        throw std::out_of_range("Página inexistente: " + std::to_string(index + 1));
    const double pixelsPerMm = dpi / 25.4;
    const PageSetup& setup = document.pageSetup();
    QImage image(int(std::ceil(setup.width * pixelsPerMm)), int(std::ceil(setup.height * pixelsPerMm)),
                 QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(pixelsPerMm * 1000));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PagePainter(painter, document, pixelsPerMm).paint(*document.page(index));
    return image;
}

void writePng(const Document& document, int index, const QString& path, int dpi)
{
    if (!renderPage(document, index, dpi).save(path, "PNG"))
        throw std::runtime_error("Não foi possível gravar o arquivo " + path.toStdString());
}

} // namespace korva::report
