// The filter rows of Panel_1, at their places: caption at the left, the entry
// control at 103 (77 wide), its lookup button at 182 and the name label at 212.
#include "reports/sales_result/window/report_window.h"

#include "controls/date_edit.h"
#include "controls/numedit.h"
#include "reports/sales_result/window/panel_widgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>

namespace korva {

namespace {

// The columns must not overlap: the caption ends at 4 + 97 = 101, the entry at 103 + 77 = 180, the
// button at 182 + 22 = 204 and the widest name label at 212 + 462 = 674, inside the panel's fixed
// width of 682. Moving one of them means checking its neighbours.
constexpr int kCaptionX = 4;
constexpr int kEntryX = 103;
constexpr int kButtonX = 182;
constexpr int kNameX = 212;
constexpr int kNameWidth = 462;
constexpr int kGap = 4;

} // namespace

// Places the rows from top to bottom with one running y, so a row's position follows from the
// heights of the rows above it. Panel_1 must exist before the call. The pointers filled here are
// read afterwards by connectLookups, installExitChecks and the tab order, so a row cannot be
// dropped without removing its entries there.
void TF_RDemonstrativoResultadoVendaFaturamento::buildFilterPanel()
{
    QWidget* p = Panel_1;
    // Traced down, Empresa covers 6 to 51 and the next row starts at 6 + 45 + 4 = 55; the check
    // boxes at the end start at 412 and finish at 429. The panel is fixed at 442, so a new row or
    // a taller box needs a taller panel too.
    int y = 6;
    // A row of one code: caption, numeric edit, lookup button, name label.
    auto codeRow = [&](const QString& caption, TNumEdit*& edit, const QString& editName, QToolButton*& button,
                       const QString& buttonName, QLabel*& label, const QString& labelName, const QString& initial,
                       int labelWidth = kNameWidth, bool captionRight = false) {
        QLabel* captionText = captionLabel(p, caption, kCaptionX, y, 97, captionRight);
        // edit, button and label are references to the window's pointer members, so these
        // assignments set the members themselves. Panel_1, as the parent, owns the widgets.
        edit = codeEdit(p, editName, kEntryX, y);
        captionText->setBuddy(edit);
        button = lookupButton(p, buttonName, kButtonX, y);
        label = nameLabel(p, labelName, initial, kNameX, y, labelWidth);
        y += kEditHeight + kGap;
    };
    // A row of a list: caption, multi-line box, lookup button, name label.
    auto listRow = [&](const QString& caption, QPlainTextEdit*& box, const QString& boxName, int height,
                       QToolButton*& button, const QString& buttonName, QLabel*& label, const QString& labelName,
                       const QString& initial) {
        QLabel* captionText = captionLabel(p, caption, kCaptionX, y, 97);
        box = listBox(p, boxName, kEntryX, y, 77, height);
        captionText->setBuddy(box);
        button = lookupButton(p, buttonName, kButtonX, y);
        label = nameLabel(p, labelName, initial, kNameX, y, kNameWidth);
        // The step uses the box's own height: Linha Produto, 53 high, starts at 155 and puts the
        // next row at 155 + 53 + 4 = 212.
        y += height + kGap;
    };
    const QString todos = QStringLiteral("<Todos>");
    const QString todas = QStringLiteral("<Todas>");

    listRow(QStringLiteral("Empresa"), dbeEmpresa, QStringLiteral("dbeEmpresa"), 45, B_Empresa,
            QStringLiteral("B_Empresa"), lblEmpresa, QStringLiteral("lblEmpresa"), todos);
    codeRow(QStringLiteral("Agente"), dbeAgente, QStringLiteral("dbeAgente"), B_Agente, QStringLiteral("B_Agente"),
            lblAgente, QStringLiteral("lblAgente"), todos);
    codeRow(QStringLiteral("Matriz"), edtMatriz, QStringLiteral("edtMatriz"), btnMatriz, QStringLiteral("btnMatriz"),
            txtMatriz, QStringLiteral("txtMatriz"), todos, 358, true);
    codeRow(QStringLiteral("Cliente"), dbeCliente, QStringLiteral("dbeCliente"), B_Cliente, QStringLiteral("B_Cliente"),
            lblCliente, QStringLiteral("lblCliente"), todos);
    codeRow(QStringLiteral("Pedido"), dbePedido, QStringLiteral("dbePedido"), B_Pedido, QStringLiteral("B_Pedido"),
            Label13, QStringLiteral("Label13"), todos);
    listRow(QStringLiteral("Linha Produto"), dbeMemoLinhaProdutos, QStringLiteral("dbeMemoLinhaProdutos"), 53, B_Linha,
            QStringLiteral("B_Linha"), lblLinha, QStringLiteral("lblLinha"), todos);
    codeRow(QStringLiteral("Produto"), dbeProduto, QStringLiteral("dbeProduto"), B_Produto, QStringLiteral("B_Produto"),
            lblProduto, QStringLiteral("lblProduto"), todos, 296);
    // The name label starts empty here, where the other lookup rows start with one of the two
    // "all" texts.
    codeRow(QStringLiteral("Almoxarifado Custo"), dbeAlmoxarifado, QStringLiteral("dbeAlmoxarifado"), B_Almoxarifado,
            QStringLiteral("B_Almoxarifado"), lblAlmoxarifado, QStringLiteral("lblAlmoxarifado"), QString());
    codeRow(QStringLiteral("Região Venda"), edtRegiaoVendas, QStringLiteral("edtRegiaoVendas"), B_RegiaoVendas,
            QStringLiteral("B_RegiaoVendas"), lblRegiaoVendas, QStringLiteral("lblRegiaoVendas"), todas, 296);
    codeRow(QStringLiteral("Categoria Pedido"), edtCategoriaPedido, QStringLiteral("edtCategoriaPedido"),
            b_CategoriaPedido, QStringLiteral("b_CategoriaPedido"), lblCategoriaPedido,
            QStringLiteral("lblCategoriaPedido"), todas, 296);
    // The button's name speaks of Pedido, but it serves the customer type field of this row.
    codeRow(QStringLiteral("Tipo Cliente"), edtTipoCliente, QStringLiteral("edtTipoCliente"), b_TipoPedido,
            QStringLiteral("b_TipoPedido"), lblTipoCliente, QStringLiteral("lblTipoCliente"), todos, 296);

    QLabel* periodo = captionLabel(p, QStringLiteral("Data Faturamento"), kCaptionX, y, 97);
    cxDataInicial = new DateEdit(p);
    cxDataInicial->setObjectName(QStringLiteral("cxDataInicial"));
    cxDataInicial->setGeometry(kEntryX, y, 101, kEditHeight);
    periodo->setBuddy(cxDataInicial);
    // The period does not follow the row columns: the first date covers 103 to 204, this caption
    // 209 to 219 and the second date 223 to 324.
    QLabel* ate = captionLabel(p, QStringLiteral("a"), kEntryX + 106, y, 10);
    cxDataFinal = new DateEdit(p);
    ate->setBuddy(cxDataFinal);
    cxDataFinal->setObjectName(QStringLiteral("cxDataFinal"));
    cxDataFinal->setGeometry(kEntryX + 120, y, 101, kEditHeight);
    // The period row is built without the row helpers, so it has to advance y itself; otherwise
    // Tabela Preço would be drawn over it.
    y += kEditHeight + kGap;

    listRow(QStringLiteral("Tabela Preço"), dbeTabelaPreco, QStringLiteral("dbeTabelaPreco"), 46, Btn_TabelaPreco,
            QStringLiteral("Btn_TabelaPreco"), Lbl_TabelaPreco, QStringLiteral("Lbl_TabelaPreco"), todas);

    ckbQuebraMotivoDevolucao = new QCheckBox(QStringLiteral("Utiliza Quebra por Motivo nas Devoluções"), p);
    ckbQuebraMotivoDevolucao->setObjectName(QStringLiteral("ckbQuebraMotivoDevolucao"));
    // Starts ticked, while the box beside it keeps QCheckBox's unticked default.
    ckbQuebraMotivoDevolucao->setChecked(true);
    ckbQuebraMotivoDevolucao->setGeometry(kEntryX, y, 260, 17);
    CkBExibiTabelaPreco = new QCheckBox(QStringLiteral("Exibir Tabela de Preço"), p);
    CkBExibiTabelaPreco->setObjectName(QStringLiteral("CkBExibiTabelaPreco"));
    CkBExibiTabelaPreco->setGeometry(kEntryX + 270, y, 200, 17);
}

} // namespace korva
