#pragma once
// A group of consecutive rows with the same value of a break field, with a
// header before its first row and a footer after its last; the footer sees
// the last row of the group.

#include "report_engine/band.h"

namespace korva::report {

class Group {
public:
    Group(Section* section, const QString& breakField)
        : breakField_(breakField), header_(section, this), footer_(section, this)
    {
    }
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    const QString& breakField() const { return breakField_.name(); }
    const FieldRef& breakRef() const { return breakField_; }
    Band& header() { return header_; }
    Band& footer() { return footer_; }
    const Band& header() const { return header_; }
    const Band& footer() const { return footer_; }

    // A group that does not fit on the rest of a page starts on the next one
    // when it fits on a page of its own; a longer group splits where it stands.
    void setKeepTogether(bool on) { keepTogether_ = on; }
    bool keepTogether() const { return keepTogether_; }
    // The header prints again at the top of every page the group continues
    // onto, under the page header (its bars and column headings).
    void setRepeatHeader(bool on) { repeatHeader_ = on; }
    bool repeatsHeader() const { return repeatHeader_; }
    void setStartNewPage(bool on) { startNewPage_ = on; }
    bool startsNewPage() const { return startNewPage_; }
    // Shows or hides header and footer together; the group still breaks.
    void setVisible(bool visible)
    {
        header_.setVisible(visible);
        footer_.setVisible(visible);
    }

private:
    FieldRef breakField_;
    Band header_;
    Band footer_;
    bool keepTogether_ = false;
    bool startNewPage_ = false;
    bool repeatHeader_ = false;
};

} // namespace korva::report
