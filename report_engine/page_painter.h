#pragma once
// Paints a page's display list with a QPainter at a given scale: the one
// drawing routine of the viewer, the printer, PDF files and images.

#include "report_engine/display_list.h"
#include "report_engine/text_measurer.h"

#include <QFont>
#include <QHash>
#include <QPainter>

namespace korva::report {

class PagePainter {
public:
    // `pixelsPerMm`: device pixels per millimetre of paper; `offset`: where
    // the paper's top-left corner lies on the device, in device pixels.
    PagePainter(QPainter& painter, const Document& document, double pixelsPerMm, QPointF offset = {});

    void paint(const Page& page);

private:
    QRectF toDevice(const DisplayItem& item) const;
    const QFont& fontFor(std::uint16_t style);
    bool measurable(std::uint16_t style);
    void paintText(const Page& page, const DisplayItem& item);
    void paintLine(const DisplayItem& item);
    void paintBox(const DisplayItem& item);
    void paintCheckBox(const DisplayItem& item);
    QPen penFor(const Style& style) const;

    QPainter& painter_;
    const Document& document_;
    double scale_; // device pixels per 1/100 mm
    QPointF offset_;
    double pointScale_; // QFont point size per printed point on this device
    QHash<std::uint16_t, QFont> fonts_;
    TextMeasurer measurer_;
    QHash<std::uint16_t, bool> measurable_;
    int currentFont_ = -1;
};

} // namespace korva::report
