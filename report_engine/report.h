#pragma once
// A banded report: page set-up, page header and footer around a section of
// groups, detail and summary, report variables, one or two passes.
//
//   Report report(PageSetup::a4(Orientation::Landscape));
//   report.setDataSource(&rows);
//   report.pageHeader().setHeight(20);
//   report.pageHeader().addLabel({0, 5, 100, 6}, "Título", Font::arial(14).bolded());
//   Group& day = report.addGroup("DATA");
//   day.footer().addCalc({200, 0, 30, 4}, Aggregate::Sum, "VALOR", Font::arial(7), Align::Right, "#,0.00");
//   report.detail().setHeight(3.7);
//   report.detail().addField({0, 0, 30, 3.7}, "VALOR", Font::arial(5), Align::Right, "#,0.00;-#,0.00");
//   report.pageFooter().addSystem({260, 0, 20, 4}, SystemValue::PageNumber, Font::arial(8), Align::Right);
//   std::shared_ptr<Document> pages = report.generate();

#include "report_engine/document_info.h"
#include "report_engine/page_setup.h"
#include "report_engine/section.h"

#include <QDateTime>
#include <QHash>

#include <memory>

namespace korva::report {

class Document;

class Report : public Section {
public:
    explicit Report(const PageSetup& setup = PageSetup::a4(Orientation::Landscape));

    PageSetup& pageSetup() { return setup_; }
    const PageSetup& pageSetup() const { return setup_; }
    Band& pageHeader() { return pageHeader_; }
    Band& pageFooter() { return pageFooter_; }

    // Two passes: the first lays every page out without drawing, so that the
    // page count is known and the second draws. Before-print steps run in both.
    // They run only where an item prints the page count (PageCount,
    // PageOfPages); otherwise the pages are made once.
    void setPasses(int passes);
    // The passes a generation makes: 2 when set so and the count prints.
    int passes() const { return passes_ == 2 && printsPageCount() ? 2 : 1; }

    // Report variables (names without regard to case), set by before-print
    // steps and printed by VariableText items.
    void setVariable(const QString& name, const Value& value);
    Value variable(QStringView name) const; // null when never set

    // The date and time printed by SystemValue::PrintDateTime; invalid (the
    // default) takes the clock when generation starts.
    void setPrintDateTime(const QDateTime& when) { printDateTime_ = when; }
    const QDateTime& printDateTime() const { return printDateTime_; }

    // Title, subject and author of the files the report is written into.
    void setDocumentInfo(const DocumentInfo& info) { info_ = info; }
    const DocumentInfo& documentInfo() const { return info_; }

    // While generating, for before-print steps: the pass (1 or 2), the page
    // being printed, and the page count (0 until a first pass has counted).
    int pass() const { return pass_; }
    int pageNumber() const { return pageNumber_; }
    int pageCount() const { return pageCount_; }

    // Generates every page at once (tests, small lists). Throws what a
    // before-print step or a source throws.
    std::shared_ptr<Document> generate();

    std::vector<Band*> bands() override;

private:
    friend class Generation;

    PageSetup setup_;
    Band pageHeader_;
    Band pageFooter_;
    int passes_ = 1;
    QHash<QString, Value> variables_;
    QDateTime printDateTime_;
    DocumentInfo info_;
    int pass_ = 0;
    int pageNumber_ = 0;
    int pageCount_ = 0;
};

} // namespace korva::report
