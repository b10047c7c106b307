/*
 * Reads a workbook by running unzip for one part at a time and walking the XML it prints with a
 * stream reader. The constructor loads what the whole workbook shares, the sheet names, the shared
 * strings and the format of each cell style, and keeps these as lists. Cells hold only positions
 * in the last two, so cells() resolves them there. Sheet contents are not kept: each call to
 * cells() or columnWidths() extracts and parses its sheet again.
 */
#include "tests/support/xlsx_reader.h"

#include <QProcess>
#include <QXmlStreamReader>

#include <stdexcept>

namespace korva::test {

namespace {

// Text of the element the reader stands on, with every <t> inside it joined.
QString innerText(QXmlStreamReader& xml)
{
    // Copied, because name() changes with every readNext(). The reader must stand on a start
    // element, and is left on its matching end; a formula's <f> text is skipped.
    const QString end = xml.name().toString();
    QString text;
    while (!(xml.isEndElement() && xml.name() == end) && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && (xml.name() == u"t" || xml.name() == u"v"))
            text += xml.readElementText();
    }
    return text;
}

QString builtinFormat(int id) { return id == 0 ? QString() : QStringLiteral("builtin %1").arg(id); }

} // namespace

XlsxFile::XlsxFile(const QString& path) : path_(path)
{
    QXmlStreamReader workbook(part(QStringLiteral("xl/workbook.xml")));
    while (!workbook.atEnd())
        if (workbook.readNext() == QXmlStreamReader::StartElement && workbook.name() == u"sheet")
            sheetNames_ << workbook.attributes().value(QLatin1StringView("name")).toString();

    const QByteArray shared = part(QStringLiteral("xl/sharedStrings.xml"));
    QXmlStreamReader strings(shared);
    while (!strings.atEnd())
        if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == u"si")
            sharedStrings_ << innerText(strings);

    // A style number is a position within cellXfs, so xf elements elsewhere, as in cellStyleXfs,
    // must not be counted. The numFmt entries come earlier in the part, so custom codes are known
    // by the time an xf asks for one.
    std::map<int, QString> formats;
    QXmlStreamReader styles(part(QStringLiteral("xl/styles.xml")));
    bool inCellXfs = false;
    while (!styles.atEnd()) {
        styles.readNext();
        if (styles.isStartElement() && styles.name() == u"numFmt")
            formats[styles.attributes().value(QLatin1StringView("numFmtId")).toInt()] =
                styles.attributes().value(QLatin1StringView("formatCode")).toString();
        else if (styles.isStartElement() && styles.name() == u"cellXfs")
            inCellXfs = true;
        else if (styles.isEndElement() && styles.name() == u"cellXfs")
            inCellXfs = false;
        else if (inCellXfs && styles.isStartElement() && styles.name() == u"xf") {
            const int id = styles.attributes().value(QLatin1StringView("numFmtId")).toInt();
            cellFormats_ << (formats.count(id) ? formats[id] : builtinFormat(id));
        }
    }
}

QByteArray XlsxFile::part(const QString& name) const
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path_, name});
    // False also when unzip could not be started, or ran longer than 30 seconds.
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0) {
        // A workbook without strings has no sharedStrings part.
        if (name.endsWith(QStringLiteral("sharedStrings.xml")))
            return {};
        throw std::runtime_error("unzip " + path_.toStdString() + " " + name.toStdString() + ": " +
                                 unzip.readAllStandardError().toStdString());
    }
    return unzip.readAllStandardOutput();
}

std::map<QString, XlsxCell> XlsxFile::cells(int index) const
{
    std::map<QString, XlsxCell> out;
    // Index 0 reads sheet1.xml: the part is picked by number, so matching sheetNames() relies on
    // parts numbered in workbook order.
    QXmlStreamReader xml(part(QStringLiteral("xl/worksheets/sheet%1.xml").arg(index + 1)));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"c")
            continue;
        const QString ref = xml.attributes().value(QLatin1StringView("r")).toString();
        XlsxCell cell;
        cell.type = xml.attributes().value(QLatin1StringView("t")).toString();
        // A cell without an s attribute gives 0, the first style.
        const int style = xml.attributes().value(QLatin1StringView("s")).toInt();
        cell.numberFormat = style < cellFormats_.size() ? cellFormats_.at(style) : QString();
        // Moves the reader on to the cell's end, so the attributes are read before it.
        cell.value = innerText(xml);
        // Here the value is a position: "3" becomes the fourth shared string, and one out of range
        // an empty string.
        if (cell.type == u"s")
            cell.value = sharedStrings_.value(cell.value.toInt());
        out[ref] = cell;
    }
    return out;
}

std::map<int, double> XlsxFile::columnWidths(int index) const
{
    std::map<int, double> out;
    QXmlStreamReader xml(part(QStringLiteral("xl/worksheets/sheet%1.xml").arg(index + 1)));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"col")
            continue;
        const auto a = xml.attributes();
        // One col element can cover a range: min 2, max 4 fills columns 2, 3 and 4 with the same
        // width.
        for (int c = a.value(QLatin1StringView("min")).toInt(); c <= a.value(QLatin1StringView("max")).toInt(); ++c)
            out[c] = a.value(QLatin1StringView("width")).toDouble();
    }
    return out;
}

} // namespace korva::test
