/*
 * Draws the statement row by row with QPainter on a QPdfWriter, keeping its own page position,
 * group breaks and sums. drawStraightPdf makes one StraightStatement per file, and its run goes
 * through the rows once and ends the painter, so an object serves for a single run. Each band
 * first asks place for its height, and that is where pages are closed and started. Amounts are
 * added up as details are drawn, printed by totals, and set back to zero by the next group header.
 * Columns, header texts and row values come from synthetic_statement.h, which the engine's report
 * uses too.
 */
#include "straight_pdf.h"

#include "synthetic_statement.h"

#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <array>
#include <cmath>

namespace bench {

namespace {

// Positions are in millimetres. mm() adds this margin to the left only, so whoever passes a top
// measured from the page header has to add it there.
constexpr double kMargin = 6.35;
constexpr double kPageHeight = 210.0;

class StraightStatement {
public:
    explicit StraightStatement(const QString& path) : writer_(path)
    {
        // Set before the painter begins, because QPdfWriter applies a later layout only from the
        // next page on. The layout has no margins of its own, as kMargin is added by hand.
        writer_.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
        painter_.begin(&writer_);
        // Dots per millimetre: 1200 dots per inch, for example, give 1200 / 25.4 = 47.24.
        ppm_ = writer_.resolution() / 25.4;
        printed_ = QDateTime::currentDateTime().toString("dd/MM/yyyy HH:mm");
        logo_ = logo();
    }

    int run(long long rows)
    {
        for (long long row = 0; row < rows; ++row) {
            // Testing row == 0 first keeps row - 1 from becoming negative. A new date also counts
            // as a new agent, so the inner group closes with the outer one even if the agent code
            // is the same on both sides.
            const bool newDate = row == 0 || SyntheticRows::dateText(row) != SyntheticRows::dateText(row - 1);
            const bool newAgent = newDate || SyntheticRows::agent(row) != SyntheticRows::agent(row - 1);
            // Totals of the finished groups, inner before outer, must be drawn before the headers
            // below, which clear the sums.
            if (row > 0 && newAgent)
                totals(agentSums_, "Total Agente:", kAgentFooterHeight, 0.8);
            if (row > 0 && newDate)
                totals(dateSums_, "Total Data:", kDateFooterHeight, 1.3);
            if (newDate)
                dateHeader(row);
            if (newAgent)
                agentHeader(row);
            detail(row);
        }
        // The loop closes a group only when the next one begins, so the last ones are closed here.
        // With zero rows these three calls still open a page and print zeros, which gives endPage
        // a page to finish.
        totals(agentSums_, "Total Agente:", kAgentFooterHeight, 0.8);
        totals(dateSums_, "Total Data:", kDateFooterHeight, 1.3);
        totals(periodSums_, "Total Vendas Período:", kDateFooterHeight, 1.3);
        endPage();
        painter_.end();
        return page_;
    }

private:
    using Sums = std::array<long long, 22>;

    QRectF mm(double left, double top, double width, double height) const
    {
        return QRectF((kMargin + left) * ppm_, top * ppm_, width * ppm_, height * ppm_);
    }
    // Fonts made once and set only when they change, as careful code does.
    void font(double size, bool bold)
    {
        // Size in tenths of a point, doubled, plus one for bold: 5 regular is 100, 5 bold is 101,
        // 8 bold is 161.
        const int key = int(size * 10) * 2 + (bold ? 1 : 0);
        if (key == currentFont_)
            return;
        auto it = fonts_.find(key);
        if (it == fonts_.end()) {
            QFont f(QStringLiteral("Liberation Sans"));
            f.setPointSizeF(size);
            f.setBold(bold);
            it = fonts_.insert(key, f);
        }
        painter_.setFont(*it);
        currentFont_ = key;
    }
    void text(double left, double top, double width, double height, const QString& s, int align, double size, bool bold)
    {
        font(size, bold);
        painter_.drawText(mm(left, top, width, height), align | Qt::AlignTop | Qt::TextDontClip, s);
    }
    void line(double left, double top, double width)
    {
        // 0.75 point turned into millimetres and then dots: at 1200 dots per inch, 12.5 dots.
        painter_.setPen(QPen(Qt::black, 0.75 / 72 * 25.4 * ppm_));
        painter_.drawLine(mm(left, top, width, 0).topLeft(), mm(left, top, width, 0).topRight());
    }
    void box(double left, double top, double width, double height, const QColor& fill)
    {
        painter_.fillRect(mm(left, top, width, height), fill);
    }
    QString number(long long units, int decimals) const
    {
        // The units are whole numbers scaled by the decimals: 12345 with 2 decimals is written as
        // 123.45, with the separators of the default locale.
        return locale_.toString(double(units) / std::pow(10.0, decimals), 'f', std::max(decimals, 0));
    }

