#include "errors/technical_text.h"

#include "data/database_error.h"

namespace korva {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

QStringList linhasDoTexto(const QString& text)
{
    QString normal = text;
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (normal.isEmpty())
        return {};
    QStringList lines = normal.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString mensagemTecnica(const std::exception& error)
{
    QStringList lines = linhasDoTexto(QString::fromUtf8(error.what()));
    if (const auto* db = dynamic_cast<const DatabaseError*>(&error)) {
        if (!db->sqlState().isEmpty())
            lines << QStringLiteral("SQLSTATE: ") + db->sqlState();
        if (!db->statement().trimmed().isEmpty())
            lines << QStringLiteral("Instrução SQL:") << linhasDoTexto(db->statement());
    }
    return lines.join(QLatin1Char('\n'));
}

QString textoInformacoesTecnicas(const QStringList& linhasExibidas, const QString& mensagemTecnica)
{
    QString text = QStringLiteral("****** Mensagem Exibida ******") + kCrLf;
    for (const QString& line : linhasExibidas)
        text += line + kCrLf;
    text += kCrLf;  // the shown message's own item
    text += kCrLf;  // the empty item
    text += QStringLiteral("****** Mensagem Técnica ******") + kCrLf;
    text += linhasDoTexto(mensagemTecnica).join(kCrLf) + kCrLf;
    return text;
}

} // namespace korva
