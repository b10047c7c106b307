#pragma once
// A band: a strip of the page printed as a whole (page header, group header,
// detail line, footer, summary), with its items and its before-print step.

#include "report_engine/calc_text.h"
#include "report_engine/graphic_items.h"
#include "report_engine/text_items.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korva::report {

class Group;
class Section;
class SubReport;

using Callback = std::function<void()>;

class Band {
public:
    Band(Section* section, const Group* group) : section_(section), group_(group) {}
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    double height() const { return height_; }
    void setHeight(double mm) { height_ = mm; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // Runs each time, before the band is placed; the step may hide the band,
    // change texts or reopen a source. It runs in both passes of a two-pass
    // report, and again when a group kept together moves to the next page, so
    // it must give the same result when repeated.
    void setBeforePrint(Callback step) { beforePrint_ = std::move(step); }
    const Callback& beforePrint() const { return beforePrint_; }

    // A band with a trace id (not 0) leaves on its page which rows of its
    // section's source it sums (display_list.h, LineRows): a detail line its
    // row, a group footer its group's rows, a summary every row.
    void setTraceId(std::uint16_t id) { traceId_ = id; }
    std::uint16_t traceId() const { return traceId_; }

    Label& addLabel(const RectMm& at, const QString& text, const Font& font = {}, Align align = Align::Left);
    // `field` of the section's data source; format as in DisplayFormat.
    FieldText& addField(const RectMm& at, const QString& field, const Font& font = {}, Align align = Align::Left,
                        const QString& format = {});
    VariableText& addVariable(const RectMm& at, const QString& variable, const Font& font = {},
                              Align align = Align::Left, const QString& format = {});
    // Accumulates over the detail lines of this band's group (or of the whole
    // section for the other bands).
    CalcText& addCalc(const RectMm& at, Aggregate function, const QString& field, const Font& font = {},
                      Align align = Align::Left, const QString& format = {});
    SystemText& addSystem(const RectMm& at, SystemValue what, const Font& font = {}, Align align = Align::Left,
                          const QString& format = {});
    LineItem& addHorizontalLine(double left, double top, double width, const Pen& pen = {});
    LineItem& addVerticalLine(double left, double top, double height, const Pen& pen = {});
    BoxItem& addBox(const RectMm& at, const QColor& fill, std::optional<Pen> border = std::nullopt);
    ImageItem& addImage(const RectMm& at, const QImage& image = {});
    CheckBoxItem& addCheckBox(const RectMm& at, bool checked = false);
    // A section of its own on `source`, printed where it stands; the band
    // grows with it and items below it move down by what it takes.
    SubReport& addSubReport(const RectMm& at, DataSource* source = nullptr);

    template <class T> T& add(std::unique_ptr<T> item)
    {
        T& ref = *item;
        items_.push_back(std::move(item));
        noteAdded(ref);
        return ref;
    }

    const std::vector<std::unique_ptr<Item>>& items() const { return items_; }
    const std::vector<SubReport*>& subReports() const { return subReports_; }
    // The first item of that name here or in a sub-report of this band.
    Item* findItem(QStringView name) const;
    // Whether an item here or in its sub-reports prints the page count.
    bool printsPageCount() const;

    Section* section() const { return section_; }
    const Group* group() const { return group_; }

private:
    void noteAdded(Item& item);

    Section* section_;
    const Group* group_;
    double height_ = 0;
    bool visible_ = true;
    std::uint16_t traceId_ = 0;
    Callback beforePrint_;
    std::vector<std::unique_ptr<Item>> items_;
    std::vector<SubReport*> subReports_;
};

} // namespace korva::report
