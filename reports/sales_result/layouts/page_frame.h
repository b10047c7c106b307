#pragma once
// The page frame every layout of the statement shares: A4 landscape with
// 6.35 mm margins, the header block (logo, title, rule, the fourteen filter
// captions and values, the "Vendas" and "Transferência" boxes, the "VEN50"
// box) and the footer (user, print date-time, page number), and the steps
// that fill the header in: the logo once per window, the head office, the
// currency line, the boxes.

#include "report_engine/report.h"
#include "reports/sales_result/layouts/statement_print.h"

namespace korva {

// Full width of the page between the margins.
constexpr double kPageWidth = 297.0 - 2 * 6.35;

// After a bar (a date, a client, a returns block) printed again at the top
// of a page its lines run onto.
inline QString continuedMark() { return QStringLiteral(" (continuação)"); }

// Where a layout's frame differs from the detailed statement's.
struct FramePlacement {
    double headerHeight = 50.3;
    double rightValues = 168.5; // left edge of the right-hand values
    double salesBox = 109.7;    // the "Vendas" box; "Transferência" 15.1 further
    double footerHeight = 5.8;
    double userLeft = 89.7;   // the footer's database user
    bool closingRule = false; // a second rule across the page at 49.7 closes the block
};

// The layout's own names of its three filter captions (written by the run).
struct CaptionNames {
    QString company;
    QString productLine;
    QString priceTable;
};

// The header items the steps fill in.
struct PageFrame {
    report::Report* layout = nullptr;
    report::ImageItem* logo = nullptr;
    report::Label* headOffice = nullptr;
    report::Label* currencyCaption = nullptr;
    report::Label* currencyText = nullptr;
    report::CheckBoxItem* vendas = nullptr;
    report::CheckBoxItem* transferencia = nullptr;
};

// Page set-up, header block and footer on `layout`; the values come from
// the layout's main source (P_CODIGO_ALMOXARIFADO ..., USUARIO).
PageFrame addPageFrame(report::Report& layout, const FramePlacement& placement, const CaptionNames& names);

// The frame's steps for one layout, reading the print state of the run.
class HeaderSteps {
public:
    HeaderSteps(PageFrame frame, const StatementPrint& print, LogoSource logo)
        : frame_(frame), print_(&print), logo_(std::move(logo))
    {
    }

    // The logo, once in the window's lifetime (its tag marks it loaded; a
    // failure is swallowed and not tried again); the head office; the
    // currency line, looked up in the database; the file's title, subject
    // (the period) and author (the system user).
    void atReportStart();
    // The "Vendas" and "Transferência" boxes from rdjVendas.
    void setSalesChecks();
    const PageFrame& frame() const { return frame_; }

private:
    void loadLogoOnce();

    PageFrame frame_;
    const StatementPrint* print_;
    LogoSource logo_;
};

} // namespace korva
