/*
 * Opens a spreadsheet file for the user. AbrirPlanilha passes it to the installed opener if one is
 * set, else to the desktop, and shows a warning when that attempt returns false. The opener lives
 * in one slot for the whole process, which setSpreadsheetOpener swaps.
 */
#include "export/report_export.h"
#include "messages/messages.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace korva {

namespace {

// The program the desktop gives spreadsheets, else LibreOffice Calc itself.
bool openOnDesktop(const QString& arquivo)
{
    const QString path = QFileInfo(arquivo).absoluteFilePath();
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    return QProcess::startDetached(QStringLiteral("libreoffice"), {QStringLiteral("--calc"), path});
}

SpreadsheetOpener& installedOpener()
{
    static SpreadsheetOpener opener;
    return opener;
}

} // namespace

SpreadsheetOpener setSpreadsheetOpener(SpreadsheetOpener opener)
{
    // The caller gets the previous opener back and can restore it later; with an empty one, files
    // go to the desktop again.
    return std::exchange(installedOpener(), std::move(opener));
}

void AbrirPlanilha(const QString& arquivo)
{
    const SpreadsheetOpener& opener = installedOpener();
    if (opener ? opener(arquivo) : openOnDesktop(arquivo))
        return;
    mensagem(MessageKind::Warning,
             QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\n"
                            "Verifique se algum destes softwares estão instalado!"),
             QStringLiteral(".:: Advertência ::."));
}

} // namespace korva
