/*
 * Writes query rows, a grid or a report to a spreadsheet file. Both exportar_excel2 overloads hand
 * a fill step to writeSheetFile, which creates the workbook, saves it and turns any exception into
 * one message. exportar_excel and exportReportSheet ask before overwriting and let exceptions
 * reach the caller. The two query exports share one fillSheet and differ in the cell rule passed
 * to it and in whether widths are tracked.
 */
#include "export/export_cells.h"
#include "export/export_p.h"
#include "export/report_export.h"
#include "export/report_sheet.h"
#include "export/xlsx_workbook.h"
#include "messages/messages.h"

#include "data/query.h"

#include <QAbstractItemModel>
#include <QApplication>

#include <functional>

namespace korva {

namespace {

// Qt stacks override cursors, so every set needs exactly one restore. The destructor does it on a
// throw too, and a copy would restore twice.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The headings of the first `columns` fields in row 1, then one row per
// record from the query's first; `widths`, when given, follows the texts.
void fillSheet(Query& query, int columns, XlsxSheet& sheet, SheetCell (*cellOf)(const Field&), ColumnWidths* widths)
{
    // Rewinding makes the export independent of where the query stood. With no records only the
    // heading row is written.
    query.first();
    const QStringList names = query.fieldNames();
    for (int c = 0; c < columns; ++c) {
        sheet.write(0, c, SheetCell::ofText(names.at(c)));
        if (widths)
            widths->noteHeading(c, names.at(c));
    }
    for (int row = 1; !query.eof(); ++row, query.next()) {
        for (int c = 0; c < columns; ++c) {
            // The cell rule sees NULL fields as well and decides what they become; only the width
            // tracking leaves them out.
            const Field field = query.field(c);
            sheet.write(row, c, cellOf(field));
            if (widths && !field.isNull())
                widths->noteValue(c, field.asString());
        }
    }
}

// A grid's cell as its value's type: numbers as numbers, dates as dates,
// anything else as its text; an empty value is an empty cell.
SheetCell modelCell(const QVariant& value)
{
    // The variant's type decides, not its content, so a string of digits stays text. An invalid
    // variant gives an empty string, for which the sheet writes no cell.
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong: return SheetCell::ofNumber(value.toDouble());
    case QMetaType::QDate: return SheetCell::ofDate(value.toDate().startOfDay());
    case QMetaType::QDateTime: return SheetCell::ofDate(value.toDateTime());
    default: return SheetCell::ofText(value.toString());
    }
}

void fillSheet(const QAbstractItemModel& model, int valueRole, XlsxSheet& sheet)
{
    // Headings come from the model's display role, cells from `valueRole`. Model row 0 lands in
    // sheet row 1, below the headings.
    for (int c = 0; c < model.columnCount(); ++c)
        sheet.write(0, c, SheetCell::ofText(model.headerData(c, Qt::Horizontal).toString()));
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            sheet.write(r + 1, c, modelCell(model.data(model.index(r, c), valueRole)));
}

// The "Relatório" sheet filled by `fill`, saved, with the question whether
// to open it; every failure ends in the one message.
void writeSheetFile(const QString& caminho, const std::function<void(XlsxSheet&)>& fill)
{
    // The try also covers the closing question and the opening of the file, so a throw there ends
    // in the same message.
    try {
        XlsxWorkbook book(caminho);
        XlsxSheet sheet = book.addSheet(QStringLiteral("Relatório"));
        book.addSheet(); // the writer's one empty sheet after the data
        fill(sheet);
        book.save();
        if (mensagem(MessageKind::Confirmation, QStringLiteral("Exportação concluída! \nDeseja visualizar a planilha?"),
                     QStringLiteral(".:: Processo Concluído ::."), MbYes | MbNo) == MbYes)
            AbrirPlanilha(caminho);
    } catch (...) {
        mensagem(MessageKind::Information,
                 QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou "
                                "OpenOffice."));
    }
}

} // namespace

void exportar_excel2(Query& Q_Registro, const QString& caminho)
{
    // Capturing by reference is sound because writeSheetFile calls the lambda before it returns.
    writeSheetFile(
        caminho, [&](XlsxSheet& sheet) { fillSheet(Q_Registro, Q_Registro.fieldCount(), sheet, &typedCell, nullptr); });
}

void exportar_excel2(const QAbstractItemModel& grid, const QString& caminho, int valueRole)
{
    writeSheetFile(caminho, [&](XlsxSheet& sheet) { fillSheet(grid, valueRole, sheet); });
}

bool exportar_excel(Query& Q_Registro, const QString& caminho, int NumeroTotalColunas)
{
    // Asked before the query is touched, so a No leaves both the file and the query's position
    // alone.
    if (!confirmOverwrite(caminho))
        return false;
    const int fields = Q_Registro.fieldCount();
    // With 12 fields, a request for 5 gives 5 columns, while 0, a negative number or 20 gives all
    // 12.
    const int columns = NumeroTotalColunas > 0 && NumeroTotalColunas < fields ? NumeroTotalColunas : fields;
    XlsxWorkbook book(caminho);
    XlsxSheet sheet = book.addSheet();
    ColumnWidths widths(columns);
    {
        const WaitCursor wait;
        fillSheet(Q_Registro, columns, sheet, &convertedCell, &widths);
    }
    // Widths are final only after the last row. A 10-character heading makes its column 13 wide; a
    // 14-character value then makes it 24, and a 12-character one would have changed nothing.
    for (int c = 0; c < columns; ++c)
        if (widths.width(c) != ColumnWidths::kDefault)
            sheet.setColumnWidth(c, widths.width(c));
    book.save();
    tellExported();
    return true;
}

bool exportReportSheet(report::Report& layout, const QString& folha, const QString& caminho,
                       const SheetOptions& options)
{
    if (!confirmOverwrite(caminho))
        return false;
    {
        // The inner block ends the wait cursor before the success message appears.
        const WaitCursor wait;
        saveReportSheet(layout, folha, caminho, options);
    }
    tellExported();
    return true;
}

} // namespace korva
