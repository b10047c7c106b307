#pragma once
// "Inconsistências Contábeis": the inconsistencies the accounting integration
// left in korva_fis.inconsistencia_contabilizacao, listed while the exception
// dialog handles its error, with a printed list.

#include "forms/single_form5.h"

#include "data/query.h"

#include <QLabel>
#include <QTableView>

#include <functional>

namespace korva {

class QueryModel;

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    // Reads the header texts and opens Q_Inconsistencia; throws DatabaseError.
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    // Closes and reopens Q_Inconsistencia; the grid and its total follow.
    void reopenInconsistencies();

    // Header texts of the printed list: the current company's name and the
    // period (the server's date twice, "05/03/2024 a 05/03/2024").
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    Query Q_Inconsistencia{QStringLiteral("Data_Base")};
    QTableView* cxGrid1;
    QLabel* lblTotal; // "Total:" and the row count, under the company column
    QToolButton* B_Imprime;

protected:
    void FormCreate();
    void B_ImprimeClick(QObject* sender);

private:
    void showTotal();

    QueryModel* model_;
};

// Prints the list of `window` on the printer (its report engine layout, with
// sEmpresaContabil and sPeriodoContabil in the header). Set by the code of the
// printed list; until then B_Imprime tells the user the list cannot be printed.
using InconsistencyPrinter = std::function<void(TF_ProcessarContabilizacaoInconsistencia& window)>;
void setInconsistencyPrinter(InconsistencyPrinter print);

} // namespace korva
