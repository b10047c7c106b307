// The currency rows: "Filtrar Moeda" (panel_2) or "Converter Para" with the
// quote of a day or a typed quote (panel_2B, shown in conversion mode only).
#include "reports/sales_result/window/report_window.h"

#include "controls/date_edit.h"
#include "controls/numedit.h"
#include "controls/radio_group.h"
#include "data/helpers.h"
#include "data/query.h"
#include "messages/exception_handler.h"
#include "messages/messages.h"
#include "reports/sales_result/window/panel_statements.h"
#include "reports/sales_result/window/panel_widgets.h"
#include "reports/sales_result/run/filter_records.h"
#include "numbers/date_text.h"

#include <QFrame>
#include <QLabel>
#include <QToolButton>

namespace korva {

namespace {

constexpr int kCurrencyEditX = 250;

// Today's quote of a currency, as the fixed-quote edit shows it; 0 when the
// currency has none.
double quoteOfDay(double currency, const QDate& day)
{
    Query q;
    q.setSql(QStringLiteral("SELECT korva_fin.valor_indice(:codigo_indice, :data) AS valor FROM public.dual"));
    q.paramByName(QStringLiteral("codigo_indice")).setAsFloat(currency);
    q.paramByName(QStringLiteral("data")).setAsDateTime(calendarDateTime(day));
    q.open();
    return q.field(0).asFloat();
}

enum class CurrencyCode { None, Found, Missing };

// Checks a currency code and shows its description, or the message when
// the code is not on file. 0 or less is no currency.
CurrencyCode checkCurrency(TNumEdit* edit, QLabel* label)
{
    label->clear();
    if (edit->value() <= 0)
        return CurrencyCode::None;
    const std::optional<QString> descricao = currencyDescription(edit->value());
    if (!descricao) {
        mensagem(MessageKind::Warning, QStringLiteral("ATENÇÃO! Moeda não localizada. Por favor verifique."));
        return CurrencyCode::Missing;
    }
    label->setText(*descricao);
    return CurrencyCode::Found;
}

} // namespace

void TF_RDemonstrativoResultadoVendaFaturamento::buildCurrencyPanels()
{
    QLabel* moeda = captionLabel(panel_2, QStringLiteral("Moeda"), 8, 4);
    rgMoeda = new RadioGroup({QStringLiteral("Filtrar Moeda"), QStringLiteral("Converter Para")}, 1, panel_2);
    moeda->setBuddy(rgMoeda);
    rgMoeda->setObjectName(QStringLiteral("rgMoeda"));
    rgMoeda->setGeometry(103, 3, 140, 46);
    edtFiltrarMoeda = codeEdit(panel_2, QStringLiteral("edtFiltrarMoeda"), kCurrencyEditX, 3, 50);
    btnFiltrarMoeda = lookupButton(panel_2, QStringLiteral("btnFiltrarMoeda"), kCurrencyEditX + 52, 3);
    txtFiltrarMoeda =
        nameLabel(panel_2, QStringLiteral("txtFiltrarMoeda"), QStringLiteral("< Todas >"), kCurrencyEditX + 78, 3, 142);
    edtConverterPara = codeEdit(panel_2, QStringLiteral("edtConverterPara"), kCurrencyEditX, 27, 50);
    btnConverterPara = lookupButton(panel_2, QStringLiteral("btnConverterPara"), kCurrencyEditX + 52, 27);
    txtConverterPara = nameLabel(panel_2, QStringLiteral("txtConverterPara"), QStringLiteral("< Todas >"),
                                 kCurrencyEditX + 78, 27, 142);

    rgConverterPara =
        new RadioGroup({QStringLiteral("Cotação do dia"), QStringLiteral("Utilizar Cotação no valor")}, 1, panel_2B);
    rgConverterPara->setObjectName(QStringLiteral("rgConverterPara"));
    rgConverterPara->setGeometry(103, 2, 180, 46);
    edtDataCotacao = new DateEdit(panel_2B);
    edtDataCotacao->setObjectName(QStringLiteral("edtDataCotacao"));
    edtDataCotacao->setTodayAndClearButtons(true);
    edtDataCotacao->setGeometry(290, 2, 101, kEditHeight);
    edtValorCotacao = codeEdit(panel_2B, QStringLiteral("edtValorCotacao"), 290, 26, 80, 2);

    connect(rgMoeda, &RadioGroup::itemIndexChanged, this, [this] { guarded([this] { rgMoedaPropertiesChange(); }); });
}

void TF_RDemonstrativoResultadoVendaFaturamento::setCurrencyEditActive(TNumEdit* edit, QToolButton* button, bool active)
{
    edit->setReadOnly(!active);
    edit->setFocusPolicy(active ? Qt::StrongFocus : Qt::ClickFocus); // out of the tab order
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, active ? QPalette().color(QPalette::Base) : QPalette().color(QPalette::Button));
    edit->setPalette(palette);
    button->setEnabled(active);
}

void TF_RDemonstrativoResultadoVendaFaturamento::rgMoedaPropertiesChange()
{
    // Without a configured national currency the code stays 0 and the run asks for one.
    const double nacional = nationalCurrency();
    const bool converte = rgMoeda->itemIndex() == 1;
    panel_2B->setVisible(converte); // the window's layout grows or shrinks by it
    // The inactive mode's code is emptied; the active one starts on the
    // national currency, checked at once.
    TNumEdit* off = converte ? edtFiltrarMoeda : edtConverterPara;
    setCurrencyEditActive(off, converte ? btnFiltrarMoeda : btnConverterPara, false);
    off->clear();
    (converte ? txtFiltrarMoeda : txtConverterPara)->clear();
    TNumEdit* on = converte ? edtConverterPara : edtFiltrarMoeda;
    setCurrencyEditActive(on, converte ? btnConverterPara : btnFiltrarMoeda, true);
    on->setValue(nacional);
    exitCheckOf(on)->run();
    if (converte) {
        const QDate hoje = DataHoraServidor().date();
        edtDataCotacao->setDate(hoje);
        edtDataCotacao->setToday(hoje);
    }
}

void TF_RDemonstrativoResultadoVendaFaturamento::btnFiltrarMoedaClick()
{
    if (btnFiltrarMoeda->isEnabled())
        lookupCode(edtFiltrarMoeda, currencyLookup());
}

void TF_RDemonstrativoResultadoVendaFaturamento::btnConverterParaClick()
{
    if (btnConverterPara->isEnabled())
        lookupCode(edtConverterPara, currencyLookup());
}

ExitVerdict TF_RDemonstrativoResultadoVendaFaturamento::edtFiltrarMoedaExit()
{
    return checkCurrency(edtFiltrarMoeda, txtFiltrarMoeda) == CurrencyCode::Missing ? ExitVerdict::Stay
                                                                                    : ExitVerdict::Leave;
}

ExitVerdict TF_RDemonstrativoResultadoVendaFaturamento::edtConverterParaExit()
{
    const CurrencyCode code = checkCurrency(edtConverterPara, txtConverterPara);
    if (code == CurrencyCode::Found) // today's quote, ready to be changed
        edtValorCotacao->setValue(quoteOfDay(edtConverterPara->value(), DataHoraServidor().date()));
    return code == CurrencyCode::Missing ? ExitVerdict::Stay : ExitVerdict::Leave;
}

} // namespace korva
