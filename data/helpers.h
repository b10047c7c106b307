#pragma once
// One-question routines over the database: a company's name or logo, one
// column of one row, a configuration value, the current company, the server
// clock, the key lists of korva.clausula_in and the session parameters the
// host leaves in korva.korva_session. Each runs on the alias "Data_Base" and
// lets database failures reach its caller unchanged.

#include "data/variant.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <stdexcept>

namespace korva {

// Raised by InsereClausulaIn for a value of a type the key list cannot hold.
class InvalidDataType : public std::runtime_error {
public:
    InvalidDataType() : std::runtime_error("Tipo de dado inválido!") {}
};

// "<Todas>" for codes <= 0; the company's name upper-cased for a to z only;
// "" when no company has the code.
QString NomeEmpresa(double codigo);
// The current company's logo as its image file's bytes (what the report
// engine's ImageItem::setImageData takes), or nothing; never fails.
std::optional<QByteArray> LogotipoEmpresa();
// First column of the row whose keyColumn equals the key (bound as text), or
// null. column may be any expression; condition, when not empty, is added
// as "AND (condition)". Names and condition come from code, never from users.
Variant BuscaCampo(const QString& table, const QString& column, const QString& keyColumn, const QString& condition,
                   const Variant& key);
// A column of korva.config_korva, or null.
Variant ValorConfiguracao(const QString& column);
// The session's current company, as an integer.
Variant EmpresaAtual();
QDateTime DataHoraServidor();
void ExcluiClausulaIn(int chave);
// Throws InvalidDataType (before touching the database) for tags other than
// numbers (2, 3, 4, 5, 6, 17), date-time (7) and strings (256, 258).
void InsereClausulaIn(int chave, const Variant& valor);
// The "*BDE*" rows of korva.korva_session as "NAME=value" lines, each ended
// by a line break, in n_value order; the rows are deleted afterwards.
QString ParametrosSessaoBDE();
Variant IIF(const Variant& condicao, const Variant& seVerdadeiro, const Variant& seFalso);

} // namespace korva
