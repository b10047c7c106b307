#pragma once
// Reads back a spreadsheet file the module wrote: its parts taken out with
// unzip, its sheet names, cells (type, value, number format) and column
// widths. Throws std::runtime_error when a part cannot be read.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

namespace korva::test {

struct XlsxCell {
    QString type;         // the cell's t attribute: "" (number), "s", "inlineStr", "str", "b"
    QString value;        // the number's text, or the string itself
    QString numberFormat; // the format code of its style; empty for General
    bool operator==(const XlsxCell&) const = default;
};

class XlsxFile {
public:
    explicit XlsxFile(const QString& path);

    const QStringList& sheetNames() const { return sheetNames_; }
    // Cells of sheet `index` (0-based) by reference ("A1").
    std::map<QString, XlsxCell> cells(int index) const;
    // Widths of the columns given one, by column number from 1.
    std::map<int, double> columnWidths(int index) const;

private:
    QByteArray part(const QString& name) const;

    QString path_;
    QStringList sheetNames_;
    QStringList sharedStrings_;
    QStringList cellFormats_; // format code of each cell style
};

} // namespace korva::test