    // Reserves height for a band and returns its top, going to a new page when the band would
    // reach the page footer.
    double place(double height)
    {
        if (!open_)
            startPage();
        // A page without any band yet is never left, so a band taller than the body is drawn there
        // instead of leaving an empty page behind. The 1e-6 absorbs rounding in the added heights.
        if (y_ + height > kPageHeight - kMargin - kFooterHeight + 1e-6 && y_ > bodyTop_ + 1e-6) {
            endPage();
            startPage();
        }
        const double top = y_;
        y_ += height;
        return top;
    }
    void startPage()
    {
        // The painter's begin already provides the first page, so newPage is called only from the
        // second on. Afterwards page_ is the number endPage prints.
        if (page_++ > 0)
            writer_.newPage();
        open_ = true;
        painter_.drawImage(mm(3.2, kMargin + 0.8, 37.6, 10.5), logo_);
        for (const HeaderText& t : headerTexts())
            text(t.left, kMargin + t.top, t.width, t.height, QString::fromUtf8(t.text),
                 t.right ? Qt::AlignRight : Qt::AlignLeft, t.size, t.bold);
        line(0, kMargin + 11.5, 284.3);
        painter_.setPen(QPen(Qt::black, 0.5 / 72 * 25.4 * ppm_));
        painter_.drawRect(mm(109.7, kMargin + 16.2, 2.5, 2.5));
        painter_.drawRect(mm(124.8, kMargin + 16.2, 2.5, 2.5));
        box(269.1, kMargin + 17, 15.9, 6.3, QColor("#EEEEEE"));
        text(269.1, kMargin + 18, 15.9, 5, "VEN50", Qt::AlignRight, 11, true);
        // While the two are equal, the page holds no band, which is what place tests.
        y_ = bodyTop_ = kMargin + kHeaderHeight;
    }
    // Drawn at a fixed height, not through place. It prints the page number without a page total,
    // so one pass is enough.
    void endPage()
    {
        const double top = kPageHeight - kMargin - kFooterHeight;
        line(0, top, 284.3);
        text(0, top + 0.5, 40, 4, "VELQUORA Software", Qt::AlignLeft, 8, false);
        text(89.7, top + 0.5, 40, 4, "KORVA_USER", Qt::AlignLeft, 8, false);
        text(187.1, top + 0.5, 15, 4, QStringLiteral("Emissão:"), Qt::AlignLeft, 8, false);
        text(202.4, top + 0.5, 30, 4, printed_, Qt::AlignLeft, 8, false);
        text(262.2, top + 0.5, 12, 4, QStringLiteral("Página:"), Qt::AlignLeft, 8, false);
        text(270, top + 0.5, 9.9, 4, QString::number(page_), Qt::AlignRight, 8, false);
        open_ = false;
    }

