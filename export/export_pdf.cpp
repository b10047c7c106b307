/*
 * Runs the PDF export and holds the two steps it shares with the spreadsheet exports: the
 * overwrite question before writing and the success message after it. A throw from exportPdf skips
 * the message.
 */
#include "export/export_p.h"
#include "export/report_export.h"
#include "messages/messages.h"

#include "report_engine/output_file.h"
#include "report_engine/pdf_device.h"

#include <QFileInfo>

namespace korva {

bool confirmOverwrite(const QString& path)
{
    report::OutputFile::checkTarget(path); // a device, a folder, a link: refused before asking
    // A path with nothing there needs no question and counts as agreed.
    if (!QFileInfo::exists(path))
        return true;
    return mensagem(MessageKind::Warning,
                    QStringLiteral("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?"), {},
                    MbYes | MbNo) == MbYes;
}

void tellExported() { mensagem(MessageKind::Information, QStringLiteral("Relatório exportado com sucesso")); }

bool exportar_pdf(report::Report& ppRelatorio, const QString& caminho)
{
    if (!confirmOverwrite(caminho))
        return false;
    report::exportPdf(ppRelatorio, caminho);
    tellExported();
    return true;
}

} // namespace korva
