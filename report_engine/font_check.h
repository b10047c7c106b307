#pragma once
// The faces a report's texts need, checked against what the font system
// really gives: without them the pages would be drawn in whatever face it
// finds instead (other widths, texts that collide) or with no text at all.

#include <QString>

#include <stdexcept>

namespace korva::report {

class Report;

class MissingFont : public std::runtime_error {
public:
    explicit MissingFont(const QString& face);
    const QString& face() const { return face_; }

private:
    QString face_;
};

// Every text item's family (as installed: Arial is Liberation Sans) in the
// weight and slant it prints, sub-reports included; throws MissingFont
// naming the first face that is not installed ("Liberation Sans Bold").
void requireFonts(Report& report);

} // namespace korva::report
