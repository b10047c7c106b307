#pragma once
// The statements of the filter panel's lookups, with the arguments each
// passes to the lookup dialog. What the user typed (a head office's
// registration number, product-line codes, the agent and client of an
// order) is bound as a parameter; a configured column title is written as
// a quoted identifier.

#include "lookup/lookup_statement.h"

#include <QString>
#include <QStringList>

namespace korva {

struct LookupStatement {
    QString sql;
    int resultField = 1;     // 1-based column returned
    int defaultField = 1;    // 1-based column searched first
    int defaultOperator = 1; // 1 "Iniciado", 3 "Contendo"
    LookupParams params;
};

LookupStatement agentLookup();
// Head offices: clients whose registration number is their group's.
LookupStatement headOfficeLookup(const QString& registrationName);
// Clients; with a head office chosen, only its branches.
LookupStatement clientLookup(const QString& registrationName, bool branchesOnly, const QString& cnpjMatriz);
// Orders of the agent and the client (0: any).
LookupStatement orderLookup(double agente, double cliente);
// Products ever ordered (in that order, unless 0), of the listed lines
// (vLinhaProdutos, "10, 20"; empty or "0": every line).
LookupStatement productLookup(double pedido, const QString& vLinhaProdutos);
// The cost warehouses, for the multiple-selection dialog (its own defaults).
QString warehouseLookupSql();
LookupStatement regionLookup();
LookupStatement orderCategoryLookup();
LookupStatement customerTypeLookup();
// The companies the login may see, already listed ones included.
LookupStatement companyLookup();
// Product lines and price tables not listed in key lists 5 and 3.
LookupStatement productLineLookup();
LookupStatement priceTableLookup();
LookupStatement currencyLookup();

} // namespace korva
