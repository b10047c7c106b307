#pragma once
// The statement of a lookup dialog: the caller's statement wrapped in a
// SELECT, a marker line before the search condition and one before the
// ordering, so that a search or an ordering replaces only its own lines.
// The search text never enters the statement: it is bound to the parameter
// kParametroPesquisa; column names are written as quoted identifiers.

#include "data/variant.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace korva {

// Values a caller binds into its own statement, by parameter name: what a
// user typed reaches the lookup's SQL this way, never as text in it.
using LookupParams = std::vector<std::pair<QString, Variant>>;

extern const QString kMarcadorWhere;    // "/* Clausula WHERE */"
extern const QString kMarcadorOrderBy;  // "/* Clausula ORDER BY */"
extern const QString kParametroPesquisa;

// The operators of a search, in the order of TF_PesquisaGlobal5's list.
enum class Operador { Iniciado, Finalizado, Contendo, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente };
// The case option of a search: compare upper-cased, lower-cased or as typed.
enum class Caixa { Maiusculas, Minusculas, Identico };

// Captions as the operator lists show them ("Iniciado", "=", ...).
QString textoOperador(Operador operador);
// The operator of a caption; Contendo for an unknown one.
Operador operadorDoTexto(const QString& texto);

// A name as a quoted identifier: "name", embedded quotes doubled.
QString identificador(const QString& nome);

// "SELECT * FROM (", sql, ") pesquisa", the two markers and, when
// orderField is not blank, "ORDER BY" and the quoted name.
QStringList instrucaoPesquisa(const QString& sql, const QString& orderField = {});
// The multiple-selection dialog's shape: "SELECT T.*  FROM (", sql, ") T ",
// the two markers.
QStringList instrucaoPesquisaReport(const QString& sql);

struct CondicaoPesquisa {
    QString linha;  // "WHERE " + column expression + " " + predicate
    QString valor;  // what kParametroPesquisa is bound to
};

// The predicate of an operator on the bound parameter: "LIKE :p" for the
// three text matches, "<op> :p" otherwise.
QString Predicado(Operador operador);

// The search condition for `texto` on column `coluna`: the text is trimmed,
// upper- or lower-cased by the case option, and wrapped in % for the text
// matches. Upper and lower compare the column's text form, as do the text
// matches; a comparison as typed compares values of the column's own type.
CondicaoPesquisa condicaoPesquisa(const QString& coluna, Operador operador, Caixa caixa, const QString& texto);

// Replaces the lines from the last WHERE marker up to, not including, the
// last ORDER BY marker by the marker and `linhaCondicao` (none when empty).
void substituiCondicao(QStringList& linhas, const QString& linhaCondicao);
// Replaces every line from the last ORDER BY marker to the end by the marker
// and "ORDER BY " with the quoted column.
void substituiOrdem(QStringList& linhas, const QString& coluna);
// Replaces every line after the last ORDER BY marker by `linha`.
void substituiFinal(QStringList& linhas, const QString& linha);

// The active-flag line of the multiple-selection search: " AND col = 1 "
// (active only), " AND col = 0 " (inactive only) or empty (both).
QString linhaAtivo(const QString& coluna, bool ativos, bool inativos);

// The first lookup generation's search text: trimmed, upper-cased and
// wrapped in % by the mode.
enum class ModoPesquisa { Conteudo, IniciadoPor, FinalizadoPor };
QString valorPesquisaGlobal(const QString& texto, ModoPesquisa modo);

// The first generation's ordering by a title click: the text up to its first
// ORDER BY (after its first WHERE) and an ordering on the quoted column,
// ascending, or descending when it was ascending on that column; nothing
// appended when it was exactly that column with no direction.
QString alternaOrdem(const QString& sql, const QString& coluna);

} // namespace korva
