#pragma once
// How an item looks: font, colours, alignment, pen and fill. Pages keep one
// table of distinct styles and each display item an index into it.

#include <QColor>
#include <QFont>
#include <QString>

#include <cstddef>

namespace korva::report {

enum class Align { Left, Center, Right };

struct Font {
    QString family = QStringLiteral("Arial");
    double size = 10.0; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = QColor(0, 0, 0); // black, made at compile time

    static Font arial(double size) { return Font{QStringLiteral("Arial"), size}; }
    Font bolded() const
    {
        Font f = *this;
        f.bold = true;
        return f;
    }
    Font italicized() const
    {
        Font f = *this;
        f.italic = true;
        return f;
    }
    Font underlined() const
    {
        Font f = *this;
        f.underline = true;
        return f;
    }
    Font colored(const QColor& c) const
    {
        Font f = *this;
        f.color = c;
        return f;
    }
    bool operator==(const Font&) const = default;
};

struct Pen {
    QColor color = QColor(0, 0, 0); // black, made at compile time
    double width = 0.75;            // points
    Qt::PenStyle style = Qt::SolidLine;
    bool operator==(const Pen&) const = default;
};

// One display item's look. Unused parts stay at their defaults so that equal
// looks share one entry.
struct Style {
    Font font;
    Align align = Align::Left;
    Pen pen;
    bool hasPen = false;
    QColor fill; // invalid: no fill
    bool operator==(const Style&) const = default;
};

std::size_t qHash(const Style& style, std::size_t seed = 0);

// The installed face for a layout's font family: Arial is drawn with
// Liberation Sans, which has the same metrics.
QString installedFamily(const QString& family);

// A QFont of the style's family, weight and slant at `pointSize`, without
// hinting so that its metrics scale with the resolution.
QFont toQFont(const Font& font, double pointSize);

} // namespace korva::report
