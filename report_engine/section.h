#pragma once
// The data-driven body shared by a report and its sub-reports: a source, a
// title printed once, nested groups, the detail line and a summary.

#include "report_engine/band.h"
#include "report_engine/group.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace korva::report {

class Section {
public:
    Section();
    virtual ~Section();
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

    DataSource* dataSource() const { return source_; }
    void setDataSource(DataSource* source) { source_ = source; }

    Band& title() { return title_; }
    Band& detail() { return detail_; }
    Band& summary() { return summary_; }

    // Groups nest in the order they are added: the first is the outermost.
    Group& addGroup(const QString& breakField);
    int groupCount() const { return int(groups_.size()); }
    Group& group(int index) { return *groups_.at(std::size_t(index)); }

    // Runs when the section starts printing, before its source moves to the
    // first row: once per pass for a report, each time for a sub-report.
    void setBeforePrint(Callback step) { beforePrint_ = std::move(step); }
    const Callback& beforePrint() const { return beforePrint_; }

    // The title prints again at the top of every page the section continues
    // onto (a returns block's bar), above its groups' repeated headers.
    void setRepeatTitle(bool on) { repeatTitle_ = on; }
    bool repeatsTitle() const { return repeatTitle_; }

    // A page opened while this section prints leaves out the page header's
    // body headings (a grid of other columns under its own title).
    void setOwnHeadings(bool on) { ownHeadings_ = on; }
    bool hasOwnHeadings() const { return ownHeadings_; }

    // A section without rows prints its title and summary when this is on
    // (the default of a report) and nothing when off (that of a sub-report).
    void setPrintWhenEmpty(bool on) { printWhenEmpty_ = on; }
    bool printsWhenEmpty() const { return printWhenEmpty_; }

    // Every band of the section, in printing order; sub-reports are inside.
    virtual std::vector<Band*> bands();
    // The first item of that name, in these bands or their sub-reports.
    Item* findItem(QStringView name);
    bool printsPageCount() const;
    // The item of that name and type; throws std::out_of_range when none.
    template <class T> T& item(QStringView name)
    {
        if (T* found = dynamic_cast<T*>(findItem(name)))
            return *found;
        throw std::out_of_range("Item inexistente no relatório: " + name.toString().toStdString());
    }

private:
    DataSource* source_ = nullptr;
    Band title_;
    Band detail_;
    Band summary_;
    std::vector<std::unique_ptr<Group>> groups_;
    Callback beforePrint_;
    bool printWhenEmpty_ = true;
    bool repeatTitle_ = false;
    bool ownHeadings_ = false;
};

class SubReport : public Item, public Section {
public:
    SubReport(const RectMm& geometry, DataSource* source);

    // The whole sub-report moves to the next page when it does not fit on
    // the rest of this one but fits on a page of its own.
    void setKeepTogether(bool on) { keepTogether_ = on; }
    bool keepTogether() const { return keepTogether_; }
    // Kept together, and when longer than a page it starts on a new one
    // instead of splitting where it stands.
    void setNewPageWhenLonger(bool on) { newPageWhenLonger_ = on; }
    bool newPageWhenLonger() const { return newPageWhenLonger_; }

    void render(RenderContext&, QPointF) const override {} // printed by the engine, band by band

private:
    bool keepTogether_ = false;
    bool newPageWhenLonger_ = false;
};

} // namespace korva::report
