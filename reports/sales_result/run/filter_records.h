#pragma once
// The records some filter codes stand for, read as the statement window and
// korva_query both need them: the head office of a client code, the
// sequence of a customer type, the name of the registration number, the
// national currency.

#include <QString>

#include <optional>

namespace korva {

struct HeadOffice {
    QString cnpj; // the registration number its branches share (cgc_matriz)
    QString nome; // the name of its economic group
};

// The head office whose client code is given; nothing when that client is
// no head office (or no client). The code is a bound parameter.
[[nodiscard]] std::optional<HeadOffice> findHeadOffice(double codigoCliente);

// The name of the company registration number in this country
// (NOMENCLATURA_REGISTRO_EXTERIOR), "CNPJ" when the configuration has none.
[[nodiscard]] QString registrationNumberName();

// "Este "CNPJ" não pertence a uma matriz!" with the country's name.
[[nodiscard]] QString notAHeadOfficeMessage(const QString& registrationName);

// The national currency (MOEDA_NACIONAL); 0 when none is configured.
[[nodiscard]] double nationalCurrency();

// The description of a currency (KORVA_FIN.INDICE); nothing when it is not on file.
[[nodiscard]] std::optional<QString> currencyDescription(double codigoIndice);

// The sequence of the customer type with that code; nothing when none.
[[nodiscard]] std::optional<double> customerTypeSequence(double codigoTipoCliente);

} // namespace korva
