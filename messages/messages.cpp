/*
 * Routes a message either to an installed handler or to a modal QMessageBox. mensagem packs its
 * arguments into a Message and looks at the static in currentMessageHandler; showDialog runs only
 * when that is empty. showDialog turns Qt's button codes into MessageButton values, while a
 * handler's number is returned unchanged.
 */
#include "messages/messages.h"

#include <QMessageBox>

namespace korva {

namespace {

MessageHandler& currentMessageHandler()
{
    static MessageHandler handler;
    return handler;
}

QString standardTitle(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information: return QStringLiteral("Informação");
    case MessageKind::Warning: return QStringLiteral("Aviso");
    case MessageKind::Error: return QStringLiteral("Erro");
    case MessageKind::Confirmation: return QStringLiteral("Confirmação");
    }
    return {};
}

int showDialog(const Message& m)
{
    QMessageBox box;
    switch (m.kind) {
    case MessageKind::Information: box.setIcon(QMessageBox::Information); break;
    case MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageKind::Error: box.setIcon(QMessageBox::Critical); break;
    case MessageKind::Confirmation: box.setIcon(QMessageBox::Question); break;
    }
    box.setWindowTitle(m.title.isEmpty() ? standardTitle(m.kind) : m.title);
    box.setText(m.text);
    QMessageBox::StandardButtons buttons;
    if (m.buttons & MbOk)
        buttons |= QMessageBox::Ok;
    if (m.buttons & MbYes)
        buttons |= QMessageBox::Yes;
    if (m.buttons & MbNo)
        buttons |= QMessageBox::No;
    if (m.buttons & MbCancel)
        buttons |= QMessageBox::Cancel;
    // The buttons are bits: MbYes | MbNo is 6 and shows Yes and No. A value with none of the known
    // bits, such as 0, shows OK.
    box.setStandardButtons(buttons ? buttons : QMessageBox::Ok);
    switch (box.exec()) {
    case QMessageBox::Yes: return MbYes;
    case QMessageBox::No: return MbNo;
    case QMessageBox::Cancel: return MbCancel;
    default: return MbOk;
    }
}

} // namespace

int mensagem(MessageKind kind, const QString& text, const QString& title, int buttons)
{
    const Message m{kind, text, title, buttons};
    if (const auto& handler = currentMessageHandler())
        return handler(m);
    return showDialog(m);
}

MessageHandler setMessageHandler(MessageHandler handler)
{
    // The old handler is moved out to the caller, who can install it again later.
    return std::exchange(currentMessageHandler(), std::move(handler));
}

} // namespace korva