    void dateHeader(long long row)
    {
        // Clearing here relies on run having printed the previous date's totals already.
        dateSums_.fill(0);
        const double top = place(kDateHeaderHeight);
        box(0, top, 284.3, 4.8, QColor("#C0C0C0"));
        text(1.9, top + 0.6, 28, 3.6, "Data Faturamento:", Qt::AlignLeft, 8, true);
        text(30.4, top + 0.6, 30, 3.6, SyntheticRows::dateText(row), Qt::AlignLeft, 8, true);
    }
    void agentHeader(long long row)
    {
        agentSums_.fill(0);
        const double top = place(kAgentHeaderHeight);
        box(0, top, 284.3, 4.8, QColor("#E6E6E6"));
        const long long agent = SyntheticRows::agent(row);
        text(8.5, top + 0.6, 12, 3.6, "Agente:", Qt::AlignLeft, 8, true);
        text(21.4, top + 0.6, 11.1, 3.6, QStringLiteral("%1").arg(agent, 6, 10, QChar('0')), Qt::AlignHCenter, 8, true);
        text(33.1, top + 0.6, 2, 3.6, "-", Qt::AlignLeft, 8, true);
        text(35.2, top + 0.6, 80, 3.6, QStringLiteral("REPRESENTANTE %1").arg(agent), Qt::AlignLeft, 8, true);
        // The headings belong to the agent header, so they appear once per agent and aren't
        // repeated when a group runs on to another page.
        for (const Column& c : columns()) {
            text(c.left, top + 9.3, c.width, 3, QString::fromUtf8(c.heading), Qt::AlignRight, 6, true);
            line(c.left, top + 15.9, c.width);
        }
    }
    void detail(long long row)
    {
        const double top = place(kDetailHeight);
        for (std::size_t i = 0; i < columns().size(); ++i) {
            const Column& c = columns()[i];
            // Negative decimals mark the text columns: index 1 is the wrapped description, the
            // other one the currency sign. They bypass text() because that sets TextDontClip; here
            // a description that wraps beyond the row is cut off instead of running into the next.
            if (c.decimals < 0) {
                const bool description = i == 1;
                font(5, false);
                painter_.drawText(mm(c.left, top, c.width, kDetailHeight),
                                  Qt::AlignLeft | Qt::AlignTop | (description ? Qt::TextWordWrap : 0),
                                  description ? SyntheticRows::description(row) : QStringLiteral("R$"));
                continue;
            }
            const long long units = SyntheticRows::units(row, int(i));
            if (c.summed) {
                // Added as whole units, so the totals carry no rounding from the printed texts.
                agentSums_[i] += units;
                dateSums_[i] += units;
                periodSums_[i] += units;
            }
            text(c.left, top, c.width, kDetailHeight, number(units, c.decimals), Qt::AlignRight, 5, false);
        }
    }
    void totals(const Sums& sums, const char* caption, double height, double offset)
    {
        // The offset only moves the texts down inside the band; the reserved height stays the
        // same.
        const double top = place(height) + offset;
        text(10, top, 44, 3.5, QString::fromUtf8(caption), Qt::AlignRight, 7, true);
        for (std::size_t i = 0; i < columns().size(); ++i)
            if (columns()[i].summed)
                text(columns()[i].left, top + 0.5, columns()[i].width, 3, number(sums[i], columns()[i].decimals),
                     Qt::AlignRight, 5, false);
    }

    // Declared before painter_, so the painter is destroyed first and never outlives its device.
    QPdfWriter writer_;
    QPainter painter_;
    QHash<int, QFont> fonts_;
    int currentFont_ = -1;
    QLocale locale_;
    QImage logo_;
    QString printed_;
    double ppm_ = 0;
    // Top of the next band, in millimetres from the upper edge of the page.
    double y_ = 0;
    double bodyTop_ = 0;
    bool open_ = false;
    int page_ = 0;
    // Indexed like columns(), with 22 entries for its 22 columns; a column added there needs a
    // larger Sums. Entries of columns that aren't summed stay zero.
    Sums agentSums_{};
    Sums dateSums_{};
    Sums periodSums_{};
};

} // namespace

int drawStraightPdf(long long rows, const QString& path) { return StraightStatement(path).run(rows); }

} // namespace bench
