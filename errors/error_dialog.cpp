/*
 * Shows an exception to the user in a modal, frameless window and keeps its technical text for
 * copying. Translate is the way in and picks one of three paths: accounting errors list their
 * inconsistencies, connection failures show their raw text, and the others have their text looked
 * up in the database. The lookup itself may fail, so its errors are caught and still end in a
 * visible message. Memo1 holds what the user reads and sMensagemTecnica the raw part; both must be
 * filled before exec, because the copy action reads them while the window is open.
 */
#include "errors/error_dialog.h"

#include "errors/accounting_inconsistencies.h"
#include "errors/inconsistency_window.h"
#include "errors/technical_text.h"

#include "forms/window_font.h"
#include "messages/exception_handler.h"

#include "data/database_error.h"
#include "data/query.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

#include <memory>

namespace korva {

TF_Erro* F_Erro = nullptr;

namespace {

const QColor kNavy(0, 0, 128);

// The background: white, a blue band down the left side and a thin frame,
// since the window has no border of its own.
QPixmap backgroundPicture(QSize size)
{
    // The fixed numbers match the constructor's layout: the band ends at 146 and the thin line
    // runs at height 66, clear of Memo1, which starts at 159, 71.
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter p(&picture);
    QLinearGradient band(0, 0, 0, size.height());
    band.setColorAt(0, QColor(30, 70, 150));
    band.setColorAt(1, QColor(10, 36, 106));
    p.fillRect(QRect(0, 0, 146, size.height()), band);
    p.setPen(QColor(255, 255, 255, 60));
    QFont mark = p.font();
    mark.setPixelSize(150);
    mark.setBold(true);
    p.setFont(mark);
    p.drawText(QRect(0, 0, 146, size.height()), Qt::AlignCenter, QStringLiteral("!"));
    p.setPen(QColor(200, 210, 230));
    p.drawLine(159, 66, size.width() - 16, 66);
    p.setPen(kNavy);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so 478 by 207
    // keeps the right and bottom edges inside a picture of 479 by 208.
    p.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
    return picture;
}

} // namespace

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(QStringLiteral("Mensagem"));
    setFont(windowFont());
    setFixedSize(479, 208);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    // Created first so that it lies beneath the other children, as siblings stack in order of
    // creation. It takes its size from the window, so setFixedSize has to come before it.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image1->setPixmap(backgroundPicture(size()));

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(164, 14, 53, 57);
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(159, 71, 305, 90);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    QPalette navyText = Memo1->palette();
    navyText.setColor(QPalette::Text, kNavy);
    navyText.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(navyText);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("&OK"));
    SpeedButton1->setGeometry(270, 169, 100, 25);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    // The button never takes the focus; the keyboard closes the window through the shortcuts of
    // Fechar1.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    QFont bold = SpeedButton1->font();
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    QPalette navyButton = SpeedButton1->palette();
    navyButton.setColor(QPalette::ButtonText, kNavy);
    SpeedButton1->setPalette(navyButton);
    // Qt does not support exceptions that leave a slot through its event loop, so the handlers
    // here run inside guarded.
    connect(SpeedButton1, &QToolButton::clicked, this,
            [this] { guarded([this] { SpeedButton1Click(SpeedButton1); }); });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QStringLiteral("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QStringLiteral("Fechar"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    // Return on the main keyboard and Enter on the keypad are separate keys to Qt, so both are
    // listed.
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WindowShortcut);
    addAction(Fechar1); // Enter closes while the dialog is active
    connect(Copiarinformaestcnicas1, &QAction::triggered, this,
            [this] { guarded([this] { Copiarinformaestcnicas1Click(Copiarinformaestcnicas1); }); });
    connect(Fechar1, &QAction::triggered, this, [this] { guarded([this] { SpeedButton1Click(Fechar1); }); });
    // Replaces the text box's own menu. For a scroll area the signal gives the position in the
    // viewport's coordinates, hence the mapping through viewport().
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(Memo1->viewport()->mapToGlobal(at)); });
}

namespace {

// The pointer form of dynamic_cast gives null for other exception types, which then count as no
// connection failure instead of throwing std::bad_cast.
bool isConnectionFailure(const std::exception& error)
{
    const auto* database = dynamic_cast<const DatabaseError*>(&error);
    return database && database->isConnectionFailure();
}

} // namespace

// Blocks until the user closes whichever window it opens. The accounting marker is tested first,
// and that path returns without opening this dialog unless one of its own steps fails.
void TF_Erro::Translate(QObject*, const std::exception& error)
{
    const QString message = QString::fromUtf8(error.what());
    if (ehErroContabil(message)) {
        try {
            processaInconsistenciasContabeis();
        } catch (const std::exception& failure) {
            // Goes straight to the plain display rather than back into Translate, so a failure
            // that carries the marker itself cannot start the accounting path again.
            mostraSemConsulta(failure);
        }
        return;
    }
    sMensagemTecnica = technicalMessage(error);
    // A broken connection cannot look its own text up: it is shown as it is.
    if (isConnectionFailure(error)) {
        Memo1->setPlainText(message);
    } else {
        try {
            // Memo1 is set as the last step of the lookup, so a failed one leaves the text for the
            // handler below to choose.
            mostraMensagem(message);
        } catch (const std::exception& lookup) {
            // The text cannot be looked up (the connection broke meanwhile):
            // the raw one, or what broke, is shown instead of nothing.
            Memo1->setPlainText(isConnectionFailure(lookup) ? QString::fromUtf8(lookup.what()) : message);
        }
    }
    exec();
}

// Fills both texts from the same error without touching the database, for failures of the
// accounting calls.
void TF_Erro::mostraSemConsulta(const std::exception& error)
{
    sMensagemTecnica = technicalMessage(error);
    Memo1->setPlainText(QString::fromUtf8(error.what()));
    exec();
}

// The database turns the raw text into the message the user reads.
void TF_Erro::mostraMensagem(const QString& mensagem)
{
    Query q(QStringLiteral("Data_Base"));
    q.setSql(QStringLiteral("select pkg_erro.mensagem_erro(:1) mensagem from dual"));
    // The raw message travels as a bound parameter, so quotes within it do not break the
    // statement.
    q.paramByName(QStringLiteral("1")).setAsString(mensagem);
    q.open();
    const QString text = q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("mensagem")).asString();
    Memo1->setPlainText(textLines(text).join(QLatin1Char('\n')));
}

// The order matters: the server first fills the table, the window then reads it, and only after
// the window has closed is it emptied. If the first call throws, nothing after it runs.
void TF_Erro::processaInconsistenciasContabeis()
{
    gravaInconsistenciasContabeis();
    std::exception_ptr failure;
    try {
        const auto window = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
        window->reopenInconsistencies();
        // With no rows no window appears, but the list is still cleared below.
        if (!window->Q_Inconsistencia.isEmpty())
            window->exec();
    } catch (...) {
        // Held back so that the clearing runs first. Should the clearing throw too, its error
        // leaves this method and the held one is dropped.
        failure = std::current_exception();
    }
    // The list goes whatever happened to the window.
    zeraInconsistenciasContabeis();
    if (failure)
        std::rethrow_exception(failure);
}

void TF_Erro::SpeedButton1Click(QObject*) { done(QDialog::Accepted); }

void TF_Erro::Copiarinformaestcnicas1Click(QObject*)
{
    // Takes the message from the window as displayed, so the copy pairs the text the user saw with
    // the raw one.
    QApplication::clipboard()->setText(technicalInformationText(textLines(Memo1->toPlainText()), sMensagemTecnica));
}

} // namespace korva
